#pragma once

#include "BTL/config/BTL_INI_Ini.h"
#include "BTL/config/BTL_INI_JsonIniImp.h"

namespace BTL {

/// Settings in a JSON document; see CJsonIniImp. setFile chooses among the INI files that it holds.
class CJsonIni : public AIni {
public:
    explicit CJsonIni(const UnicodeString& jsonFile);
    /// Chooses the member named as the INI file is, without folder and extension.
    CJsonIni(const UnicodeString& jsonFile, const UnicodeString& iniFile);

    bool Exists() const { return Imp().Exists(); }
    const UnicodeString& getJsonFileName() const { return Imp().GetJsonFile(); }

    /// Adds the settings of the folder's INI files, with "true", "false" and decimal numbers typed. Saves nothing.
    void ImportIniFiles(const UnicodeString& folder, const UnicodeString& mask);

private:
    using AIni::SetImp;

    const CJsonIniImp& Imp() const { return static_cast<const CJsonIniImp&>(getImp()); }
    void WriteTyped(const UnicodeString& key, const UnicodeString& text);
};

}  // namespace BTL
