#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

class TStrings;

namespace BTL {

/// The storage behind a settings object (AIni). A back end that stores text implements the six primitives and inherits
/// the rest. An operation that names no section works in the current one.
class AIniImp {
public:
    virtual ~AIniImp() = default;

    AIniImp(const AIniImp&) = delete;
    AIniImp& operator=(const AIniImp&) = delete;

    // The primitives

    virtual void ReadSections(TStrings* sections) = 0;
    virtual void ReadKeys(const UnicodeString& section, TStrings* keys) = 0;
    virtual void EraseSection(const UnicodeString& section) = 0;
    virtual void DeleteKey(const UnicodeString& key) = 0;
    virtual UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) = 0;
    virtual void WriteString(const UnicodeString& key, const UnicodeString& value) = 0;

    // The file

    virtual void Load() {}
    virtual void LoadAnsi() {}
    virtual void Save() {}
    virtual void Flush() {}
    virtual void Begin() {}
    virtual void End() {}
    virtual void OnError() {}

    virtual void SetUserId(std::int64_t userId) { userId_ = userId; }
    virtual void SetFile(const UnicodeString& file);
    virtual void SetSection(const UnicodeString& section) { section_ = section; }

    /// Held for the owner; no back end uses it.
    std::int64_t GetUserId() const { return userId_; }
    /// As given to SetFile.
    const UnicodeString& GetFile() const { return file_; }
    /// Its absolute folder with a final delimiter, and its bare name.
    const UnicodeString& GetPath() const { return path_; }
    const UnicodeString& GetName() const { return name_; }
    const UnicodeString& GetSection() const { return section_; }

    virtual bool GetUseUnicode() { return false; }
    virtual bool FileReadOnly() { return false; }
    virtual bool FileExists() { return true; }

    // Whole sections. Lines have the form "key=value".

    virtual bool SectionExists(const UnicodeString& section);
    virtual bool KeyExists(const UnicodeString& section, const UnicodeString& key);
    virtual bool KeyExists2(const UnicodeString& key) { return KeyExists(section_, key); }
    virtual void ReadValues(const UnicodeString& section, TStrings* values);
    virtual void ReadSectionValues(const UnicodeString& section, TStrings* lines);
    virtual void ReadSectionValues2(const UnicodeString& section, TStrings* keys, TStrings* values);
    virtual void WriteMissingSectionValues(const UnicodeString& section, const TStrings* lines);
    virtual void WriteSectionValues(const UnicodeString& section, const TStrings* lines);
    virtual void Clear();

    // Typed values. A text that is no value of the type gives the default.

    /// Stored as 1 and 0; any other integer is true too.
    virtual bool ReadBool(const UnicodeString& key, bool def);
    virtual void WriteBool(const UnicodeString& key, bool value);
    virtual char ReadChar(const UnicodeString& key, char def);
    virtual void WriteChar(const UnicodeString& key, char value);
    virtual char16_t ReadWChar(const UnicodeString& key, char16_t def);
    virtual void WriteWChar(const UnicodeString& key, char16_t value);
    virtual int ReadInteger(const UnicodeString& key, int def);
    virtual void WriteInteger(const UnicodeString& key, int value);
    virtual std::int64_t ReadInt64(const UnicodeString& key, std::int64_t def);
    virtual void WriteInt64(const UnicodeString& key, std::int64_t value);
    /// "+oo" and "-oo" read as the limits of a double.
    virtual double ReadFloat(const UnicodeString& key, double def);
    virtual void WriteFloat(const UnicodeString& key, double value);
    /// Key and value are stored so that an ANSI file holds their UTF-8 bytes.
    virtual UnicodeString ReadUTF8String(const UnicodeString& key, const UnicodeString& def);
    virtual void WriteUTF8String(const UnicodeString& key, const UnicodeString& value);

    /// Stored as hexadecimal text.
    AnsiString ReadBinaryData(const UnicodeString& key);
    /// Returns the number of bytes stored, however few the buffer takes. The buffer may be null.
    int ReadBinaryData(const UnicodeString& key, void* buffer, int size);
    void WriteBinaryData(const UnicodeString& key, const void* data, int size);

protected:
    AIniImp() = default;
    explicit AIniImp(const UnicodeString& file, std::int64_t userId = 0);

    /// The value as the listings of a section show it, whatever its type.
    virtual UnicodeString ReadAsText(const UnicodeString& key) { return ReadString(key, {}); }

private:
    std::int64_t userId_ = 0;
    UnicodeString file_;
    UnicodeString path_;
    UnicodeString name_;
    UnicodeString section_;
};

/// Switches a back end to another section for one scope.
class CIniImpSection {
public:
    CIniImpSection(AIniImp* imp, const UnicodeString& section) : imp_(imp), saved_(imp->GetSection()) {
        imp_->SetSection(section);
    }
    ~CIniImpSection() noexcept(false) { imp_->SetSection(saved_); }

    CIniImpSection(const CIniImpSection&) = delete;
    CIniImpSection& operator=(const CIniImpSection&) = delete;

private:
    AIniImp* imp_;
    UnicodeString saved_;
};

}  // namespace BTL
