#include "BTL/system/BTL_SYS_Utilities.h"

#include <algorithm>

#include "BTL/system/BTL_PathsUtilities.h"
#include "BTL/system/WIN_Error.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "platform/win/ShellFolders.h"

namespace BTL {

UnicodeString GetCurrentDirectoryW() {
    return GetCurrentDir();
}

UnicodeString GetCurrentPath() {
    return GetCurrentDirectoryW() + PathDelim;
}

UnicodeString GetWindowsDirectoryW() {
    return SHGetFolderPath(CSIDL_WINDOWS);
}

UnicodeString GetWindowsPath() {
    return GetWindowsDirectoryW() + PathDelim;
}

UnicodeString GetWindowsTempPath() {
    const UnicodeString chosen = GetEnvironmentVariable(u"TEMP").value_or(u"");
    return AddPathDelimiter(chosen.IsEmpty() ? GetSystemTempFolder() : ExpandFileName(chosen));
}

UnicodeString GetShellPath(int csidl) {
    return AddPathDelimiter(SHGetFolderPath(csidl));
}

UnicodeString GetCommonAppDataPath() {
    return GetShellPath(CSIDL_COMMON_APPDATA);
}

UnicodeString GetModuleFileNameW(HINSTANCE module) {
    return GetFullPath(GetModuleFileName(module));
}

UnicodeString GetModuleFileName2(HINSTANCE module) {
    return GetModuleFileNameW(module);
}

UnicodeString GetModulePath(HINSTANCE module) {
    return ::ExtractFilePath(GetModuleFileNameW(module));
}

UnicodeString GetProcessName(std::uint32_t processId) {
    return GetProcessBaseName(processId);
}

bool ProcessIsRunning(const UnicodeString& name) {
    const auto processes = CreateProcessSnapshot();
    return processes && std::ranges::count(*processes, name, &PROCESSENTRY32W::szExeFile) > 0;
}

void RestartApplication() {
    if (const int result = ShellExecute({}, GetModuleFileName(nullptr)); result <= kShellErrorLimit) {
        WIN::ThrowSystemError(result, u"ShellExecute");
    }
    Application->Terminate();
}

UnicodeString GetSystemMessage(std::uint32_t code) {
    return WIN::GetSystemMessage(code);
}

UnicodeString GetLastError() {
    return WIN::GetLastError();
}

void ThrowLastError(const char* file, int line) {
    WIN::ThrowLastError(AnsiString(file), line);
}

}  // namespace BTL
