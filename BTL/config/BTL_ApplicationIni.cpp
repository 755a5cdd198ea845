#include "BTL/config/BTL_ApplicationIni.h"

#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/config/BTL_IniFile.h"
#include "BTL/system/BTL_Language.h"
#include "BTL/system/BTL_Paths.h"
#include "BTL/system/BTL_PathsUtilities.h"
#include "BTL/system/WIN_SYS_Utilities.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace BTL {
namespace {

constexpr char16_t kDefaultLanguage[] = u"de";

template <class Value, class Default = Value>
struct Setting {
    const char16_t* key;
    Value CApplicationIni::*field;
    Default def{};
};

#define SETTING(name, ...) \
    { u"" #name, &CApplicationIni::name, __VA_ARGS__ }

constexpr Setting<int> kNumbers[] = {
    SETTING(VendorNo),
    SETTING(AppVersion),
    SETTING(AppNo),
    SETTING(MainFormOnTaskBar, CApplicationIni::kTaskBarUnchanged),
};

constexpr Setting<UnicodeString, const char16_t*> kTexts[] = {
    SETTING(KernelName),
    SETTING(Vendor),
    SETTING(VendorEx),
    SETTING(VendorURL),
    SETTING(AppName),
    SETTING(AppName_VerNo),
    SETTING(AppFileName),
    SETTING(AppAttributes),
    SETTING(Title),
    SETTING(IB_ErrorHelpFile, u"IB_Error.chm"),
    SETTING(IconFile),
    SETTING(DefaultDBFile),
    SETTING(UserDataPath),
    SETTING(UserDataSubPath),
    SETTING(HomePageURL),
    SETTING(NewsURL),
    SETTING(ForumURL),
    SETTING(SupportURL),
    SETTING(Extra),
    SETTING(ExtraURL),
    SETTING(AutoURL),
    SETTING(ChangeInfoURL),
    SETTING(RemoteControlExe, u"TeamViewerQS.exe"),
    SETTING(RemoteControlCaption, u"TeamViewer"),
    SETTING(ExternalAppInstallPath),
    SETTING(ExternalAppExe),
    SETTING(ExternalAppParams),
    SETTING(ExternalAppCaption),
    SETTING(CryptKey),
};

const CApplicationIni* substitute = nullptr;

CWIN_IniFile OpenFile() {
    return CWIN_IniFile(GetProductPath() + u"Application.ini", u"Application");
}

/// The help file that the settings name for the language; empty unless it exists.
UnicodeString FindHelpFile(const UnicodeString& keyBase, const UnicodeString& language) {
    const UnicodeString name = keyBase.IsEmpty() ? UnicodeString() : OpenFile().ReadString(keyBase + u'_' + language);
    return FileExists(GetHelpPath() + name) ? name : UnicodeString();
}

UnicodeString StandardHelpFile(const UnicodeString& language, char16_t separator) {
    return u"Hilfe_" + language + separator + u"HTML" + separator + u"Help_" + language + u".html";
}

}  // namespace

const CApplicationIni* CApplicationIni::Get() {
    if (substitute) {
        return substitute;
    }
    static const CApplicationIni builtIn;
    return &builtIn;
}

void CApplicationIni::Set(const CApplicationIni* ini) {
    substitute = ini;
}

void CApplicationIni::Load() {
    const CWIN_IniFile ini = OpenFile();
    for (const auto& [key, field, def] : kNumbers) {
        this->*field = ini.ReadInteger(key, def);
    }
    for (const auto& [key, field, def] : kTexts) {
        this->*field = ini.ReadString(key, def);
    }
    UserDataLocation = ini.ReadHex(u"UserDataLocation", 0);

    const UnicodeString language = ReadLanguageCode();
    HelpFile = FindHelpFile(u"HelpFile", language);
    if (HelpFile.IsEmpty()) {
        HelpFile = StandardHelpFile(language, PathDelim);
    }
    if (ExternalAppInstallPath.IsEmpty()) {
        ExternalAppInstallPath = ::ExtractFilePath(ExternalAppExe);
    }
}

UnicodeString CApplicationIni::getHelpFileEx() const {
    return GetHelpPath() + HelpFile;
}

UnicodeString CApplicationIni::getIB_ErrorHelpFile() const {
    return IB_ErrorHelpFile.IsEmpty() ? UnicodeString() : GetHelpPath() + IB_ErrorHelpFile;
}

UnicodeString CApplicationIni::getDefaultDBFileEx() const {
    return GetUserDBPath() + DefaultDBFile;
}

UnicodeString CApplicationIni::GetHelpFile(const UnicodeString& folder, const UnicodeString& keyBase) const {
    const UnicodeString language = ReadLanguageCode();
    const UnicodeString name = FindHelpFile(keyBase, language);
    return GetHelpPath() + (name.IsEmpty() ? StrCatW(folder, StandardHelpFile(language, u'/'), u"\\") : name);
}

void CApplicationIni::OpenExternalApp() const {
    if (ExternalAppExe.IsEmpty()) {
        return;
    }
    // Unquoted, the path up to its first blank would name the program.
    const bool needsQuotes = ExternalAppExe.LastDelimiter(u" \t") > 0 && !ExternalAppExe.StartsWith(u"\"");
    const UnicodeString program = needsQuotes ? u'"' + ExternalAppExe + u'"' : ExternalAppExe;
    WIN::ExecApplication({}, StrCatW(program, ExternalAppParams, u" "), SW_SHOWNORMAL);
}

// Not through GetUserIniPath, which needs this object.
UnicodeString CApplicationIni::ReadLanguageCode() const {
    if (IsDevelopmentEnvironment()) {
        return kDefaultLanguage;
    }
    const UnicodeString userData =
        UserDataPath.IsEmpty() ? GetRootPath() + u"UserData\\" : AddPathDelimiter(UserDataPath);
    return CIniFile(u"MAIN", userData + u"Ini\\Language.ini").GetVclString(u"Language", kDefaultLanguage);
}

}  // namespace BTL
