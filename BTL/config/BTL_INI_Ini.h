#pragma once

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <memory>

#include "BTL/config/BTL_INI_IniImp.h"
#include "platform/rtl/Strings.h"

class TDateTime;

namespace UTL {
class CDoubleVector;
class CFlags;
class CInt64Vector;
class CIntVector;
}  // namespace UTL

namespace BTL {

class CStringPairs;

/// A key or a text as an argument: UTF-16, or a C string in the ANSI code page. Null is the empty text.
class CIniText : public UnicodeString {
public:
    CIniText() = default;
    CIniText(const std::convertible_to<UnicodeString> auto& text) : UnicodeString(text) {}
    CIniText(const char* text) : UnicodeString(AnsiString(text)) {}
};

/// A settings file with a current section, over the back end that stores it. A missing key gives the default. Whether
/// a write reaches the file at once or on Save, and how it fails, is the back end's affair.
class AIni {
public:
    /// Needs SetImp before any other call.
    AIni() = default;
    explicit AIni(std::unique_ptr<AIniImp> imp) : imp_(std::move(imp)) {}
    virtual ~AIni() = default;

    void SetImp(std::unique_ptr<AIniImp> imp) { imp_ = std::move(imp); }

    // The file

    /// The path must end with its delimiter.
    void Init(const UnicodeString& section, const UnicodeString& name, const UnicodeString& path);
    void setFile(const UnicodeString& file) { imp_->SetFile(file); }
    void setSection(const UnicodeString& section) { imp_->SetSection(section); }
    void setUserId(std::int64_t userId) { imp_->SetUserId(userId); }

    /// The absolute name: getPath followed by getFileName.
    UnicodeString getFile() const { return getPath() + getFileName(); }
    UnicodeString getPath() const { return imp_->GetPath(); }
    UnicodeString getFileName() const { return imp_->GetName(); }
    UnicodeString getSection() const { return imp_->GetSection(); }
    std::int64_t getUserId() const { return imp_->GetUserId(); }

    bool getUseUnicode() const { return imp_->GetUseUnicode(); }
    bool FileReadOnly() const { return imp_->FileReadOnly(); }
    bool FileExists() const { return imp_->FileExists(); }
    /// Warns the user when the file is read-only, and returns whether it is.
    bool ShowReadOnlyWarinig() const;

    void Load();
    void LoadAnsi();
    void Save();
    void Flush() { imp_->Flush(); }
    void Begin() { imp_->Begin(); }
    void End() { imp_->End(); }
    void OnError() { imp_->OnError(); }

    // Sections and keys. Lines have the form "key=value".

    bool SectionExists(const UnicodeString& section) const { return imp_->SectionExists(section); }
    bool KeyExists(const UnicodeString& section, const CIniText& key) const { return imp_->KeyExists(section, key); }
    bool KeyExists(const CIniText& key) const { return imp_->KeyExists2(key); }

    void ReadSections(TStrings* sections) const { imp_->ReadSections(sections); }
    void ReadKeys(TStrings* keys) const { ReadKeys(getSection(), keys); }
    void ReadKeys(const UnicodeString& section, TStrings* keys) const;
    void ReadValues(const UnicodeString& section, TStrings* values) const;
    void ReadSectionValues(const UnicodeString& section, TStrings* lines) const;
    void ReadSectionValues(const UnicodeString& section, TStrings* keys, TStrings* values) const;
    void ReadSectionValues(const UnicodeString& section, CStringPairs& pairs) const;

    /// Write... adds and overwrites, WriteMissing... only adds, and Set... erases first. An empty otherSection means
    /// the section of the same name.
    void WriteMissingSectionValues(const UnicodeString& section, const TStrings* lines);
    void WriteMissingSectionValues(const UnicodeString& section, const AIni* other,
                                   const UnicodeString& otherSection = {});
    void WriteSectionValues(const UnicodeString& section, const TStrings* lines);
    void WriteSectionValues(const UnicodeString& section, const CStringPairs& pairs);
    void WriteSectionValues(const UnicodeString& section, const AIni* other, const UnicodeString& otherSection = {});
    void SetSectionValues(const UnicodeString& section, const TStrings* lines);
    void SetSectionValues(const UnicodeString& section, const CStringPairs& pairs);
    void SetSectionValues(const UnicodeString& section, const AIni* other, const UnicodeString& otherSection = {});
    void WriteMissingValues(const AIni* other);
    void WriteValues(const AIni* other);
    void SetValues(const AIni* other);

    void Clear() { imp_->Clear(); }
    void EraseSection(const UnicodeString& section) { imp_->EraseSection(section); }
    void DeleteSection() { EraseSection(getSection()); }
    void DeleteKey(const CIniText& key) { imp_->DeleteKey(key); }

    // Plain values of the current section

    bool ReadBool(const CIniText& key, bool def) const { return imp_->ReadBool(key, def); }
    void WriteBool(const CIniText& key, bool value) { imp_->WriteBool(key, value); }
    /// The words are matched without case.
    bool ReadBool(const CIniText& key, const CIniText& trueWord, const CIniText& falseWord, bool def) const;
    void WriteBool(const CIniText& key, bool value, const CIniText& trueWord, const CIniText& falseWord);

    char ReadChar(const CIniText& key, char def) const { return imp_->ReadChar(key, def); }
    void WriteChar(const CIniText& key, char value) { imp_->WriteChar(key, value); }

