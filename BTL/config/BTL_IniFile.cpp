#include "BTL/config/BTL_IniFile.h"

#include "BTL/config/BTL_IniFile_Utilities.h"
#include "platform/rtl/Lists.h"

namespace BTL {

CIniFile::CIniFile(const UnicodeString& section, CReadCallback callback)
    : CIniFileW(section), ReadCallback(std::move(callback)) {}

CIniFile::CIniFile(const UnicodeString& section, const UnicodeString& file, CReadCallback callback)
    : CIniFileW(section, file), ReadCallback(std::move(callback)) {}

CIniFile::CIniFile(const UnicodeString& section, const UnicodeString& file, const UnicodeString& folder,
                   CReadCallback callback)
    : CIniFileW(section, file, folder), ReadCallback(std::move(callback)) {}

void CIniFile::ReadAll() {
    DoReadAll([this](const UnicodeString& name) { Read(name); });
}

void CIniFile::GetAllKeys(TStrings* names) const {
    DoReadAll([names](const UnicodeString& name) { names->Add(name); });
}

void CIniFile::ReadSections(TStrings* sections) const {
    BTL::ReadSections(IniFileName, sections);
}

void CIniFile::DoReadAll(const std::function<void(const UnicodeString& name)>& action) const {
    for (const UnicodeString& name : GetNames()) {
        action(name);
    }
}

void CIniFile::Read(const UnicodeString& name) {
    if (ReadCallback) {
        ReadCallback(name, this);
    }
}

CSectionReader::CSectionReader(const UnicodeString& file, CSectionCallback callback)
    : CIniFile({}, file), SectionCallback(std::move(callback)) {}

void CSectionReader::Read(const UnicodeString& name) {
    if (SectionCallback) {
        SectionCallback(name, IniFileName);
    }
}

bool CSectionReader::SectionExists(const UnicodeString& section) const {
    return BTL::SectionExists(IniFileName, section);
}

}  // namespace BTL
