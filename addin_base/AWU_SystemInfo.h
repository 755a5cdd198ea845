#pragma once

#include <optional>

#include "platform/win/SystemInformation.h"

/// The operating system and the processors, as the support mail names them. What is not known is empty.
class SystemInfo {
public:
    /// What the system tells about itself.
    struct Facts {
        std::optional<OSVERSIONINFOEXW> version;
        SYSTEM_INFO processors;
        std::uint32_t product = 0;  ///< The edition's number, from version 6 on.
        bool serverR2 = false;
        UnicodeString ownName;  ///< Stands in for a version that has no name here.
    };

    /// This machine.
    SystemInfo();
    explicit SystemInfo(Facts facts) : facts_(std::move(facts)) {}

    UnicodeString GetOsName() const;
    UnicodeString GetEdition() const;
    UnicodeString GetServicePack() const { return GetVersionInfo().szCSDVersion; }
    UnicodeString GetBusWidth() const;
    /// -1 when the version could not be read.
    int GetProcessorCount() const;
    OSVERSIONINFOEXW GetVersionInfo() const { return facts_.version.value_or(OSVERSIONINFOEXW{}); }

    /// All of it, as lines for the support mail.
    UnicodeString GetText() const;

private:
    bool IsVersion(std::uint32_t major, std::uint32_t minor) const;
    bool IsWorkstation() const;
    bool HasSuite(std::uint16_t bit) const;
    bool IsStorageServer() const;
    bool IsAmd64() const;
    UnicodeString GetEditionOf52() const;

    Facts facts_;
};
