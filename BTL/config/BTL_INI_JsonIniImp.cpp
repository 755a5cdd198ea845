/*
 * Stores settings in a JSON document with three levels: file, section and key. Reads walk down
 * through const lookups that yield null for whatever is missing, while edits use JsonCpp's index
 * operator, which creates members. SetFile and SetSection pick the names that the single-key
 * operations work under, and two flags tell whether a choice is in force. Changes reach the disk
 * only in Save.
 */
#include "BTL/config/BTL_INI_JsonIniImp.h"

#include <sstream>

#include <json/json.h>

#include "BTL/core/UTL_Assert.h"
#include "BTL/streams/BTL_STRM_StreamUtilities.h"
#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "BTL/text/BTL_STR_StringsUpdate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"

namespace BTL {
namespace {

// A document that was edited by hand may hold anything where an object belongs.

bool Has(const Json::Value& parent, const UnicodeString& name) {
    // JsonCpp throws when members are asked of a number, a string or an array, hence the type
    // test.
    return parent.isObject() && parent.isMember(ToUtf8(name));
}

// The const parameter matters: it selects the index operator that returns null for a missing name
// instead of adding it.
const Json::Value& Member(const Json::Value& parent, const UnicodeString& name) {
    return parent.isObject() ? parent[ToUtf8(name)] : Json::Value::nullSingleton();
}

void ListMembers(const Json::Value& parent, TStrings* names) {
    const CStringsUpdate update(names);
    // Replaces the content of the list, whereas CIniStreamImp appends.
    names->Clear();
    if (parent.isObject()) {
        for (const std::string& name : parent.getMemberNames()) {
            names->Add(FromUtf8(name));
        }
    }
}

template <class T>
T ValueOr(const Json::Value& value, T def) {
    return value.isNull() ? def : value.as<T>();
}

/// Returns what is wrong with the text, if anything.
std::string Parse(const AnsiString& text, Json::Value& document) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::istringstream in(std::string(text.view()));
    std::string errors;
    try {
        if (!Json::parseFromStream(builder, in, &document, &errors)) {
            return errors;
        }
    } catch (const Json::Exception& tooDeep) {
        // JsonCpp reports too deep nesting by an exception instead of a false result; both become
        // an error text here.
        return tooDeep.what();
    }
    // Only an object or null can take file members later, so an array or a plain value is refused.
    return document.isObject() || document.isNull() ? "" : "The document is not an object.";
}

}  // namespace

CJsonIniImp::CJsonIniImp(const UnicodeString& jsonFile)
    : jsonFile_(jsonFile), document_(std::make_unique<Json::Value>()) {}

CJsonIniImp::~CJsonIniImp() = default;

// Tells about the document in memory, not the disk. SetFile alone makes it true, since it adds a
// member.
bool CJsonIniImp::Exists() const {
    return !document_->isNull();
}

void CJsonIniImp::Load() {
    if (!::FileExists(jsonFile_)) {
        return;
    }
    // Parsed apart from document_, so a faulty file leaves the current settings as they were.
    Json::Value loaded;
    if (const std::string errors = Parse(LoadStringFromFile(jsonFile_), loaded); !errors.empty()) {
        throw Exception(u"Parse-Error in JSON-File: \"" + platform::ShownPath(jsonFile_) + u"\"\nError:\n" +
                        FromUtf8(errors));
    }
    document_->swap(loaded);
    // The new document may lack the chosen members, so both choices are made again, the file
    // first. Without the test, a member with an empty name would be added.
    if (hasFile_) {
        SetFile(GetFile());
        SetSection(GetSection());
    }
}

void CJsonIniImp::Save() {
    Json::StreamWriterBuilder builder;
    builder["commentStyle"] = "None";
    builder["indentation"] = "\t";
    builder["emitUTF8"] = true;
    if (!platform::ReplaceFileContent(jsonFile_, AnsiString(Json::writeString(builder, *document_) + '\n'))) {
        // Fetched before the message is built, since other calls could change the last error.
        const UnicodeString reason = SysErrorMessage(GetLastError());
        throw EFCreateError(u"Cannot create file \"" + platform::ShownPath(jsonFile_) + u"\". " + reason);
    }
}

void CJsonIniImp::SetFile(const UnicodeString& file) {
    AIniImp::SetFile(file);
    hasFile_ = true;
    // A section name chosen earlier carries over to the new file.
    hasSection_ = !GetSection().IsEmpty();
    EditFileMember();
}

void CJsonIniImp::SetSection(const UnicodeString& section) {
    AIniImp::SetSection(section);
    hasSection_ = UTL::Verify(hasFile_, "BTL_INI_JsonIniImp", 82) && !section.IsEmpty();
    // A file member that holds, say, a number is left alone, and reads below it give defaults.
    if (hasSection_ && (FileMember().isObject() || FileMember().isNull())) {
        // Indexing alone adds the section with a null value, so it exists before its first key.
        EditFileMember()[ToUtf8(section)];
    }
}

