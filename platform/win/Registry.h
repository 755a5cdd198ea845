#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/rtl/Strings.h"

// The registry is a file in the user's configuration folder. Key and value names are compared without case.
// Two keys are made from the state of the machine and cannot be written: the serial ports and the user's folders.

class TStrings;

enum HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

constexpr std::uint32_t KEY_READ = 0x20019;
constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;
constexpr std::uint32_t KEY_WOW64_64KEY = 0x100;  ///< Accepted; there is only one view.

/// REG_DWORD or REG_SZ.
using TRegistryData = std::variant<std::uint32_t, UnicodeString>;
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

    bool KeyExists(const UnicodeString& path) const;
    bool OpenKeyReadOnly(const UnicodeString& path);
    /// Replaces the contents of `names`.
    void GetValueNames(TStrings* names) const;
    /// Empty for a missing value. Raises Exception for a value that is no text.
    UnicodeString ReadString(const UnicodeString& name) const;

private:
    HKEY root_;
    std::optional<TRegistryKey> key_;
};

namespace platform {

/// Supplies the values of one key, such as {"\Device\Serial0", "COM1"}, whenever they are read.
using RegistryKeySource = std::function<TRegistryValues()>;

/// Makes a key that is read from `source`, in place of a stored one. An empty source removes it again.
void SetRegistryKeySource(HKEY root, const UnicodeString& path, RegistryKeySource source);

}  // namespace platform
