#include "BTL/config/BTL_INI_WinIniFile.h"

#include "BTL/streams/BTL_STRM_Stream.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_SYS_FileUtilities.h"
#include "BTL/text/BTL_STR_StringsUpdate.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Paths.h"
#include "platform/win/Profile.h"

namespace BTL {
namespace {

constexpr int kMaxValueLength = 65534;

void SetLines(TStrings* list, const std::vector<UnicodeString>& lines) {
    const CStringsUpdate update(list);
    list->Clear();
    for (const UnicodeString& line : lines) {
        list->Add(line);
    }
}

}  // namespace

void CWIN_IniFileImp::Save() {
    if (!FileReadOnly() || FileSetAttrOff(GetFile(), faReadOnly) == 0) {
        Flush();
    }
}

void CWIN_IniFileImp::Flush() {
    FlushPrivateProfile(GetFile());
}

void CWIN_IniFileImp::SetFile(const UnicodeString& file) {
    AIniImp::SetFile(file);
    useUnicode_.reset();
}

bool CWIN_IniFileImp::GetUseUnicode() {
    if (!useUnicode_ && FileExists()) {
        useUnicode_ = CFileStream(GetFile()).ReadUnicodeFileType() != uftNone;
    }
    return useUnicode_.value_or(false);
}

bool CWIN_IniFileImp::FileReadOnly() {
    return BTL::FileReadOnly(GetFile());
}

bool CWIN_IniFileImp::FileExists() {
    return ::FileExists(GetFile());
}

bool CWIN_IniFileImp::KeyExists(const UnicodeString& section, const UnicodeString& key) {
    return !GetPrivateProfileString(section, key, {}, GetFile()).IsEmpty();
}

void CWIN_IniFileImp::ReadSections(TStrings* sections) {
    SetLines(sections, GetPrivateProfileSectionNames(GetFile()));
}

void CWIN_IniFileImp::ReadKeys(const UnicodeString& section, TStrings* keys) {
    SetLines(keys, GetPrivateProfileKeyNames(section, GetFile()));
}

void CWIN_IniFileImp::EraseSection(const UnicodeString& section) {
    Check(DeletePrivateProfileSection(section, GetFile()));
}

void CWIN_IniFileImp::DeleteKey(const UnicodeString& key) {
    if (platform::FindProfileString(GetSection(), key, GetFile())) {
        Check(DeletePrivateProfileKey(GetSection(), key, GetFile()));
    }
}

int CWIN_IniFileImp::ReadInteger(const UnicodeString& key, int def) {
    return GetPrivateProfileInt(GetSection(), key, def, GetFile());
}

UnicodeString CWIN_IniFileImp::ReadString(const UnicodeString& key, const UnicodeString& def) {
    return GetPrivateProfileString(GetSection(), key, def, GetFile()).SubString(1, kMaxValueLength);
}

void CWIN_IniFileImp::WriteString(const UnicodeString& key, const UnicodeString& value) {
    Check(WritePrivateProfileString(GetSection(), key, value, GetFile()));
}

void CWIN_IniFileImp::Check(bool written) const {
    if (!written) {
        throw Exception(I18N_ValueEvalSect(kSectionBTL, u"kIDS_IniFileWriteError", platform::ShownPath(GetFile())));
    }
}

CWIN_IniFile::CWIN_IniFile(const UnicodeString& file, const UnicodeString& section)
    : AIni(std::make_unique<CWIN_IniFileImp>(file)) {
    setSection(section);
}

bool CWIN_IniFile::CreateNewUnicodeIniFile() {
    if (FileExists()) {
        return false;
    }
    CFileStream(getImp().GetFile(), fmCreate).WriteUnicodeFileType(uftUTF16LE);
    return true;
}

void CWIN_IniFile::DiscardCache() {
    platform::DiscardProfileCache(getImp().GetFile());
}

}  // namespace BTL