// After SetFile("a") the document is {"a":null} and this is false; after SetSection("b") it is
// {"a":{"b":null}} and this is true.
bool CJsonIniImp::FileExists() {
    return !FileMember().isNull();
}

bool CJsonIniImp::SectionExists(const UnicodeString& section) {
    return Has(FileMember(), section);
}

bool CJsonIniImp::KeyExists(const UnicodeString& section, const UnicodeString& key) {
    return Has(Member(FileMember(), section), key);
}

void CJsonIniImp::ReadSections(TStrings* sections) {
    ListMembers(FileMember(), sections);
}

void CJsonIniImp::ReadKeys(const UnicodeString& section, TStrings* keys) {
    ListMembers(Member(FileMember(), section), keys);
}

void CJsonIniImp::Clear() {
    if (FileExists()) {
        EditFileMember() = Json::objectValue;
    }
    // The name stays in the base, but writes are dropped until SetSection or SetFile puts a
    // section in force again.
    hasSection_ = false;
}

void CJsonIniImp::EraseSection(const UnicodeString& section) {
    if (SectionExists(section)) {
        // Removes the member itself. No pointer to it is kept, so a later write to the section
        // creates it anew.
        EditFileMember().removeMember(ToUtf8(section));
    }
}

void CJsonIniImp::DeleteKey(const UnicodeString& key) {
    // The test also keeps the index operator below from creating the section.
    if (KeyExists2(key)) {
        EditFileMember()[ToUtf8(GetSection())].removeMember(ToUtf8(key));
    }
}

bool CJsonIniImp::ReadBool(const UnicodeString& key, bool def) {
    return ValueOr(KeyMember(key), def);
}

int CJsonIniImp::ReadInteger(const UnicodeString& key, int def) {
    return ValueOr(KeyMember(key), def);
}

std::int64_t CJsonIniImp::ReadInt64(const UnicodeString& key, std::int64_t def) {
    // The type is named because as() is specialised for JsonCpp's own 64-bit type.
    return ValueOr<Json::Int64>(KeyMember(key), def);
}

double CJsonIniImp::ReadFloat(const UnicodeString& key, double def) {
    return ValueOr(KeyMember(key), def);
}

UnicodeString CJsonIniImp::ReadString(const UnicodeString& key, const UnicodeString& def) {
    const Json::Value& value = KeyMember(key);
    // A number or boolean gives the default here; ReadAsText is what turns those into text.
    return value.isString() ? FromUtf8(value.asString()) : def;
}

UnicodeString CJsonIniImp::ReadAsText(const UnicodeString& key) {
    const Json::Value& value = KeyMember(key);
    // Keeps 1.5 from being listed as "1,5" under a locale with a decimal comma.
    const CSetDecimalSeparator point('.');
    switch (value.type()) {
        // Gives "1" or "0", the form in which an INI text stores booleans.
        case Json::booleanValue: return IntToStr(value.asBool());
        case Json::intValue: return IntToStr(value.asInt64());
        case Json::uintValue: return UIntToStr(value.asUInt64());
        case Json::realValue: return FloatToStr(value.asDouble());
        default: return ReadString(key, {});
    }
}

void CJsonIniImp::WriteBool(const UnicodeString& key, bool value) {
    Put(key, value);
}

void CJsonIniImp::WriteInteger(const UnicodeString& key, int value) {
    Put(key, value);
}

void CJsonIniImp::WriteInt64(const UnicodeString& key, std::int64_t value) {
    Put(key, Json::Int64{value});
}

void CJsonIniImp::WriteFloat(const UnicodeString& key, double value) {
    Put(key, value);
}

void CJsonIniImp::WriteString(const UnicodeString& key, const UnicodeString& value) {
    Put(key, ToUtf8(value));
}

const Json::Value& CJsonIniImp::FileMember() const {
    return hasFile_ ? Member(*document_, GetFile()) : Json::Value::nullSingleton();
}

const Json::Value& CJsonIniImp::KeyMember(const UnicodeString& key) const {
    return hasSection_ ? Member(Member(FileMember(), GetSection()), key) : Json::Value::nullSingleton();
}

// Adds a null member when the file has none, so callers that must not create one test first.
Json::Value& CJsonIniImp::EditFileMember() {
    return (*document_)[ToUtf8(GetFile())];
}

void CJsonIniImp::Put(const UnicodeString& key, const Json::Value& value) {
    if (hasSection_) {
        // Missing levels are created on the way: file "app", section "Main", key "n" and value 5
        // give {"app":{"Main":{"n":5}}}.
        EditFileMember()[ToUtf8(GetSection())][ToUtf8(key)] = value;
    }
}

}  // namespace BTL
