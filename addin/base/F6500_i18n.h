#pragma once

#include "BTL/config/BTL_INI_IDSIni.h"
#include "addin/base/F6500_ids.h"

namespace F6500 {

/// The id file that the add-in reads for this name: the name itself when the add-in ships it, else that of the nearest
/// shipped language ("en_*" reads the British file, every other language the German one).
UnicodeString ShippedIdFileName(const UnicodeString& fileName);

/// One id file of the add-in's folder. A missing file or id gives an empty text.
class AIdFile : public BTL::Gi18nIniFile<EIDS> {
public:
    /// The text, with the add-in's title in place of "%TESTDEVICE%".
    UnicodeString GetString(EIDS id);
    /// The bare name of the file that is read, after the fall-back to a shipped language.
    const UnicodeString& GetOpenedName() const { return fOpenedName; }
    /// Its full path, in the add-in's folder.
    UnicodeString GetOpenedPath() const;
    /// Why the file cannot be read, in the user's words, or empty where it can. Its own texts are then out of reach,
    /// so the words come from the add-in base's string table.
    UnicodeString ReadProblem() const;

protected:
    AIdFile();
    void Open(const UnicodeString& fileName);

private:
    UnicodeString fOpenedName;
};

/// The texts in the user's language: everything that is shown.
class Ci18n : public AIdFile {
public:
    Ci18n();
};

/// The texts in the language of the host's database: everything that is stored there.
class Ci18nDB : public AIdFile {
public:
    Ci18nDB();
};

}  // namespace F6500
