#include "standins/host/Installation.h"

#include <QLocale>

#include "platform/ids/StringTable.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Module.h"

namespace host {
namespace {

/// German, the product's own language, unless the system names another.
UnicodeString SystemLanguage() {
    const QLocale::Language language = QLocale::system().language();
    return language == QLocale::German || language == QLocale::C ? u"de" : u"en_GB";
}

void MakeMissingSettings(const UnicodeString& folder) {
    if (TIniFile language(folder + u"Language.ini"); !FileExists(language.getFileName())) {
        language.WriteString(u"MAIN", u"Language", SystemLanguage());
    }
    if (TIniFile options(folder + u"xq.ini"); !FileExists(options.getFileName())) {
        options.WriteString(u"OPTIONS", u"CustomerLocations", u"FALSE");
        options.WriteString(u"OPTIONS", u"LoginNameAsTesterName", u"FALSE");
        options.WriteString(u"OPTIONS", u"SaveSnapshotDefault", u"TRUE");
    }
}

}  // namespace

Installation::Installation() : root(ExtractFilePath(ExtractFileDir(GetModuleFileName(nullptr)))) {
    const TIniFile product(root + u"ProgramData\\Product\\Application.ini");
    title = product.ReadString(u"Application", u"Title", u"Host");
    const UnicodeString chosen = product.ReadString(u"Application", u"UserDataPath", u"");
    userData = DirectoryExists(chosen) ? IncludeTrailingPathDelimiter(chosen) : root + u"UserData\\";

    for (const char16_t* folder : {u"Ini", u"Log", u"Temp", u"DB"}) {
        if (!ForceDirectories(userData + folder)) {
            throw Exception(u"The folder " + userData + folder + u" cannot be made.");
        }
    }
    MakeMissingSettings(userData + u"Ini\\");
    language = TIniFile(userData + u"Ini\\Language.ini").ReadString(u"MAIN", u"Language", u"de");
    platform::LoadStringTables(root + u"ProgramData\\IDS\\", language);
}

}  // namespace host
