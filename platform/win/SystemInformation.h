#pragma once

#include <cstdint>
#include <optional>

#include "platform/rtl/Strings.h"

// A function that gives nothing or false has set the thread's last error.

/// USERPROFILE, in any case, is the home folder in Windows form.
std::optional<UnicodeString> GetEnvironmentVariable(const UnicodeString& name);

std::optional<UnicodeString> GetUserName();

enum COMPUTER_NAME_FORMAT {
    ComputerNameNetBIOS,      ///< In upper case, 15 characters at most.
    ComputerNameDnsHostname,  ///< Without the domain.
};
std::optional<UnicodeString> GetComputerNameEx(COMPUTER_NAME_FORMAT format);

/// In bytes.
struct MEMORYSTATUSEX {
    std::uint32_t dwMemoryLoad = 0;  ///< In percent.
    std::uint64_t ullTotalPhys = 0;
    std::uint64_t ullAvailPhys = 0;
    std::uint64_t ullTotalPageFile = 0;
    std::uint64_t ullAvailPageFile = 0;
};
bool GlobalMemoryStatusEx(MEMORYSTATUSEX& status);

constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;
constexpr std::uint8_t VER_NT_WORKSTATION = 1;

struct OSVERSIONINFOEXW {
    std::uint32_t dwMajorVersion = 0;
    std::uint32_t dwMinorVersion = 0;
    std::uint32_t dwBuildNumber = 0;
    std::uint32_t dwPlatformId = 0;
    UnicodeString szCSDVersion;
    std::uint16_t wSuiteMask = 0;
    std::uint8_t wProductType = 0;
};
/// The level of the interfaces that this layer offers: an NT workstation, version 10.0.
bool GetVersionExW(OSVERSIONINFOEXW& version);

constexpr std::uint16_t PROCESSOR_ARCHITECTURE_INTEL = 0;
constexpr std::uint16_t PROCESSOR_ARCHITECTURE_IA64 = 6;
constexpr std::uint16_t PROCESSOR_ARCHITECTURE_AMD64 = 9;
constexpr std::uint16_t PROCESSOR_ARCHITECTURE_ARM64 = 12;
constexpr std::uint16_t PROCESSOR_ARCHITECTURE_UNKNOWN = 0xFFFF;

struct SYSTEM_INFO {
    std::uint16_t wProcessorArchitecture = PROCESSOR_ARCHITECTURE_UNKNOWN;
    std::uint32_t dwNumberOfProcessors = 0;
};
void GetNativeSystemInfo(SYSTEM_INFO& info);
/// Whether this is a 32-bit process on a 64-bit system.
bool IsWow64Process();

namespace platform {

/// What the machine really runs, such as "Debian GNU/Linux 12 (bookworm)".
UnicodeString OperatingSystemName();

}  // namespace platform
