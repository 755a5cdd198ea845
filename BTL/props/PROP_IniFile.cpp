#include "BTL/props/PROP_IniFile.h"

#include "BTL/core/UTL_Assert.h"
#include "BTL/props/PROP_Document.h"
#include "BTL/system/WIN_SYS_Utilities.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Lists.h"
#include "platform/win/Files.h"

namespace PROP {
namespace {

constexpr const char* kUnit = "PROP_IniFile";
constexpr const char16_t* kInfoSection = u"__INFO__";

/// Reading drops the blanks around a value and one pair of quotes, so a value that has either needs a pair to spare.
UnicodeString Protected(const UnicodeString& value) {
    const auto enclosedIn = [&](const char16_t* quote) {
        return value.Length() > 1 && value.StartsWith(quote) && value.EndsWith(quote);
    };
    return value != value.Trim() || enclosedIn(u"\"") || enclosedIn(u"'") ? u'"' + value + u'"' : value;
}

}  // namespace

void AIniFileImp::WriteInfoSection() {
    const bool isNew = !FileExists();
    const UnicodeString now = DateTimeToStr(Now());
    const UnicodeString user = WIN::GetUserNameW();
    const UnicodeString section = getSection();

    setSection(kInfoSection);
    if (isNew) {
        ForceDirectories(getPath());
        WriteString(u"CreationDateTime", now);
        WriteString(u"CreationAuthor..", user);
    }
    WriteString(u"ChangeDate......", now);
    WriteString(u"ChangeAuthor....", user);
    if (isNew) {
        WriteString(u"Translation.....", u"?");
    }
    setSection(section);
}

void AIniFileImp::ReadCurrentSection() {
    TStringList keys;
    ReadKeys(&keys);
    for (const UnicodeString& key : keys.ToStringArray()) {
        ReadKey(key);
    }
}

void CSectionFormatIniFile::Write() {
    WriteInfoSection();
    const CObjects& objects = document_->getObjects();
    for (auto entry = objects.sbegin(); entry != objects.send(); ++entry) {
        CProperties properties;
        entry->second->GetProperties(properties);
        setSection(entry->first);
        DeleteSection();
        for (const CProperty& property : properties) {
            WriteString(property.Name, Protected(property.Value));
        }
    }
    Flush();
}

void CSectionFormatIniFile::Read() {
    TStringList sections;
    ReadSections(&sections);
    for (const UnicodeString& section : sections.ToStringArray()) {
        if (section != kInfoSection) {
            object_ = document_->InsertNewObject(section);
            setSection(section);
            ReadCurrentSection();
        }
    }
}

void CSectionFormatIniFile::ReadKey(const UnicodeString& key) {
    if (UTL::Verify(object_.get(), kUnit, 245)) {
        object_->AddProperty(key, ReadString(key));
    }
}

void CKeyFormatIniFile::Write() {
    WriteInfoSection();
    DeleteSection();
    for (const auto& object : document_->getObjects()) {
        WriteCommaText(object->getName(), object->GetPropString());
    }
    Flush();
}

void CKeyFormatIniFile::Read() {
    DiscardCache();
    ReadCurrentSection();
}

void CKeyFormatIniFile::ReadKey(const UnicodeString& key) {
    document_->InsertNewObject(key)->SetProperties(ReadCommaText(key));
}

}  // namespace PROP
