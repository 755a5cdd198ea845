#include "standins/host/Installation.h"

#include <cstdlib>

#include <QLocale>

#include "platform/ids/StringTable.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Module.h"
#include "platform/win/Paths.h"
#include "platform/win/ShellFolders.h"

namespace host {
namespace {

constexpr char16_t kProductSection[] = u"Application";

/// The rule of BTL::GetUserDataPath. The add-in looks there for the settings files that the host makes.
UnicodeString FindUserData(const UnicodeString& root, const TIniFile& product) {
    const auto setting = [&](const UnicodeString& key) { return product.ReadString(kProductSection, key, {}); };
    const auto location = static_cast<int>(std::strtol(ToUtf8(setting(u"UserDataLocation")).c_str(), nullptr, 16));
    const UnicodeString base = SHGetFolderPath(location != 0 ? location : CSIDL_COMMON_DOCUMENTS);
    UnicodeString subPath = setting(u"UserDataSubPath");
    if (subPath.IsEmpty()) {
        subPath = u"TAVRIK\\" + ExtractFileName(ExtractFileDir(root));
    }
    const UnicodeString underShellFolder = base.IsEmpty() ? subPath : base + PathDelim + subPath;
    for (const UnicodeString& candidate : {setting(u"UserDataPath"), underShellFolder}) {
        if (DirectoryExists(candidate)) {
            return IncludeTrailingPathDelimiter(candidate);
        }
    }
    return root + u"UserData\\";
}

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
    title = product.ReadString(kProductSection, u"Title", u"Host");
    userData = FindUserData(root, product);
    // The string tables are read as the add-in reads its own texts, so that both speak one language. They come before
    // the folders, so that a folder that cannot be made is told in that language too: the one that the first start
    // gives the settings file.
    language = platform::ShippedLanguage(
        TIniFile(userData + u"Ini\\Language.ini").ReadString(u"MAIN", u"Language", SystemLanguage()));
    platform::LoadStringTables(root + u"ProgramData\\IDS\\", language);

    for (const char16_t* folder : {u"Ini", u"Log", u"Temp", u"DB"}) {
        if (!ForceDirectories(userData + folder)) {
            const UnicodeString native = FromUtf8(platform::ToNativePath(userData + folder));
            const UnicodeString text = I18N_ValueEvalSect(u"ids_Host", u"FolderNotMade", native);
            throw Exception(!text.IsEmpty() ? text
                                            : u"The folder " + native +
                                                  u" cannot be made, so the host cannot start and nothing was stored. "
                                                  u"Check that you may write there, and that no file has its name.");
        }
    }
    MakeMissingSettings(userData + u"Ini\\");
    if (const char* pages = std::getenv("TESMARO_DATABASE_ROOM")) {
        databaseRoom = static_cast<int>(std::strtol(pages, nullptr, 10));
    }
}

}  // namespace host
