#include "BTL/config/BTL_INI_Ini.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/collections/BTL_STR_StringPairs.h"
#include "BTL/config/BTL_INI_ValueForms.h"
#include "BTL/core/BTL_Crypt.h"
#include "BTL/core/BTL_DateTimeUtilities.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/core/UTL_Flags.h"
#include "BTL/core/UTL_SV_DoubleVector.h"
#include "BTL/core/UTL_SV_Int64Vector.h"
#include "BTL/core/UTL_SV_IntVector.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/text/BTL_STR_Binary.h"
#include "BTL/text/BTL_STR_Escapes.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "BTL/text/BTL_STR_StringsUpdate.h"
#include "platform/win/Paths.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_INI_Ini";

UnicodeString KeyOf(int id) {
    return FormatInt(UnicodeString(Private::kIdKeyFormat), id);
}

CStringList SectionsOf(const AIni* ini) {
    CStringList sections;
    ini->ReadSections(sections);
    return sections;
}

CStringList LinesOf(const AIni* ini, const UnicodeString& section, const UnicodeString& fallbackSection) {
    CStringList lines;
    ini->ReadSectionValues(section.IsEmpty() ? fallbackSection : section, lines.get());
    return lines;
}

}  // namespace

void AIni::Init(const UnicodeString& section, const UnicodeString& name, const UnicodeString& path) {
    setSection(section);
    setFile(path + name);
}

bool AIni::ShowReadOnlyWarinig() const {
    const bool readOnly = FileReadOnly();
    if (readOnly) {
        Ci18nRep::MessageBox1_VASect(kSectionBTL, u"IDS_IniFileReadOnlyWarning", MB_ICONWARNING,
                                     platform::ShownPath(getFile()).c_str());
    }
    return readOnly;
}

void AIni::Load() {
    imp_->Load();
    DoLoad();
}

void AIni::LoadAnsi() {
    imp_->LoadAnsi();
    DoLoad();
}

void AIni::Save() {
    DoSave();
    imp_->Save();
}

void AIni::ReadKeys(const UnicodeString& section, TStrings* keys) const {
    const CStringsUpdate update(keys);
    imp_->ReadKeys(section, keys);
}

void AIni::ReadValues(const UnicodeString& section, TStrings* values) const {
    const CStringsUpdate update(values);
    imp_->ReadValues(section, values);
}

void AIni::ReadSectionValues(const UnicodeString& section, TStrings* lines) const {
    const CStringsUpdate update(lines);
    imp_->ReadSectionValues(section, lines);
}

void AIni::ReadSectionValues(const UnicodeString& section, TStrings* keys, TStrings* values) const {
    const CStringsUpdate keysUpdate(keys);
    const CStringsUpdate valuesUpdate(values);
    imp_->ReadSectionValues2(section, keys, values);
    UTL::Verify(keys->getCount() == values->getCount(), kUnit, 233);
}

void AIni::ReadSectionValues(const UnicodeString& section, CStringPairs& pairs) const {
    CStringList keys;
    CStringList values;
    imp_->ReadSectionValues2(section, keys, values);
    UTL::Verify(keys.getCount() == values.getCount(), kUnit, 244);
    pairs.clear();
    pairs.Add(keys.get(), values.get());
}

void AIni::WriteMissingSectionValues(const UnicodeString& section, const TStrings* lines) {
    imp_->WriteMissingSectionValues(section, lines);
}

void AIni::WriteMissingSectionValues(const UnicodeString& section, const AIni* other,
                                     const UnicodeString& otherSection) {
    WriteMissingSectionValues(section, LinesOf(other, otherSection, section).get());
}

void AIni::WriteSectionValues(const UnicodeString& section, const TStrings* lines) {
    imp_->WriteSectionValues(section, lines);
}

void AIni::WriteSectionValues(const UnicodeString& section, const CStringPairs& pairs) {
    CStringList lines;
    pairs.GetPairs(lines);
    WriteSectionValues(section, lines.get());
}

void AIni::WriteSectionValues(const UnicodeString& section, const AIni* other, const UnicodeString& otherSection) {
    WriteSectionValues(section, LinesOf(other, otherSection, section).get());
}

void AIni::SetSectionValues(const UnicodeString& section, const TStrings* lines) {
    EraseSection(section);
    WriteSectionValues(section, lines);
}

void AIni::SetSectionValues(const UnicodeString& section, const CStringPairs& pairs) {
    EraseSection(section);
    WriteSectionValues(section, pairs);
}

void AIni::SetSectionValues(const UnicodeString& section, const AIni* other, const UnicodeString& otherSection) {
    SetSectionValues(section, LinesOf(other, otherSection, section).get());
}

void AIni::WriteMissingValues(const AIni* other) {
    for (const UnicodeString& section : SectionsOf(other)->ToStringArray()) {
        WriteMissingSectionValues(section, other);
    }
}

void AIni::WriteValues(const AIni* other) {
    for (const UnicodeString& section : SectionsOf(other)->ToStringArray()) {
        WriteSectionValues(section, other);
    }
}

void AIni::SetValues(const AIni* other) {
    if (other != this) {
        Clear();
        WriteValues(other);
    }
}

bool AIni::ReadBool(const CIniText& key, const CIniText& trueWord, const CIniText& falseWord, bool def) const {
    return Private::WordToBool(ReadString(key), trueWord, falseWord, def);
}

