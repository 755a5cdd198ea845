#include "BTL/system/WIN_SYS_Utilities.h"

#include "BTL/system/WIN_Error.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/LastError.h"
#include "platform/win/Registry.h"

namespace WIN {
namespace {

constexpr std::uint32_t kVistaMajorVersion = 6;

template <class Text>
bool Fetch(const std::optional<UnicodeString>& found, Text& text) {
    if (found) {
        text = Text(*found);
    }
    return found.has_value();
}

UnicodeString TextOrRaise(const std::optional<UnicodeString>& found) {
    if (!found) {
        ThrowLastError();
    }
    return found.value_or(u"");
}

}  // namespace

bool CreateProcessW(const UnicodeString& application, const UnicodeString& commandLine,
                    const UnicodeString& currentFolder, int /*showMode*/) {
    return CreateProcess(application, commandLine, currentFolder).has_value();
}

bool CreateProcessW(const UnicodeString& application, const UnicodeString& commandLine, int showMode) {
    return CreateProcessW(application, commandLine, {}, showMode);
}

bool CreateProcessW(const UnicodeString& application, const UnicodeString& commandLine, PROCESS_INFORMATION& info) {
    const auto started = CreateProcess(application, commandLine, {});
    info = started.value_or(PROCESS_INFORMATION());
    return started.has_value();
}

void ExecApplication(const UnicodeString& application, const UnicodeString& commandLine, int showMode) {
    if (!CreateProcessW(application, commandLine, ExtractFileDir(application), showMode)) {
        ThrowLastError();
    }
}

bool ExecAndWait(const UnicodeString& application, const UnicodeString& commandLine, int /*showMode*/) {
    PROCESS_INFORMATION info;
    if (!CreateProcessW(application, commandLine, info)) {
        ThrowLastError();
        return false;
    }
    return WaitForProcess(info.hProcess);
}

bool WinExecAndWait(const UnicodeString& commandLine, int showMode) {
    return ExecAndWait({}, commandLine, showMode);
}

bool GetUserNameW(UnicodeString& name) {
    return Fetch(GetUserName(), name);
}

bool GetUserNameW(AnsiString& name) {
    return Fetch(GetUserName(), name);
}

UnicodeString GetUserNameW() {
    return GetUserName().value_or(u"");
}

AnsiString GetUserNameA() {
    return AnsiString(GetUserNameW());
}

UnicodeString GetUserNameWTLE() {
    return TextOrRaise(GetUserName());
}

AnsiString GetUserNameATLE() {
    return AnsiString(GetUserNameWTLE());
}

bool GetDomainName(UnicodeString& name) {
    return Fetch(GetEnvironmentVariable(u"USERDNSDOMAIN"), name);
}

UnicodeString GetDomainNameW() {
    UnicodeString name;
    GetDomainName(name);
    return name;
}

UnicodeString GetComputerNameW() {
    return TextOrRaise(GetComputerNameEx(ComputerNameDnsHostname));
}

AnsiString GetComputerNameA() {
    return AnsiString(TextOrRaise(GetComputerNameEx(ComputerNameNetBIOS)));
}

bool IsNT() {
    OSVERSIONINFOEXW version;
    return GetVersionExW(version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool IsVista() {
    OSVERSIONINFOEXW version;
    return IsNT() && GetVersionExW(version) && version.dwMajorVersion >= kVistaMajorVersion;
}

UnicodeString GetUserShellFolderPathW(const UnicodeString& name) {
    TRegistryKey key;
    TRegistryValues values;
    if (RegOpenKey(HKEY_CURRENT_USER, kUserShellFoldersKey, KEY_READ, key) != ERROR_SUCCESS ||
        RegEnumValues(key, values) != ERROR_SUCCESS) {
        return {};
    }
    for (const auto& [valueName, data] : values) {
        if (const auto* folder = std::get_if<UnicodeString>(&data); folder && valueName == name) {
            const UnicodeString profile = GetEnvironmentVariable(u"userprofile").value_or(u"");
            return StringReplace(*folder, u"%USERPROFILE%", profile, rfReplaceAll);
        }
    }
    return {};
}

AnsiString GetUserShellFolderPathA(const AnsiString& name) {
    return AnsiString(GetUserShellFolderPathW(name));
}

void GlobalMemoryStatus(MEMORYSTATUSEX& status) {
    if (!GlobalMemoryStatusEx(status)) {
        ThrowLastError();
    }
}

}  // namespace WIN
