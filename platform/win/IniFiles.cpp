#include "platform/win/IniFiles.h"

#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"
#include "platform/win/Profile.h"
#include "platform/win/private/IniDocument.h"

namespace {

void SetLines(TStrings* list, const std::vector<UnicodeString>& lines) {
    list->Clear();
    for (const UnicodeString& line : lines) {
        list->Add(line);
    }
}

}  // namespace

UnicodeString TCustomIniFile::ReadString(const UnicodeString& section, const UnicodeString& key,
                                         const UnicodeString& def) const {
    return Document()->Find(section, key).value_or(def);
}

std::int32_t TCustomIniFile::ReadInteger(const UnicodeString& section, const UnicodeString& key,
                                         std::int32_t def) const {
    return StrToIntDef(ReadString(section, key, {}), def);
}

bool TCustomIniFile::ReadBool(const UnicodeString& section, const UnicodeString& key, bool def) const {
    return ReadInteger(section, key, def) != 0;
}

void TCustomIniFile::ReadSections(TStrings* sections) const {
    SetLines(sections, Document()->SectionNames());
}

void TCustomIniFile::ReadSection(const UnicodeString& section, TStrings* keys) const {
    SetLines(keys, Document()->KeyNames(section));
}

void TCustomIniFile::ReadSectionValues(const UnicodeString& section, TStrings* lines) const {
    const auto document = Document();
    lines->Clear();
    for (const UnicodeString& key : document->KeyNames(section)) {
        lines->Add(key + u'=' + *document->Find(section, key));
    }
}

bool TCustomIniFile::SectionExists(const UnicodeString& section) const {
    return !Document()->KeyNames(section).empty();
}

bool TCustomIniFile::ValueExists(const UnicodeString& section, const UnicodeString& key) const {
    return Document()->Find(section, key).has_value();
}

void TIniFile::WriteString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value) {
    Check(WritePrivateProfileString(section, key, value, getFileName()));
}

void TIniFile::WriteInteger(const UnicodeString& section, const UnicodeString& key, std::int32_t value) {
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const UnicodeString& section, const UnicodeString& key, bool value) {
    WriteInteger(section, key, value);
}

void TIniFile::DeleteKey(const UnicodeString& section, const UnicodeString& key) {
    Check(DeletePrivateProfileKey(section, key, getFileName()));
}

void TIniFile::EraseSection(const UnicodeString& section) {
    Check(DeletePrivateProfileSection(section, getFileName()));
}

void TIniFile::UpdateFile() {
    Check(FlushPrivateProfile(getFileName()));
}

std::shared_ptr<const platform::IniDocument> TIniFile::Document() const {
    return platform::LoadProfile(getFileName());
}

void TIniFile::Check(bool written) const {
    if (!written) {
        throw EIniFileException(u"Unable to write to " + platform::ShownPath(getFileName()));
    }
}

TMemIniFile::TMemIniFile(const UnicodeString& fileName)
    : TCustomIniFile(fileName), document_(platform::LoadProfile(fileName)) {}
