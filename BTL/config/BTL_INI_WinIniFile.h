#pragma once

#include <optional>

#include "BTL/config/BTL_INI_Ini.h"

namespace BTL {

/// Stores through the profile functions: it needs no Load, and a write reaches the file at once or raises Exception.
class CWIN_IniFileImp : public AIniImp {
public:
    explicit CWIN_IniFileImp(const UnicodeString& file = {}) : AIniImp(file) {}

    /// Makes a read-only file writable, then flushes.
    void Save() override;
    void Flush() override;
    void SetFile(const UnicodeString& file) override;
    /// Whether the file starts with a byte-order mark.
    bool GetUseUnicode() override;
    bool FileReadOnly() override;
    bool FileExists() override;

    /// A key with an empty value counts as missing.
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override;
    void ReadSections(TStrings* sections) override;
    void ReadKeys(const UnicodeString& section, TStrings* keys) override;
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& key) override;
    int ReadInteger(const UnicodeString& key, int def) override;
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override;
    void WriteString(const UnicodeString& key, const UnicodeString& value) override;

private:
    void Check(bool written) const;

    std::optional<bool> useUnicode_;
};

class CWIN_IniFile : public AIni {
public:
    explicit CWIN_IniFile(const UnicodeString& file = {}, const UnicodeString& section = {});

    /// Creates the file so that it is kept in UTF-16. False when it exists already.
    bool CreateNewUnicodeIniFile();
    void DiscardCache();
};

}  // namespace BTL
