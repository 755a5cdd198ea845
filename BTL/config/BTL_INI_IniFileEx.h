#pragma once

#include "BTL/config/BTL_INI_Ini.h"
#include "platform/win/IniFiles.h"

namespace BTL {

/// Stores through the platform's INI class: a write reaches the file at once or raises EIniFileException.
class ACustomIniFileImp : public AIniImp {
public:
    void Save() override { Ini().UpdateFile(); }
    bool FileReadOnly() override;
    bool FileExists() override;

    /// Unlike the profile back end, it finds a key whose value is empty.
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override {
        return Ini().ValueExists(section, key);
    }
    void ReadSections(TStrings* sections) override { Ini().ReadSections(sections); }
    void ReadKeys(const UnicodeString& section, TStrings* keys) override { Ini().ReadSection(section, keys); }
    void EraseSection(const UnicodeString& section) override { Ini().EraseSection(section); }
    void DeleteKey(const UnicodeString& key) override { Ini().DeleteKey(GetSection(), key); }
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override {
        return Ini().ReadString(GetSection(), key, def);
    }
    void WriteString(const UnicodeString& key, const UnicodeString& value) override {
        Ini().WriteString(GetSection(), key, value);
    }

protected:
    using AIniImp::AIniImp;

private:
    virtual TIniFile Ini() const = 0;
};

class CIniFileImp : public ACustomIniFileImp {
public:
    explicit CIniFileImp(const UnicodeString& file = {}) : ACustomIniFileImp(file) {}

private:
    /// That class holds nothing but the file's name, so each call can have its own object.
    TIniFile Ini() const override { return TIniFile(GetFile()); }
};

class CIniFileEx : public AIni {
public:
    explicit CIniFileEx(const UnicodeString& file = {}, const UnicodeString& section = {});
};

}  // namespace BTL
