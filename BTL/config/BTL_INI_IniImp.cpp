#include "BTL/config/BTL_INI_IniImp.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/collections/BTL_STR_StringPairs.h"
#include "BTL/config/BTL_INI_ValueForms.h"
#include "BTL/system/BTL_PathsUtilities.h"
#include "BTL/text/BTL_STR_Binary.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

CStringPairs PairsOf(const TStrings* lines) {
    CStringPairs pairs;
    pairs.Add(lines);
    return pairs;
}

}  // namespace

AIniImp::AIniImp(const UnicodeString& file, std::int64_t userId) : userId_(userId) {
    AIniImp::SetFile(file);
}

void AIniImp::SetFile(const UnicodeString& file) {
    file_ = file;
    path_ = BTL::ExtractFilePath(file_);
    name_ = ::ExtractFileName(file_);
}

bool AIniImp::SectionExists(const UnicodeString& section) {
    CStringList keys;
    ReadKeys(section, keys);
    return keys.getCount() > 0;
}

bool AIniImp::KeyExists(const UnicodeString& section, const UnicodeString& key) {
    CStringList keys;
    ReadKeys(section, keys);
    return keys.IndexOf(key) >= 0;
}

void AIniImp::ReadValues(const UnicodeString& section, TStrings* values) {
    ReadSectionValues2(section, CStringList(), values);
}

void AIniImp::ReadSectionValues(const UnicodeString& section, TStrings* lines) {
    CStringList keys;
    CStringList values;
    ReadSectionValues2(section, keys, values);
    lines->Clear();
    for (int i = 0; i < keys.getCount(); ++i) {
        lines->Add(keys[i] + u'=' + values[i]);
    }
}

void AIniImp::ReadSectionValues2(const UnicodeString& section, TStrings* keys, TStrings* values) {
    const CIniImpSection current(this, section);
    keys->Clear();
    values->Clear();
    ReadKeys(GetSection(), keys);
    for (const UnicodeString& key : keys->ToStringArray()) {
        values->Add(ReadAsText(key));
    }
}

void AIniImp::WriteMissingSectionValues(const UnicodeString& section, const TStrings* lines) {
    const CIniImpSection current(this, section);
    CSortedStringList present;
    ReadKeys(GetSection(), present);
    for (const auto& [key, value] : PairsOf(lines)) {
        if (!present.Contains(key)) {
            WriteString(key, value);
        }
    }
}

void AIniImp::WriteSectionValues(const UnicodeString& section, const TStrings* lines) {
    const CIniImpSection current(this, section);
    for (const auto& [key, value] : PairsOf(lines)) {
        WriteString(key, value);
    }
}

void AIniImp::Clear() {
    CStringList sections;
    ReadSections(sections);
    for (const UnicodeString& section : sections->ToStringArray()) {
        EraseSection(section);
    }
}

bool AIniImp::ReadBool(const UnicodeString& key, bool def) {
    return StrToIntDef(ReadString(key, {}), def) != 0;
}

void AIniImp::WriteBool(const UnicodeString& key, bool value) {
    WriteString(key, value ? u"1" : u"0");
}

char AIniImp::ReadChar(const UnicodeString& key, char def) {
    return static_cast<char>(ReadWChar(key, static_cast<unsigned char>(def)));
}

void AIniImp::WriteChar(const UnicodeString& key, char value) {
    WriteWChar(key, static_cast<unsigned char>(value));
}

char16_t AIniImp::ReadWChar(const UnicodeString& key, char16_t def) {
    return *ReadString(key, UnicodeString(def)).c_str();
}

void AIniImp::WriteWChar(const UnicodeString& key, char16_t value) {
    WriteString(key, value != 0 ? UnicodeString(value) : UnicodeString());
}

int AIniImp::ReadInteger(const UnicodeString& key, int def) {
    return StrToIntDef(ReadString(key, {}), def);
}

void AIniImp::WriteInteger(const UnicodeString& key, int value) {
    WriteString(key, IntToStr(value));
}

std::int64_t AIniImp::ReadInt64(const UnicodeString& key, std::int64_t def) {
    return ::StrToInt64Def(ReadString(key, {}), def);
}

void AIniImp::WriteInt64(const UnicodeString& key, std::int64_t value) {
    WriteString(key, IntToStr(value));
}

double AIniImp::ReadFloat(const UnicodeString& key, double def) {
    const UnicodeString text = ReadString(key, {});
    return Private::LimitOf<double>(text).value_or(ToDoubleDef(text, def));
}

void AIniImp::WriteFloat(const UnicodeString& key, double value) {
    WriteString(key, FloatToStr(value));
}

UnicodeString AIniImp::ReadUTF8String(const UnicodeString& key, const UnicodeString& def) {
    return Private::FromStoredUtf8(ReadString(Private::ToStoredUtf8(key), Private::ToStoredUtf8(def)));
}

void AIniImp::WriteUTF8String(const UnicodeString& key, const UnicodeString& value) {
    WriteString(Private::ToStoredUtf8(key), Private::ToStoredUtf8(value));
}

AnsiString AIniImp::ReadBinaryData(const UnicodeString& key) {
    return HexToBinaryData(ReadString(key, {}));
}

int AIniImp::ReadBinaryData(const UnicodeString& key, void* buffer, int size) {
    const UnicodeString text = ReadString(key, {});
    if (buffer) {
        HexToBinaryData(text, buffer, size);
    }
    return text.Length() / 2;
}

void AIniImp::WriteBinaryData(const UnicodeString& key, const void* data, int size) {
    WriteString(key, BinaryDataToHexW(data, size));
}

}  // namespace BTL
