#include "BTL/config/BTL_IniFile.h"

#include "BTL/config/BTL_IniFile_Utilities.h"
#include "platform/rtl/Lists.h"

namespace BTL {
namespace {

template <class Function>
class CAction final : public CIniFile::AReadAction {
public:
    explicit CAction(Function function) : function_(function) {}
    void ActOnName(const UnicodeString& name) override { function_(name); }

private:
    Function function_;
};

}  // namespace

CIniFile::CIniFile(const UnicodeString& section, CReadCallback callback)
    : CIniFileW(section), ReadCallback(std::move(callback)) {}

CIniFile::CIniFile(const UnicodeString& section, const UnicodeString& file, CReadCallback callback)
    : CIniFileW(section, file), ReadCallback(std::move(callback)) {}

CIniFile::CIniFile(const UnicodeString& section, const UnicodeString& file, const UnicodeString& folder,
                   CReadCallback callback)
    : CIniFileW(section, file, folder), ReadCallback(std::move(callback)) {}

void CIniFile::ReadAll() {
    CAction read([this](const UnicodeString& name) { Read(name); });
    DoReadAll(read);
}

void CIniFile::GetAllKeys(TStrings* names) const {
    CAction add([names](const UnicodeString& name) { names->Add(name); });
    DoReadAll(add);
}

void CIniFile::ReadSections(TStrings* sections) const {
    BTL::ReadSections(IniFileName, sections);
}

void CIniFile::DoReadAll(AReadAction& action) const {
    for (const UnicodeString& name : GetNames()) {
        action.ActOnName(name);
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
