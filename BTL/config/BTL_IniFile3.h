#pragma once

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/config/BTL_IniFile_Utilities.h"
#include "platform/win/IniFiles.h"

namespace BTL {

/// Operations on the INI object that Holder, the deriving class, has at the time.
template <class Holder>
class MIniFile {
public:
    /// Replaces the lines by the section's values. Without an INI object there are none.
    void ReadValues(const UnicodeString& section, TStrings* values) const {
        values->Clear();
        if (const TCustomIniFile* ini = static_cast<const Holder*>(this)->get()) {
            ReadSection(*ini, section, CStringList(), values);
        }
    }
};

/// An INI file as it was when it was named. Nothing is written back.
class CIniFile3 : public GBasePascalObject<TMemIniFile>, public MIniFile<CIniFile3> {
public:
    CIniFile3() = default;
    explicit CIniFile3(const UnicodeString& file) { Init(file); }

    void Init(const UnicodeString& file) { Reset(std::make_unique<TMemIniFile>(file)); }
};

}  // namespace BTL
