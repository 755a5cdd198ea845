/*
 * Fills a JSON settings document from INI files, giving each file a member and each of its
 * sections a member below that. Every text is examined for its type before it is written. All of
 * it stays in memory until the document is saved.
 */
#include "BTL/config/BTL_INI_JsonIni.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/collections/BTL_STR_StringPairs.h"
#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/system/BTL_PathsUtilities.h"
#include "BTL/system/BTL_SYS_FileUtilities.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/UTL_STR_Utilities.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

CJsonIni::CJsonIni(const UnicodeString& jsonFile) : AIni(std::make_unique<CJsonIniImp>(jsonFile)) {}

CJsonIni::CJsonIni(const UnicodeString& jsonFile, const UnicodeString& iniFile) : CJsonIni(jsonFile) {
    setFile(BTL::ExtractFileName(iniFile, true));
}

void CJsonIni::ImportIniFiles(const UnicodeString& folder, const UnicodeString& mask) {
    CStringList files;
    GetFiles(folder, mask, files);
    for (const UnicodeString& file : files->ToStringArray()) {
        const CWIN_IniFile source(AddPathDelimiter(folder) + file);
        // The file must be chosen before its sections, as the storage accepts a section only
        // within a file. Files that share a bare name end up in one member, and the last one
        // imported stays selected.
        setFile(BTL::ExtractFileName(file, true));

        CStringList sections;
        source.ReadSections(sections);
        for (const UnicodeString& section : sections->ToStringArray()) {
            setSection(section);
            CStringPairs values;
            source.ReadSectionValues(section, values);
            for (const auto& [key, text] : values) {
                WriteTyped(key, text);
            }
        }
    }
}

void CJsonIni::WriteTyped(const UnicodeString& key, const UnicodeString& text) {
    const bool isWhole = UTL::IsDigitString(text.c_str(), true, false);
    std::int64_t integer = 0;
    double real = 0;
    if (text == u"true" || text == u"false") {
        WriteBool(key, text == u"true");
    } else if (isWhole && TryStrToInt64(text, integer)) {
        WriteInt64(key, integer);
    } else if (!isWhole && ToDouble(text, real)) {
        WriteFloat(key, real);
    } else {
        // Also digits beyond 64 bits, of which a number would keep only the first.
        WriteString(key, text);
    }
}

}  // namespace BTL
