#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/rtl/Strings.h"

// The registry is a file in the user's configuration folder. Key and value names are compared without case.
// Two keys are made from the state of the machine and cannot be written: the serial ports and the user's folders.

class TStrings;

// The keys that are made from the machine.
inline constexpr char16_t kSerialPortsKey[] = u"HARDWARE\\DEVICEMAP\\SERIALCOMM";
inline constexpr char16_t kUserShellFoldersKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

enum HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

constexpr std::uint32_t KEY_READ = 0x20019;
constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;
constexpr std::uint32_t KEY_WOW64_64KEY = 0x100;  ///< Accepted; there is only one view.

/// A stored value of another type, which no read takes for either of the two.
struct TRegistryOther {};
/// REG_DWORD or REG_SZ, or what the store holds otherwise. Only the first two can be written.
using TRegistryData = std::variant<std::uint32_t, UnicodeString, TRegistryOther>;
using TRegistryValues = std::vector<std::pair<UnicodeString, TRegistryData>>;

/// An open key. It holds nothing of the system, and every call sees the registry as it is then.
struct TRegistryKey {
    HKEY Root = HKEY_CURRENT_USER;
    UnicodeString Path;
    std::uint32_t Access = KEY_READ;
};

// Each gives 0 or the error code.
std::uint32_t RegOpenKey(HKEY root, const UnicodeString& path, std::uint32_t access, TRegistryKey& key);
std::uint32_t RegCreateKey(HKEY root, const UnicodeString& path, TRegistryKey& key);
std::uint32_t RegEnumValues(const TRegistryKey& key, TRegistryValues& values);
std::uint32_t RegGetValue(const TRegistryKey& key, const UnicodeString& name, std::uint32_t& data);
std::uint32_t RegGetValue(const TRegistryKey& key, const UnicodeString& name, UnicodeString& data);
std::uint32_t RegSetValue(const TRegistryKey& key, const UnicodeString& name, const TRegistryData& data);

/// Reads the values of one key at a time.
class TRegistry {
public:
    explicit TRegistry(HKEY root = HKEY_CURRENT_USER) : root_(root) {}

    bool OpenKeyReadOnly(const UnicodeString& path);
    /// Replaces the contents of `names`.
    void GetValueNames(TStrings* names) const;
    /// Empty for a missing value. Raises Exception for a value that is no text.
    UnicodeString ReadString(const UnicodeString& name) const;

private:
    HKEY root_;
    std::optional<TRegistryKey> key_;
};
