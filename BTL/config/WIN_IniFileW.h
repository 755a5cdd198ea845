#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Strings.h"

namespace UTL {
class CString;
}

namespace WIN {

/// One section of an INI file; without a file name, of "win.ini". It keeps no values: every call goes to the file.
/// A read never fails, and cuts a text at 32767 characters. A write that fails raises XLastError, or returns false
/// while the application is terminating.
class CIniFileW {
public:
    CIniFileW() = default;
    explicit CIniFileW(const UnicodeString& section) { Init(section); }
    CIniFileW(const UnicodeString& section, const UnicodeString& file) { Init(section, file); }
    CIniFileW(const UnicodeString& section, const UnicodeString& file, const UnicodeString& folder) {
        Init(section, file, folder);
    }
    /// Takes the file name unchecked. The number only chooses this constructor.
    CIniFileW(int, const UnicodeString& file, const UnicodeString& section) { Init(section, file, {}); }

    /// Sets the DefaultPath of all objects, with its final delimiter.
    static void SetPath(const UnicodeString& folder);

    void Init(const UnicodeString& section);
    /// A name without a folder lies in DefaultPath. One without an extension is an assertion.
    void Init(const UnicodeString& section, const UnicodeString& file);
    /// The folder must end with its delimiter.
    void Init(const UnicodeString& section, const UnicodeString& file, const UnicodeString& folder);
    void Clear() { Init({}); }
    void SetSection(const UnicodeString& section) { SectionName = section; }

    const UnicodeString& GetIniFileName() const { return IniFileName; }
    bool FileExists() const;
    bool FileReadOnly() const;
    /// Warns the user when the file is read-only, and returns whether it is.
    bool ShowReadOnlyWarinig() const;
    /// Makes a read-only file writable. Returns 0, or the system's error code.
    std::uint32_t PrepareWrite();
    /// False when the file could not be brought to the disk.
    bool Flush();
    void DiscardCache();

    /// Fills the buffer with names, each ended by a NUL and the last by two; without a section, GetKeys lists the
    /// sections. Returns the number of characters without the last NUL. The buffer may be null.
    unsigned GetSections(char16_t* buffer, unsigned size) const;
    unsigned GetSections(char* buffer, unsigned size) const;
    unsigned GetKeys(char16_t* buffer, unsigned size) const;
    unsigned GetKeys(char* buffer, unsigned size) const;

    /// Returns the number of characters copied. Buffer and default may be null.
    unsigned GetString(const UnicodeString& key, char16_t* buffer, unsigned size, const char16_t* def) const;
    unsigned GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const;
    /// True when the value is not empty.
    bool GetString(const UnicodeString& key, UnicodeString& value, const UnicodeString& def = {}) const;
    UnicodeString GetVclString(const UnicodeString& key, const UnicodeString& def = {}) const;
    UnicodeString GetUnicodeString(const UnicodeString& key, const char16_t* def) const;
    AnsiString GetAnsiString(const AnsiString& key, const char* def) const;
    UTL::CString GetSTDString(const AnsiString& key, const char* def) const;
    bool WriteString(const UnicodeString& key, const UnicodeString& value);
    bool WriteSTDString(const UnicodeString& key, const UTL::CString& value);

    UnicodeString GetEscSeqString(const UnicodeString& key, const UnicodeString& def = {}) const;
    bool WriteEscSeqString(const UnicodeString& key, const UnicodeString& value);
    /// Stored in square brackets.
    bool GetCommaText(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const;
    UnicodeString GetCommaText(const UnicodeString& key, const UnicodeString& def) const;
    bool WriteCommaText(const UnicodeString& key, const UnicodeString& text);
    /// Key and value are stored so that an ANSI file holds their UTF-8 bytes.
    UnicodeString GetUTF8String(const UnicodeString& key, const UnicodeString& def) const;
    bool WriteUTF8String(const UnicodeString& key, const UnicodeString& value);

    /// Stored as "TRUE" and "FALSE" unless other words are given, and matched without case.
    bool GetBool(const UnicodeString& key, bool def) const;
    bool GetBool(const UnicodeString& key, const UnicodeString& trueText, const UnicodeString& falseText,
                 bool def) const;
    bool WriteBool(const UnicodeString& key, bool value);
    bool WriteBool(const UnicodeString& key, bool value, const UnicodeString& trueText, const UnicodeString& falseText);

    int GetInt(const UnicodeString& key, int def) const;
    bool WriteInt(const UnicodeString& key, int value);
    std::int64_t GetInt64(const UnicodeString& key, std::int64_t def) const;
    bool WriteInt64(const UnicodeString& key, std::int64_t value);
    /// Stored with six digits. "+oo" and "-oo" read as the limits of a float.
    float GetFloat(const UnicodeString& key, float def) const;
    bool WriteFloat(const UnicodeString& key, float value);

    /// These two raise nothing.
    bool DeleteKey(const UnicodeString& key);
    bool DeleteSection();

protected:
    /// The keys of the section or, without one, the sections of the file.
    std::vector<UnicodeString> GetNames() const;

    UnicodeString SectionName;
    UnicodeString IniFileName;
};

}  // namespace WIN
