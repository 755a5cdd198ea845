#pragma once

#include "BTL/config/BTL_INI_IDSIni.h"
#include "addin/shell/F6500_ids.h"

namespace F6500 {

/// One id file of the add-in's folder. A missing file or id gives an empty text.
class AIdFile : public BTL::Gi18nIniFile<EIDS> {
public:
    /// The text, with the add-in's title in place of "%TESTDEVICE%".
    UnicodeString GetString(EIDS id);

protected:
    AIdFile();
    void Open(const UnicodeString& fileName);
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
