#pragma once

#include <cstdint>
#include <memory>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Strings.h"

class TStrings;

namespace platform {
class IniDocument;
}

class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

/// Typed reads of an INI file; Profile.h describes the format. The listing operations replace the list's lines.
class TCustomIniFile : public TObject {
public:
    const UnicodeString& getFileName() const { return fileName_; }

    UnicodeString ReadString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& def) const;
    /// The default unless the whole value is an integer.
    std::int32_t ReadInteger(const UnicodeString& section, const UnicodeString& key, std::int32_t def) const;
    /// Stored as an integer: any but 0 is true.
    bool ReadBool(const UnicodeString& section, const UnicodeString& key, bool def) const;

    void ReadSections(TStrings* sections) const;
    void ReadSection(const UnicodeString& section, TStrings* keys) const;
    /// One line "key=value" for each key.
    void ReadSectionValues(const UnicodeString& section, TStrings* lines) const;

    /// A section without keys does not count.
    bool SectionExists(const UnicodeString& section) const;
    bool ValueExists(const UnicodeString& section, const UnicodeString& key) const;

protected:
    explicit TCustomIniFile(const UnicodeString& fileName) : fileName_(fileName) {}

private:
    virtual std::shared_ptr<const platform::IniDocument> Document() const = 0;

    UnicodeString fileName_;
};

/// Works on the file itself: a read sees its present state, and a change goes to it at once or raises
/// EIniFileException.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const UnicodeString& fileName) : TCustomIniFile(fileName) {}

    void WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value);
    void WriteInteger(const UnicodeString& section, const UnicodeString& key, std::int32_t value);
    void WriteBool(const UnicodeString& section, const UnicodeString& key, bool value);
    void DeleteKey(const UnicodeString& section, const UnicodeString& key);
    void EraseSection(const UnicodeString& section);

    /// Waits until the changes have reached the disk.
    void UpdateFile();

private:
    std::shared_ptr<const platform::IniDocument> Document() const override;
    void Check(bool written) const;
};

/// The file as it was when this object was made.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const UnicodeString& fileName);

private:
    std::shared_ptr<const platform::IniDocument> Document() const override { return document_; }

    std::shared_ptr<const platform::IniDocument> document_;
};
