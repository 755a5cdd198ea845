#pragma once

#include "BTL/config/BTL_INI_Ini.h"
#include "BTL/system/BTL_ID_Strings.h"

namespace BTL {

/// Texts by number, with escape sequences, from the current section. A key is the number in the key format: a
/// pattern of FormatInt, for which null or the empty text stands for nine digits. A missing file or key is no error.
class AIDSIni : public AIni, public AID_Strings {
public:
    explicit AIDSIni(std::unique_ptr<AIniImp> imp = nullptr, const CIniText& keyFormat = {});

    void SetDefaultKeyFormat() { SetKeyFormat({}); }

    UnicodeString GetString(int id) override { return ReadEscSeqString(KeyOf(id)); }
    /// A key with an empty value gives the empty text, not the default.
    UnicodeString GetStringDef(int id, const UnicodeString& def) override { return ReadEscSeqString(KeyOf(id), def); }
    bool IDKeyExists(int id) const { return KeyExists(KeyOf(id)); }
    void WriteIDString(int id, const UnicodeString& text) { WriteEscSeqString(KeyOf(id), text); }

protected:
    void SetKeyFormat(const CIniText& keyFormat);

private:
    UnicodeString KeyOf(int id) const;

    UnicodeString keyFormat_;
};

/// An id file on the profile back end.
class CIDSIniFile : public AIDSIni {
public:
    explicit CIDSIniFile(const UnicodeString& file = {}, const UnicodeString& section = {},
                         const CIniText& keyFormat = {});
};

/// The id file "<baseName>_<language>.ids" in the program's id folder.
class Ci18nIniFile : public CIDSIniFile {
public:
    /// The language is that of the file languageIni in the user's settings folder, which must exist.
    Ci18nIniFile(const UnicodeString& baseName, const CIniText& keyFormat, const UnicodeString& languageIni);

    /// Turns to another file. The path must end with its delimiter.
    void Init(const UnicodeString& section, const UnicodeString& name, const CIniText& keyFormat,
              const UnicodeString& path);
};

/// The same for ids of an enumeration.
template <class Id>
class Gi18nIniFile : public Ci18nIniFile {
public:
    explicit Gi18nIniFile(const UnicodeString& baseName, const CIniText& keyFormat = {})
        : Ci18nIniFile(baseName, keyFormat, u"Language.ini") {}

    using Ci18nIniFile::GetString;
    using Ci18nIniFile::GetStringDef;
    UnicodeString GetString(Id id) { return GetString(static_cast<int>(id)); }
    UnicodeString GetStringDef(Id id, const UnicodeString& def) { return GetStringDef(static_cast<int>(id), def); }
};

}  // namespace BTL
