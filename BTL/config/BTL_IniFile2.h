#pragma once

#include "BTL/config/BTL_IniFile.h"

namespace BTL {

/// CIniFile with the Read names of the other settings classes. The file name is taken unchecked.
class CIniFile2 : public CIniFile {
public:
    CIniFile2() = default;
    explicit CIniFile2(const UnicodeString& file) : CIniFile2({}, file) {}
    CIniFile2(const UnicodeString& section, const UnicodeString& file) : CIniFile(section, file, UnicodeString()) {}

    int ReadInt(const UnicodeString& key, int def) const { return GetInt(key, def); }
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def = {}) const {
        return GetVclString(key, def);
    }
    UnicodeString ReadCommaText(const UnicodeString& key, const UnicodeString& def = {}) const {
        return GetCommaText(key, def);
    }

    /// Only single precision is kept.
    double ReadFloat(const UnicodeString& key, double def) const { return GetFloat(key, static_cast<float>(def)); }
    bool WriteFloat(const UnicodeString& key, double value) {
        return CIniFile::WriteFloat(key, static_cast<float>(value));
    }
};

}  // namespace BTL
