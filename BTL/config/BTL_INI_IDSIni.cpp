#include "BTL/config/BTL_INI_IDSIni.h"

#include "BTL/config/BTL_INI_ValueForms.h"
#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/system/BTL_Language.h"
#include "BTL/system/BTL_Paths.h"
#include "BTL/text/BTL_STR_Numbers.h"

namespace BTL {

AIDSIni::AIDSIni(std::unique_ptr<AIniImp> imp, const CIniText& keyFormat) : AIni(std::move(imp)) {
    SetKeyFormat(keyFormat);
}

void AIDSIni::SetKeyFormat(const CIniText& keyFormat) {
    keyFormat_ = keyFormat.IsEmpty() ? Private::kIdKeyFormat : keyFormat.c_str();
}

UnicodeString AIDSIni::KeyOf(int id) const {
    return FormatInt(keyFormat_, id);
}

CIDSIniFile::CIDSIniFile(const UnicodeString& file, const UnicodeString& section, const CIniText& keyFormat)
    : AIDSIni(std::make_unique<CWIN_IniFileImp>(file), keyFormat) {
    setSection(section);
}

Ci18nIniFile::Ci18nIniFile(const UnicodeString& baseName, const CIniText& keyFormat, const UnicodeString& languageIni) {
    const UnicodeString language = ReadLanguage(GetUserIniPath() + languageIni);
    Init(u"IDS", baseName + u'_' + language + u".ids", keyFormat, GetProgramIDSPath());
}

void Ci18nIniFile::Init(const UnicodeString& section, const UnicodeString& name, const CIniText& keyFormat,
                        const UnicodeString& path) {
    AIni::Init(section, name, path);
    SetKeyFormat(keyFormat);
}

}  // namespace BTL
