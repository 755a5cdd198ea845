#include "platform/win/SystemInformation.h"

#include <pwd.h>

#include <cstdlib>
#include <thread>

#include <QSysInfo>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"
#include "platform/win/ShellFolders.h"
#include "platform/win/private/Posix.h"
#include "platform/win/private/ProcFiles.h"

namespace {

constexpr int kMaxNetBiosNameLength = 15;
constexpr int kUserRecordSize = 16384;

constexpr std::pair<const char*, std::uint16_t> kArchitectures[] = {
    {"i386", PROCESSOR_ARCHITECTURE_INTEL},
    {"ia64", PROCESSOR_ARCHITECTURE_IA64},
    {"x86_64", PROCESSOR_ARCHITECTURE_AMD64},
    {"arm64", PROCESSOR_ARCHITECTURE_ARM64},
};

}  // namespace

std::optional<UnicodeString> GetEnvironmentVariable(const UnicodeString& name) {
    if (const char* value = std::getenv(ToUtf8(name).c_str())) {
        return FromUtf8(value);
    }
    if (SameText(name, u"USERPROFILE")) {
        return SHGetFolderPath(CSIDL_PROFILE);
    }
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return std::nullopt;
}

std::optional<UnicodeString> GetUserName() {
    std::string buffer(kUserRecordSize, '\0');
    passwd record;
    passwd* found = nullptr;
    const int error = getpwuid_r(geteuid(), &record, buffer.data(), buffer.size(), &found);
    if (!found) {
        SetLastError(error ? platform::ErrorFromErrno(error) : ERROR_NO_SUCH_USER);
        return std::nullopt;
    }
    return FromUtf8(found->pw_name);
}

std::optional<UnicodeString> GetComputerNameEx(COMPUTER_NAME_FORMAT format) {
    const UnicodeString name = platform::FromQt(QSysInfo::machineHostName().section('.', 0, 0));
    if (name.IsEmpty()) {
        SetLastError(ERROR_GEN_FAILURE);
        return std::nullopt;
    }
    return format == ComputerNameNetBIOS ? name.UpperCase().SubString(1, kMaxNetBiosNameLength) : name;
}

bool GlobalMemoryStatusEx(MEMORYSTATUSEX& status) {
    auto sizes = platform::ReadProcSizes("/proc/meminfo");
    if (sizes["MemTotal"] == 0) {
        return platform::Fail(ERROR_NOT_SUPPORTED);
    }
    status.ullTotalPhys = sizes["MemTotal"];
    status.ullAvailPhys = sizes["MemAvailable"];
    status.ullTotalPageFile = status.ullTotalPhys + sizes["SwapTotal"];
    status.ullAvailPageFile = status.ullAvailPhys + sizes["SwapFree"];
    status.dwMemoryLoad = 100 - static_cast<std::uint32_t>(status.ullAvailPhys * 100 / status.ullTotalPhys);
    return true;
}

bool GetVersionExW(OSVERSIONINFOEXW& version) {
    version = {};
    version.dwMajorVersion = 10;
    version.dwPlatformId = VER_PLATFORM_WIN32_NT;
    version.wProductType = VER_NT_WORKSTATION;
    return true;
}

void GetNativeSystemInfo(SYSTEM_INFO& info) {
    info = {PROCESSOR_ARCHITECTURE_UNKNOWN, std::thread::hardware_concurrency()};
    for (const auto& [name, architecture] : kArchitectures) {
        if (QSysInfo::currentCpuArchitecture() == name) {
            info.wProcessorArchitecture = architecture;
        }
    }
}

bool IsWow64Process() {
    return QSysInfo::WordSize == 32 && QSysInfo::currentCpuArchitecture().contains("64");
}

UnicodeString platform::OperatingSystemName() {
    return FromQt(QSysInfo::prettyProductName());
}
