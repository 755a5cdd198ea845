#include "BTL/system/BTL_Paths.h"

#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/system/BTL_Language.h"
#include "BTL/system/BTL_PathsUtilities.h"
#include "BTL/system/BTL_SYS_Utilities.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/ShellFolders.h"

namespace BTL {
namespace {

constexpr char16_t kMakerFolder[] = u"TAVRIK\\";

/// Keeps the result of `compute` until the name changes. Each lambda has a type, and so a result, of its own.
/// A test that poses as another installation starts afresh.
template <class Compute>
UnicodeString Once(Compute compute, const UnicodeString& name = {}) {
    static UnicodeString lastExecutable;
    static UnicodeString lastName;
    static UnicodeString result;
    const UnicodeString executable = GetModuleFileName(nullptr);
    if (executable != lastExecutable || name != lastName) {
        result = compute();
        lastExecutable = executable;
        lastName = name;
    }
    return result;
}

/// An empty name is a failed precondition, after which the last result stands.
template <class Compute>
UnicodeString OncePerName(const UnicodeString& name, Compute compute) {
    static UnicodeString result;
    if (UTL::Verify(!name.IsEmpty(), "BTL_Paths", __LINE__)) {
        result = Once(compute, name);
    }
    return result;
}

UnicodeString Created(const UnicodeString& folder) {
    ForceDirectories(folder);
    return folder;
}

UnicodeString ExistingOr(const UnicodeString& candidate, const UnicodeString& fallback) {
    return DirectoryExists(candidate) ? candidate : fallback;
}

UnicodeString DBDefFolder(const UnicodeString& language) {
    if (language == u"de" || language == u"ger" || language == u"German") {
        return u"DBDef\\";
    }
    return u"DBDef_" + UpperCase(GetLanguageA3Acronym(GetLanguage(language))) + PathDelim;
}

UnicodeString FindUserData() {
    const CApplicationIni& ini = *CApplicationIni::Get();
    if (DirectoryExists(ini.UserDataPath)) {
        return AddPathDelimiter(ini.UserDataPath);
    }
    const UnicodeString subPath = ini.UserDataSubPath.IsEmpty()
                                      ? kMakerFolder + ::ExtractFileName(DelPathDelimiter(GetRootPath()))
                                      : ini.UserDataSubPath;
    const int location = ini.UserDataLocation != 0 ? ini.UserDataLocation : CSIDL_COMMON_DOCUMENTS;
    return ExistingOr(AddPathDelimiter(GetShellPath(location) + subPath), GetRootPath() + u"UserData\\");
}

UnicodeString& ChosenReplicationPath() {
    static UnicodeString path;
    return path;
}

}  // namespace

UnicodeString GetApplicationPath() {
    return Once([] { return BTL::ExtractFilePath(GetModuleFileName(nullptr)); });
}

UnicodeString GetBinPath() {
    return GetApplicationPath();
}

UnicodeString GetRootPath() {
    return Once([] { return BTL::ExtractFilePath(DelPathDelimiter(GetApplicationPath())); });
}

UnicodeString GetProgramFilesPath() {
    return GetShellPath(CSIDL_PROGRAM_FILES);
}

UnicodeString GetHelpPath() {
    return GetApplicationPath() + u"Help\\";
}

UnicodeString GetAddInsPath() {
    return GetRootPath() + u"AddIns\\";
}

UnicodeString GetUserRightsManagerAddInPath() {
    return GetRootPath() + u"UserRightsManager\\";
}

UnicodeString GetPrintingAddInsPath() {
    return GetRootPath() + u"PrintingAddIns\\";
}

UnicodeString GetPluginsPath() {
    return GetRootPath() + u"Plugins\\";
}

UnicodeString GetTestDataPath() {
    return Once([] {
        return ExistingOr(GetShellPath(CSIDL_COMMON_DOCUMENTS) + kMakerFolder + u"TestData\\",
                          GetRootPath() + u"TestData\\");
    });
}

UnicodeString GetProgramDataPath() {
    return Once([] {
        return ExistingOr(GetRootPath() + u"ProgramData\\", platform::FromNativePath(DEVELOPMENT_PROGRAM_DATA));
    });
}

UnicodeString GetProductPath() {
    return GetProgramDataPath() + u"Product\\";
}

UnicodeString GetProgramIDSPath() {
    return GetProgramDataPath() + u"IDS\\";
}

UnicodeString GetProgramIniPath() {
    return GetProgramDataPath() + u"Ini\\";
}

UnicodeString GetProgramStylesPath() {
    return GetProgramDataPath() + u"Styles\\";
}

UnicodeString GetIconsPath() {
    return GetProgramDataPath() + u"Icons\\";
}

// The two forms spell the English folder differently, and only the second knows "Englisch".
UnicodeString GetProgramDBDefPath() {
    const UnicodeString language = ReadLanguage();
    return Once([&] {
        return GetProgramDataPath() +
               (language == u"en_GB" || language == u"en" ? u"DBDef_Eng\\" : DBDefFolder(language));
    });
}

UnicodeString GetProgramDBDefPath(const UnicodeString& name) {
    return OncePerName(name, [&] {
        const UnicodeString language = Once([] { return ReadLanguage(); });
        return GetProgramDataPath() + DBDefFolder(language == u"Englisch" ? u"en" : language) + name + PathDelim;
    });
}

UnicodeString GetUserDataPath() {
    return Once([] { return FindUserData(); });
}

UnicodeString GetUserFRPath() {
    return GetUserDataPath() + u"FR\\";
}

UnicodeString GetUserDBPath() {
    return GetUserDataPath() + u"DB\\";
}

UnicodeString GetUserIniPath() {
    return Once([] { return Created(GetUserDataPath() + u"Ini\\"); });
}

UnicodeString GetUserI18NPath() {
    return Once([] { return Created(GetUserDataPath() + u"I18N\\"); });
}

UnicodeString GetUserSisulizerPath() {
    return Once([] { return Created(GetUserDataPath() + u"Sisulizer\\"); });
}

UnicodeString GetUserFilterPath() {
    return Once([] { return Created(GetUserDataPath() + u"Filter\\"); });
}

UnicodeString GetUserDBColumnsPath() {
    return Once([] { return Created(GetUserDataPath() + u"Columns\\"); });
}

UnicodeString GetUserFormIniPath() {
    return Once([] { return Created(GetUserDataPath() + u"FormIni\\"); });
}

UnicodeString GetUserDBGridPath() {
    return Once([] { return Created(GetUserDataPath() + u"Grd\\"); });
}

UnicodeString GetUserAddInDataPath() {
    return Once([] { return Created(GetUserDataPath() + u"AddIns\\"); });
}

UnicodeString GetLogPath() {
    return Once([] { return Created(GetUserDataPath() + u"Log\\"); });
}

UnicodeString GetProfilerPath() {
    return Once([] { return Created(GetUserDataPath() + u"Profiler\\"); });
}

UnicodeString GetTempPathW() {
    return Once([] { return Created(GetUserDataPath() + u"Temp\\"); });
}

AnsiString GetTempPathA() {
    return AnsiString(GetTempPathW());
}

UnicodeString GetExportPath() {
    return Once([] { return Created(GetTempPathW() + u"Export\\"); });
}

UnicodeString GetTempUnitTestPath() {
    return Once([] { return Created(GetTempPathW() + u"UnitTest\\"); });
}

UnicodeString GetReplicationTempPath() {
    return Once([] { return Created(GetTempPathW() + u"Replica\\"); });
}

UnicodeString GetUserDBColumnsPath(const UnicodeString& name) {
    return OncePerName(name, [&] { return Created(GetUserDBColumnsPath() + name + PathDelim); });
}

UnicodeString GetCustomDBDefPath(const UnicodeString& name) {
    return OncePerName(name, [&] { return Created(GetUserDBPath() + name + u"\\CustDBDef\\"); });
}

UnicodeString GetCustomFormDefPath(const UnicodeString& name) {
    return OncePerName(name, [&] { return Created(GetUserDBPath() + name + u"\\CustFormDef\\"); });
}

void SetReplicationPath(const UnicodeString& path) {
    ChosenReplicationPath() = AddPathDelimiter(path.Trim());
}

UnicodeString GetReplicationPath() {
    UnicodeString& path = ChosenReplicationPath();
    if (path.IsEmpty()) {
        path = GetUserDataPath(u"Replication\\");
    }
    return path;
}

UnicodeString GetUserDataPath(const UnicodeString& sub) {
    return Created(GetUserDataPath() + sub);
}

UnicodeString GetDBSchemaCacheDir(const UnicodeString& name) {
    return Created(GetUserDBPath() + u"SchemaCache_" + name);
}

UnicodeString GetReplicationDir(const UnicodeString& name) {
    return Created(GetReplicationPath() + name);
}

UnicodeString GetReplicationPath(const UnicodeString& name) {
    return AddPathDelimiter(GetReplicationDir(name));
}

UnicodeString GetReplicationTemp2Path() {
    return GetReplicationPath(u"Temp");
}

}  // namespace BTL
