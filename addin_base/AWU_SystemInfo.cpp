#include "addin_base/AWU_SystemInfo.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr std::uint16_t kSuiteEnterprise = 0x0002;
constexpr std::uint16_t kSuiteDatacenter = 0x0080;
constexpr std::uint16_t kSuitePersonal = 0x0200;
constexpr std::uint16_t kSuiteBlade = 0x0400;
constexpr std::uint16_t kSuiteStorageServer = 0x2000;
constexpr std::uint16_t kSuiteComputeServer = 0x4000;

struct CRelease {
    std::uint32_t major;
    std::uint32_t minor;
    const char16_t* workstation;
    const char16_t* server;
};

constexpr CRelease kReleases[] = {
    {6, 3, u"Windows 8.1", u"Windows Server 2012 R2"},
    {6, 2, u"Windows 8", u"Windows Server 2012"},
    {6, 1, u"Windows 7", u"Windows Server 2008 R2"},
    {6, 0, u"Windows Vista", u"Windows Server 2008"},
    {5, 2, u"Windows Server 2003", u"Windows Server 2003"},
    {5, 1, u"Windows XP", u"Windows XP"},
    {5, 0, u"Windows 2000", u"Windows 2000"},
};

struct CEdition {
    std::uint32_t product;
    const char16_t* name;
};

constexpr CEdition kEditions[] = {
    {1, u"Ultimate Edition"},
    {2, u"Home Basic Edition"},
    {3, u"Home Premium Edition"},
    {4, u"Enterprise Edition"},
    {6, u"Business Edition"},
    {7, u"Standard Edition"},
    {8, u"Datacenter Edition"},
    {9, u"Small Business Server"},
    {10, u"Enterprise Edition"},
    {11, u"Starter Edition"},
    {12, u"Datacenter Edition (core installation)"},
    {13, u"Standard Edition (core installation)"},
    {14, u"Enterprise Edition (core installation)"},
    {15, u"Enterprise Edition for Itanium-based Systems"},
    {17, u"Web Server Edition"},
    {18, u"Cluster Server Edition"},
    {25, u"Small Business Server Premium Edition"},
    {48, u"Professional"},
};

}  // namespace

SystemInfo::SystemInfo() {
    GetNativeSystemInfo(facts_.processors);
    if (OSVERSIONINFOEXW version; GetVersionExW(version)) {
        facts_.version = version;
        facts_.ownName = platform::OperatingSystemName();
    }
}

bool SystemInfo::IsVersion(std::uint32_t major, std::uint32_t minor) const {
    const auto& version = facts_.version;
    return version && version->dwPlatformId == VER_PLATFORM_WIN32_NT && version->dwMajorVersion == major &&
           version->dwMinorVersion == minor;
}

bool SystemInfo::IsWorkstation() const {
    return GetVersionInfo().wProductType == VER_NT_WORKSTATION;
}

bool SystemInfo::HasSuite(std::uint16_t bit) const {
    return (GetVersionInfo().wSuiteMask & bit) != 0;
}

// With any further suite bit it counts as an ordinary server.
bool SystemInfo::IsStorageServer() const {
    return GetVersionInfo().wSuiteMask == kSuiteStorageServer;
}

bool SystemInfo::IsAmd64() const {
    return facts_.processors.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
}

UnicodeString SystemInfo::GetOsName() const {
    if (IsVersion(5, 2) && !facts_.serverR2) {
        if (IsStorageServer()) {
            return u"Windows Storage Server 2003";
        }
        if (IsWorkstation() && IsAmd64()) {
            return u"Windows XP";
        }
    }
    for (const CRelease& release : kReleases) {
        if (IsVersion(release.major, release.minor)) {
            return IsWorkstation() ? release.workstation : release.server;
        }
    }
    return facts_.ownName;
}

UnicodeString SystemInfo::GetEdition() const {
    if (IsVersion(6, GetVersionInfo().dwMinorVersion)) {
        const auto edition = std::ranges::find(kEditions, facts_.product, &CEdition::product);
        return edition == std::end(kEditions) ? u"" : edition->name;
    }
    if (IsVersion(5, 2)) {
        return GetEditionOf52();
    }
    if (IsVersion(5, 1)) {
        return HasSuite(kSuitePersonal) ? u"Home Edition" : u"Professional";
    }
    if (IsVersion(5, 0)) {
        return IsWorkstation()              ? u"Professional"
               : HasSuite(kSuiteDatacenter) ? u"Datacenter Server"
               : HasSuite(kSuiteEnterprise) ? u"Advanced Server"
                                            : u"Server";
    }
    return {};
}

UnicodeString SystemInfo::GetEditionOf52() const {
    const UnicodeString release = facts_.serverR2 ? u"R2" : u"";
    if (IsWorkstation()) {
        return release.IsEmpty() && !IsStorageServer() && IsAmd64() ? u"Professional Edition" : release;
    }
    const UnicodeString large = HasSuite(kSuiteDatacenter)   ? u"Datacenter Edition"
                                : HasSuite(kSuiteEnterprise) ? u"Enterprise Edition"
                                                             : u"";
    if (facts_.processors.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64) {
        return large.IsEmpty() ? release : large + u" for Itanium-based Systems";
    }
    if (!IsAmd64() && HasSuite(kSuiteComputeServer)) {
        return u"Compute Cluster Edition";
    }
    if (!large.IsEmpty()) {
        return large;
    }
    return !IsAmd64() && HasSuite(kSuiteBlade) ? u"Web Edition" : u"Standard Edition";
}

UnicodeString SystemInfo::GetBusWidth() const {
    switch (facts_.version ? facts_.processors.wProcessorArchitecture : PROCESSOR_ARCHITECTURE_UNKNOWN) {
        case PROCESSOR_ARCHITECTURE_AMD64:
        case PROCESSOR_ARCHITECTURE_IA64: return u"x64";
        case PROCESSOR_ARCHITECTURE_INTEL: return u"x32";
        default: return {};
    }
}

int SystemInfo::GetProcessorCount() const {
    return facts_.version ? static_cast<int>(facts_.processors.dwNumberOfProcessors) : -1;
}

UnicodeString SystemInfo::GetText() const {
    const auto line = [](const UnicodeString& label, const UnicodeString& value) {
        return u"    " + label + u": " + value + u"\n";
    };
    return u"\n\n\nSystem information:\n" + line(u"Operating system", GetOsName()) + line(u"Edition", GetEdition()) +
           line(u"Service Pack", GetServicePack()) + line(u"Bus width", GetBusWidth()) +
           line(u"Processors number", IntToStr(GetProcessorCount()));
}
