#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/win/Registry.h"

/// A failed registry operation. Its own message is empty: `text` says what failed, and getErrMsg why.
class RegistryError : public Exception {
public:
    RegistryError(const UnicodeString& errorText, std::int32_t code);

    const UnicodeString& getErrMsg() const { return errMsg; }

    UnicodeString text;
    std::int32_t errorCode;

private:
    UnicodeString errMsg;
};

/// Single values of the machine's native registry view. Every failure raises RegistryError.
class CRegistry {
public:
    CRegistry();

    void openKey(HKEY root, const UnicodeString& key, bool readOnly);

    std::uint32_t ReadDwordValue(HKEY root, const UnicodeString& key, const UnicodeString& value);
    UnicodeString ReadStrValue(HKEY root, const UnicodeString& key, const UnicodeString& value);
    // The key must exist.
    void SetDwordValue(HKEY root, const UnicodeString& key, const UnicodeString& value, std::uint32_t data);
    void SetStrValue(HKEY root, const UnicodeString& key, const UnicodeString& value, const UnicodeString& data);

    static std::u16string handleString(const UnicodeString& text) { return std::u16string(text.view()); }
    /// Up to the first NUL.
    static UnicodeString handleString(const std::u16string& text) { return text.c_str(); }

    // Print the value that was last read to the standard output.
    void promptRegStr() const;
    void promptRegVal() const;

private:
    template <class Data>
    Data Read(HKEY root, const UnicodeString& key, const UnicodeString& value);
    void Write(HKEY root, const UnicodeString& key, const UnicodeString& value, const TRegistryData& data);

    std::uint32_t accessMask = 0;
    bool wow64;
    TRegistryKey keyHandle;
    std::u16string strValue;
    std::uint32_t dwordValue = 0;
};

namespace BTL {

/// The folder that the application's installer recorded, with a backslash appended. When there is none, the reason
/// goes to the log and the result is empty.
UnicodeString AppRegInstalledPath(const UnicodeString& appId);
bool AppIsInstalled(const UnicodeString& appId);

}  // namespace BTL