void AIni::WriteBool(const CIniText& key, bool value, const CIniText& trueWord, const CIniText& falseWord) {
    WriteString(key, value ? trueWord : falseWord);
}

int AIni::ReadHex(const CIniText& key, int def) const {
    HexToInt(ReadString(key, u"0"), def);
    return def;
}

double AIni::ReadFloat(const CIniText& key, double def) const {
    const CSetDecimalSeparator point('.');
    return imp_->ReadFloat(key, def);
}

void AIni::WriteFloat(const CIniText& key, double value) {
    const CSetDecimalSeparator point('.');
    imp_->WriteFloat(key, value);
}

TDateTime AIni::ReadSqlDateTime(const CIniText& key) const {
    const UnicodeString text = ReadString(key);
    return text.IsEmpty() ? TDateTime() : BTL::StrToDateTime(u"yyyy-mm-dd hh:nn:ss.ccc", text);
}

UnicodeString AIni::ReadStringEx(const CIniText& key, const CIniText& def) const {
    return Private::WithoutBrackets(ReadString(key, def));
}

void AIni::WriteStringEx(const CIniText& key, const CIniText& value) {
    WriteString(key, Private::Bracketed(value));
}

UnicodeString AIni::ReadEscSeqString(const CIniText& key, const CIniText& def) const {
    return ApplyEscapeSequences(ReadString(key, def));
}

void AIni::WriteEscSeqString(const CIniText& key, const CIniText& value) {
    WriteString(key, InsertEscapeSequences(value));
}

UnicodeString AIni::ReadCryptString(const CIniText& key, const CIniText& def) const {
    const UnicodeString text = ReadString(key);
    return text.IsEmpty() ? UnicodeString(def) : Decrypt(text);
}

void AIni::WriteCryptString(const CIniText& key, const CIniText& value) {
    WriteString(key, Encrypt(value));
}

UnicodeString AIni::ReadIDString(int id, const CIniText& def) const {
    return ReadEscSeqString(KeyOf(id), def);
}

UnicodeString AIni::ReadString_V(const CIniText& key, std::va_list arguments) const {
    return FormatStringV(ReadEscSeqString(key).c_str(), arguments);
}

UnicodeString AIni::ReadString_VA(UnicodeString key, ...) const {
    std::va_list arguments;
    va_start(arguments, key);
    UnicodeString text = ReadString_V(key, arguments);
    va_end(arguments);
    return text;
}

UnicodeString AIni::ReadIDString_V(int id, std::va_list arguments) const {
    return ReadString_V(KeyOf(id), arguments);
}

UnicodeString AIni::ReadIDString_VA(int id, ...) const {
    std::va_list arguments;
    va_start(arguments, id);
    UnicodeString text = ReadIDString_V(id, arguments);
    va_end(arguments);
    return text;
}

void AIni::ReadStrings(const CIniText& key, TStrings* lines) const {
    lines->setCommaText(ReadCommaText(key));
}

void AIni::WriteStrings(const CIniText& key, const TStrings* lines) {
    WriteCommaText(key, lines->getCommaText());
}

void AIni::ReadFlags(const CIniText& key, UTL::CFlags& flags) const {
    flags.setCommaText(ReadCommaText(key));
}

void AIni::WriteFlags(const CIniText& key, const UTL::CFlags& flags) {
    WriteCommaText(key, flags.getCommaText());
}

void AIni::ReadBools(const CIniText& key, bool* values, int count, bool def) const {
    UTL::CIntVector numbers;
    ReadInts(key, numbers);
    for (int i = 0; i < count; ++i) {
        values[i] = numbers.AtOrDef(i, def) != 0;
    }
}

void AIni::WriteBools(const CIniText& key, const bool* values, int count) {
    UTL::CIntVector numbers;
    for (int i = 0; i < count; ++i) {
        numbers.Add(values[i]);
    }
    WriteInts(key, numbers);
}

void AIni::ReadInts(const CIniText& key, UTL::CIntVector& values) const {
    values.setCommaText(ReadCommaText(key));
}

void AIni::ReadInts(const CIniText& key, UTL::CInt64Vector& values) const {
    values.setCommaText(ReadCommaText(key));
}

void AIni::WriteInts(const CIniText& key, const UTL::CIntVector& values) {
    WriteCommaText(key, values.getCommaText());
}

void AIni::WriteInts(const CIniText& key, const UTL::CInt64Vector& values) {
    WriteCommaText(key, values.getCommaText());
}

void AIni::ReadDoubles(const CIniText& key, UTL::CDoubleVector& values) const {
    values.setCommaText(ReadCommaText(key));
}

void AIni::WriteDoubles(const CIniText& key, const UTL::CDoubleVector& values) {
    WriteCommaText(key, values.getCommaText());
}

AnsiString AIni::ReadData(const CIniText& key, const AnsiString& def) const {
    // A Unicode file may also hold a byte as the character of that code, which the code page does not always have.
    AnsiString stored;
    for (const char16_t c : ReadStringEx(key, def)) {
        stored += c <= UINT8_MAX ? static_cast<char>(c) : AnsiString(UnicodeString(c))[1];
    }
    return StringToBinaryData(stored);
}

void AIni::WriteData(const CIniText& key, const AnsiString& data) {
    // As characters of the code page, every byte survives a file in any encoding.
    WriteStringEx(key, BinaryDataToStringA(data));
}

}  // namespace BTL
