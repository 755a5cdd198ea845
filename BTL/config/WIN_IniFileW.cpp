#include "BTL/config/WIN_IniFileW.h"

#include <algorithm>
#include <sstream>

#include "BTL/config/BTL_INI_ValueForms.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/core/UTL_STR_String.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_MessageBox.h"
#include "BTL/system/BTL_SYS_FileUtilities.h"
#include "BTL/system/WIN_Error.h"
#include "BTL/text/BTL_STR_Escapes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"
#include "platform/win/Profile.h"

namespace WIN {
namespace {

using namespace BTL::Private;

constexpr int kMaxValueLength = 32767;
constexpr int kExtensionCheckLine = 84;
constexpr char16_t kTrue[] = u"TRUE";
constexpr char16_t kFalse[] = u"FALSE";

UnicodeString& DefaultPath() {
    static UnicodeString path;
    return path;
}

/// Copies as much of the text as fits in front of the closing NULs.
template <class C>
unsigned CopyText(const UnicodeString& text, C* buffer, unsigned size, unsigned nuls) {
    const unsigned count = std::min<unsigned>(text.Length(), size - std::min(size, nuls));
    if (buffer) {
        C* end = std::copy_n(TBasicString<C>(text).begin(), count, buffer);
        std::fill_n(end, std::min(size, nuls), C{});
    }
    return count;
}

template <class C>
unsigned CopyNames(const std::vector<UnicodeString>& names, C* buffer, unsigned size) {
    UnicodeString list;
    for (const UnicodeString& name : names) {
        list += name + u'\0';
    }
    // A name that is cut has lost its own NUL.
    return CopyText(list, buffer, size, static_cast<unsigned>(list.Length()) < size ? 1 : 2);
}

}  // namespace

void CIniFileW::SetPath(const UnicodeString& folder) {
    DefaultPath() = folder;
}

void CIniFileW::Init(const UnicodeString& section) {
    Init(section, {}, {});
}

void CIniFileW::Init(const UnicodeString& section, const UnicodeString& file) {
    UTL::Verify(file.IsEmpty() || !ExtractFileExt(file).IsEmpty(), "WIN_IniFileW", kExtensionCheckLine);
    Init(section, file, ExtractFilePath(file).IsEmpty() ? DefaultPath() : UnicodeString());
}

void CIniFileW::Init(const UnicodeString& section, const UnicodeString& file, const UnicodeString& folder) {
    SectionName = section;
    IniFileName = file.IsEmpty() ? file : folder + file;
}

bool CIniFileW::FileExists() const {
    return ::FileExists(IniFileName);
}

bool CIniFileW::FileReadOnly() const {
    return BTL::FileReadOnly(IniFileName);
}

bool CIniFileW::ShowReadOnlyWarinig() const {
    const bool readOnly = FileReadOnly();
    if (readOnly) {
        BTL::MessageBox1(
            I18N_ValueEvalSect(BTL::kSectionBTL, u"IDS_IniFileReadOnlyWarning", platform::ShownPath(IniFileName)),
            MB_ICONWARNING);
    }
    return readOnly;
}

std::uint32_t CIniFileW::PrepareWrite() {
    // A missing file has every attribute, and so ends in the error of the change.
    const int attributes = FileGetAttr(IniFileName);
    return !IniFileName.IsEmpty() && (attributes & faReadOnly) ? FileSetAttr(IniFileName, attributes & ~faReadOnly) : 0;
}

bool CIniFileW::Flush() {
    return IniFileName.IsEmpty() || FlushPrivateProfile(IniFileName);
}

void CIniFileW::DiscardCache() {
    platform::DiscardProfileCache(IniFileName);
}

unsigned CIniFileW::GetSections(char16_t* buffer, unsigned size) const {
    return CopyNames(GetPrivateProfileSectionNames(IniFileName), buffer, size);
}

unsigned CIniFileW::GetSections(char* buffer, unsigned size) const {
    return CopyNames(GetPrivateProfileSectionNames(IniFileName), buffer, size);
}

unsigned CIniFileW::GetKeys(char16_t* buffer, unsigned size) const {
    return CopyNames(GetNames(), buffer, size);
}

unsigned CIniFileW::GetKeys(char* buffer, unsigned size) const {
    return CopyNames(GetNames(), buffer, size);
}

std::vector<UnicodeString> CIniFileW::GetNames() const {
    return SectionName.IsEmpty() ? GetPrivateProfileSectionNames(IniFileName)
                                 : GetPrivateProfileKeyNames(SectionName, IniFileName);
}

unsigned CIniFileW::GetString(const UnicodeString& key, char16_t* buffer, unsigned size, const char16_t* def) const {
    return CopyText(GetPrivateProfileString(SectionName, key, def, IniFileName), buffer, size, 1);
}

unsigned CIniFileW::GetString(const AnsiString& key, char* buffer, unsigned size, const char* def) const {
    return CopyText(GetPrivateProfileString(SectionName, key, AnsiString(def), IniFileName), buffer, size, 1);
}

bool CIniFileW::GetString(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const {
    value = GetVclString(key, def);
    return !value.IsEmpty();
}

UnicodeString CIniFileW::GetVclString(const UnicodeString& key, const UnicodeString& def) const {
    return GetPrivateProfileString(SectionName, key, def, IniFileName).SubString(1, kMaxValueLength);
}

UnicodeString CIniFileW::GetUnicodeString(const UnicodeString& key, const char16_t* def) const {
    return GetVclString(key, def);
}

AnsiString CIniFileW::GetAnsiString(const AnsiString& key, const char* def) const {
    return AnsiString(GetVclString(key, AnsiString(def)));
}

UTL::CString CIniFileW::GetSTDString(const AnsiString& key, const char* def) const {
    return GetAnsiString(key, def);
}

bool CIniFileW::WriteString(const UnicodeString& key, const UnicodeString& value) {
    const bool written = WritePrivateProfileString(SectionName, key, value, IniFileName);
    if (!written) {
        ThrowLastError();
    }
    return written;
}

bool CIniFileW::WriteSTDString(const UnicodeString& key, const UTL::CString& value) {
    return WriteString(key, AnsiString(value.c_str()));
}

UnicodeString CIniFileW::GetEscSeqString(const UnicodeString& key, const UnicodeString& def) const {
    return BTL::ApplyEscapeSequences(GetVclString(key, def));
}

bool CIniFileW::WriteEscSeqString(const UnicodeString& key, const UnicodeString& value) {
    return WriteString(key, BTL::InsertEscapeSequences(value));
}

bool CIniFileW::GetCommaText(const UnicodeString& key, UnicodeString& value, const UnicodeString& def) const {
    const bool read = GetString(key, value, def);
    value = WithoutBrackets(value);
    return read;
}

UnicodeString CIniFileW::GetCommaText(const UnicodeString& key, const UnicodeString& def) const {
    return WithoutBrackets(GetVclString(key, def));
}

bool CIniFileW::WriteCommaText(const UnicodeString& key, const UnicodeString& text) {
    return WriteString(key, Bracketed(text));
}

UnicodeString CIniFileW::GetUTF8String(const UnicodeString& key, const UnicodeString& def) const {
    return FromStoredUtf8(GetVclString(ToStoredUtf8(key), ToStoredUtf8(def)));
}

bool CIniFileW::WriteUTF8String(const UnicodeString& key, const UnicodeString& value) {
    return WriteString(ToStoredUtf8(key), ToStoredUtf8(value));
}

bool CIniFileW::GetBool(const UnicodeString& key, bool def) const {
    return GetBool(key, kTrue, kFalse, def);
}

bool CIniFileW::GetBool(const UnicodeString& key, const UnicodeString& trueText, const UnicodeString& falseText,
                        bool def) const {
    return WordToBool(GetVclString(key), trueText, falseText, def);
}

bool CIniFileW::WriteBool(const UnicodeString& key, bool value) {
    return WriteBool(key, value, kTrue, kFalse);
}

bool CIniFileW::WriteBool(const UnicodeString& key, bool value, const UnicodeString& trueText,
                          const UnicodeString& falseText) {
    return WriteString(key, value ? trueText : falseText);
}

int CIniFileW::GetInt(const UnicodeString& key, int def) const {
    return GetPrivateProfileInt(SectionName, key, def, IniFileName);
}

bool CIniFileW::WriteInt(const UnicodeString& key, int value) {
    return WriteInt64(key, value);
}

std::int64_t CIniFileW::GetInt64(const UnicodeString& key, std::int64_t def) const {
    return StrToInt64Def(GetVclString(key), def);
}

bool CIniFileW::WriteInt64(const UnicodeString& key, std::int64_t value) {
    return WriteString(key, IntToStr(value));
}

float CIniFileW::GetFloat(const UnicodeString& key, float def) const {
    const UnicodeString text = GetVclString(key);
    std::istringstream in(ToUtf8(text));
    in.imbue(std::locale::classic());
    float value = 0;
    return in >> value ? value : LimitOf<float>(text).value_or(def);
}

bool CIniFileW::WriteFloat(const UnicodeString& key, float value) {
    return WriteString(key, FormatString(u"%g", value));
}

bool CIniFileW::DeleteKey(const UnicodeString& key) {
    return DeletePrivateProfileKey(SectionName, key, IniFileName);
}

bool CIniFileW::DeleteSection() {
    return DeletePrivateProfileSection(SectionName, IniFileName);
}

}  // namespace WIN