    int ReadInteger(const CIniText& key, int def) const { return imp_->ReadInteger(key, def); }
    int ReadInt(const CIniText& key, int def) const { return ReadInteger(key, def); }
    int ReadNativeInt(const CIniText& key, int def) const { return ReadInteger(key, def); }
    void WriteInteger(const CIniText& key, int value) { imp_->WriteInteger(key, value); }
    void WriteInt(const CIniText& key, int value) { WriteInteger(key, value); }
    void WriteNativeInt(const CIniText& key, int value) { WriteInteger(key, value); }
    std::int64_t ReadInt64(const CIniText& key, std::int64_t def) const { return imp_->ReadInt64(key, def); }
    void WriteInt64(const CIniText& key, std::int64_t value) { imp_->WriteInt64(key, value); }
    /// A missing key gives 0: the default stands only for a text that is no hexadecimal number.
    int ReadHex(const CIniText& key, int def) const;

    /// Stored with '.' in every locale.
    double ReadFloat(const CIniText& key, double def) const;
    void WriteFloat(const CIniText& key, double value);

    /// From "yyyy-mm-dd hh:nn:ss.ccc"; a missing key gives 0.
    TDateTime ReadSqlDateTime(const CIniText& key) const;

    // Texts

    UnicodeString ReadString(const CIniText& key, const CIniText& def = {}) const { return imp_->ReadString(key, def); }
    void WriteString(const CIniText& key, const CIniText& value) { imp_->WriteString(key, value); }
    UnicodeString ReadUTF8String(const CIniText& key, const CIniText& def = {}) const {
        return imp_->ReadUTF8String(key, def);
    }
    void WriteUTF8String(const CIniText& key, const CIniText& value) { imp_->WriteUTF8String(key, value); }

    /// Stored in square brackets, which keep its blanks and quotes.
    UnicodeString ReadStringEx(const CIniText& key, const CIniText& def = {}) const;
    void WriteStringEx(const CIniText& key, const CIniText& value);
    /// Stored with escape sequences, which apply to the default too.
    UnicodeString ReadEscSeqString(const CIniText& key, const CIniText& def = {}) const;
    void WriteEscSeqString(const CIniText& key, const CIniText& value);
    /// Stored scrambled.
    UnicodeString ReadCryptString(const CIniText& key, const CIniText& def = {}) const;
    void WriteCryptString(const CIniText& key, const CIniText& value);

    /// The text with escape sequences under the id, written with nine digits.
    UnicodeString ReadIDString(int id, const CIniText& def = {}) const;

    /// The stored text is a printf format for the arguments.
    UnicodeString ReadString_V(const CIniText& key, std::va_list arguments) const;
    UnicodeString ReadString_VA(UnicodeString key, ...) const;
    UnicodeString ReadIDString_V(int id, std::va_list arguments) const;
    UnicodeString ReadIDString_VA(int id, ...) const;

    // Lists, stored as comma text in square brackets. An item that is no number raises EConvertError.

    UnicodeString ReadCommaText(const CIniText& key, const CIniText& def = {}) const { return ReadStringEx(key, def); }
    void WriteCommaText(const CIniText& key, const CIniText& text) { WriteStringEx(key, text); }
    void ReadStrings(const CIniText& key, TStrings* lines) const;
    void WriteStrings(const CIniText& key, const TStrings* lines);
    void ReadFlags(const CIniText& key, UTL::CFlags& flags) const;
    void WriteFlags(const CIniText& key, const UTL::CFlags& flags);
    /// The default fills what the stored list leaves over.
    void ReadBools(const CIniText& key, bool* values, int count, bool def) const;
    void WriteBools(const CIniText& key, const bool* values, int count);
    void ReadInts(const CIniText& key, UTL::CIntVector& values) const;
    void ReadInts(const CIniText& key, UTL::CInt64Vector& values) const;
    void WriteInts(const CIniText& key, const UTL::CIntVector& values);
    void WriteInts(const CIniText& key, const UTL::CInt64Vector& values);
    void ReadDoubles(const CIniText& key, UTL::CDoubleVector& values) const;
    void WriteDoubles(const CIniText& key, const UTL::CDoubleVector& values);

    // Bytes

    /// Stored as hexadecimal text. The buffer form returns the number of bytes stored.
    AnsiString ReadBinaryData(const CIniText& key) const { return imp_->ReadBinaryData(key); }
    int ReadBinaryData(const CIniText& key, void* buffer, int size) const {
        return imp_->ReadBinaryData(key, buffer, size);
    }
    void WriteBinaryData(const CIniText& key, const AnsiString& data) {
        WriteBinaryData(key, data.c_str(), data.Length());
    }
    void WriteBinaryData(const CIniText& key, const void* data, int size) { imp_->WriteBinaryData(key, data, size); }
    /// Stored as escaped text in square brackets. The default is in the stored form.
    AnsiString ReadData(const CIniText& key, const AnsiString& def = {}) const;
    void WriteData(const CIniText& key, const AnsiString& data);

protected:
    /// Runs after the back end has loaded.
    virtual void DoLoad() {}
    /// Runs before the back end saves.
    virtual void DoSave() {}

    AIniImp& getImp() const { return *imp_; }

private:
    std::unique_ptr<AIniImp> imp_;
};

}  // namespace BTL
