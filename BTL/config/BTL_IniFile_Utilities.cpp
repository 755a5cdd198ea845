#include "BTL/config/BTL_IniFile_Utilities.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/core/UTL_Assert.h"
#include "platform/win/IniFiles.h"

namespace BTL {
namespace {

constexpr int kCountCheckLine = 62;

}  // namespace

bool SectionExists(const UnicodeString& file, const UnicodeString& section) {
    return TIniFile(file).SectionExists(section);
}

void ReadSections(const UnicodeString& file, TStrings* sections) {
    TIniFile(file).ReadSections(sections);
}

void ReadSection(const TCustomIniFile& ini, const UnicodeString& section, TStrings* keys, TStrings* values) {
    ini.ReadSection(section, keys);
    values->Clear();
    for (const UnicodeString& key : keys->ToStringArray()) {
        values->Add(ini.ReadString(section, key, {}));
    }
}

void ReadSection(const UnicodeString& file, const UnicodeString& section, TStrings* keys, TStrings* values) {
    ReadSection(TMemIniFile(file), section, keys, values);
}

void ReadSectionValues(const UnicodeString& file, const UnicodeString& section, TStrings* values) {
    ReadSection(file, section, CStringList(), values);
}

void WriteSection(const UnicodeString& file, const UnicodeString& section, const TStrings* keys,
                  const TStrings* values) {
    UTL::Verify(keys->getCount() == values->getCount(), "BTL_IniFile_Utilities", kCountCheckLine);
    TIniFile ini(file);
    for (int i = 0; i < keys->getCount(); ++i) {
        ini.WriteString(section, keys->getString(i), values->getString(i));
    }
}

void CopyIniFile(const UnicodeString& target, const UnicodeString& source) {
    const TMemIniFile ini(source);
    CStringList sections;
    ini.ReadSections(sections);
    for (const UnicodeString& section : sections->ToStringArray()) {
        CStringList keys;
        CStringList values;
        ReadSection(ini, section, keys, values);
        WriteSection(target, section, keys, values);
    }
}

}  // namespace BTL
