#pragma once

#include <memory>

#include "BTL/config/BTL_INI_IniImp.h"

namespace Json {
class Value;
}

namespace BTL {

/// Keeps the settings of several INI files in one JSON document: {file: {section: {key: value}}}. Names are
/// case-sensitive, and a value keeps the type it was written with. Changes reach the file on Save.
///
/// Without a current file and section, reads give defaults and writes are dropped. A value that cannot be converted
/// to the number that is asked for raises the JSON library's exception.
class CJsonIniImp : public AIniImp {
public:
    explicit CJsonIniImp(const UnicodeString& jsonFile);
    ~CJsonIniImp() override;

    const UnicodeString& GetJsonFile() const { return jsonFile_; }
    /// Whether the document has any content. Naming a file gives it some.
    bool Exists() const;

    /// A missing file changes nothing. Nor does a malformed one, which raises Exception.
    void Load() override;
    /// A save that fails raises EFCreateError and leaves the file as it was.
    void Save() override;

    /// Names a member of the document. The current section is then that file's.
    void SetFile(const UnicodeString& file) override;
    /// Creates the section when it is missing. To call it before SetFile is an assertion.
    void SetSection(const UnicodeString& section) override;
    bool GetUseUnicode() override { return true; }
    bool FileExists() override;

    bool SectionExists(const UnicodeString& section) override;
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override;
    void ReadSections(TStrings* sections) override;
    void ReadKeys(const UnicodeString& section, TStrings* keys) override;
    /// Leaves no current section.
    void Clear() override;
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& key) override;

    bool ReadBool(const UnicodeString& key, bool def) override;
    int ReadInteger(const UnicodeString& key, int def) override;
    std::int64_t ReadInt64(const UnicodeString& key, std::int64_t def) override;
    double ReadFloat(const UnicodeString& key, double def) override;
    /// A value of another type gives the default.
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override;
    UnicodeString ReadUTF8String(const UnicodeString& key, const UnicodeString& def) override {
        return ReadString(key, def);
    }

    void WriteBool(const UnicodeString& key, bool value) override;
    void WriteInteger(const UnicodeString& key, int value) override;
    void WriteInt64(const UnicodeString& key, std::int64_t value) override;
    void WriteFloat(const UnicodeString& key, double value) override;
    void WriteString(const UnicodeString& key, const UnicodeString& value) override;
    void WriteUTF8String(const UnicodeString& key, const UnicodeString& value) override { WriteString(key, value); }

protected:
    UnicodeString ReadAsText(const UnicodeString& key) override;

private:
    // Members are looked up by name at each access, so that no pointer into the document outlives a change.
    const Json::Value& FileMember() const;
    const Json::Value& KeyMember(const UnicodeString& key) const;
    Json::Value& EditFileMember();
    void Put(const UnicodeString& key, const Json::Value& value);

    UnicodeString jsonFile_;
    std::unique_ptr<Json::Value> document_;
    bool hasFile_ = false;
    bool hasSection_ = false;
};

}  // namespace BTL
