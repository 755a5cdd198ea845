#include "BTL/collections/BTL_STR_StringList.h"

#include <algorithm>

#include "BTL/text/BTL_STR_Delimited.h"
#include "BTL/text/BTL_STR_StringsUpdate.h"
#include "platform/rtl/Encoding.h"

namespace BTL {
namespace {

void ChangeEachLine(TStringList* list, const auto& change) {
    const CStringsUpdate update(list);
    for (int i = 0; i < list->getCount(); ++i) {
        list->setString(i, change(list->getString(i)));
    }
}

}  // namespace

void MStringList::Add(const UnicodeString& text) {
    list_->Add(text);
}

void MStringList::AddStrings(const TStrings* lines) {
    list_->AddStrings(lines);
}

void MStringList::AddStrings(std::span<const UnicodeString> lines) {
    for (const UnicodeString& line : lines) {
        Add(line);
    }
}

void MStringList::SetStrings(std::span<const UnicodeString> lines) {
    list_->Clear();
    AddStrings(lines);
}

void MStringList::AddCommaText(const UnicodeString& commaText) {
    AddStrings(CStringList(commaText).get());
}

void MStringList::Add_VA(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString line = FormatStringV(format, arguments);
    va_end(arguments);
    Add(line);
}

void MStringList::Add_VA(const char16_t* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString line = FormatStringV(format, arguments);
    va_end(arguments);
    Add(line);
}

void MStringList::Set_VA(int index, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString line = FormatStringV(format, arguments);
    va_end(arguments);
    list_->setString(index, line);
}

void MStringList::Set_VA(int index, const char16_t* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString line = FormatStringV(format, arguments);
    va_end(arguments);
    list_->setString(index, line);
}

void MStringList::AppendToLastLine(const UnicodeString& text) {
    const int last = getCount() - 1;
    if (last < 0) {
        Add(text);
    } else {
        list_->setString(last, list_->getString(last) + text);
    }
}

void MStringList::TrimEachLine() {
    ChangeEachLine(list_, [](const UnicodeString& line) { return line.Trim(); });
}

void MStringList::InsertPrefixToEachLine(const UnicodeString& prefix) {
    ChangeEachLine(list_, [&](const UnicodeString& line) { return prefix + line; });
}

void MStringList::AppendSuffixToEachLine(const UnicodeString& suffix) {
    ChangeEachLine(list_, [&](const UnicodeString& line) { return line + suffix; });
}

void MStringList::DeleteLast() {
    DeleteAllAt(getCount() - 1);
}

void MStringList::DeleteAllAt(int index) {
    while (getCount() > std::max(index, 0)) {
        list_->Delete(getCount() - 1);
    }
}

void MStringList::DeleteAt(int index, int count) {
    for (; count > 0 && index < getCount(); --count) {
        list_->Delete(index);
    }
}

void MStringList::RemoveFirst(const UnicodeString& text) {
    if (const int index = IndexOf(text); index >= 0) {
        list_->Delete(index);
    }
}

void MStringList::RemoveAll(const UnicodeString& text) {
    const CStringsUpdate update(list_);
    for (int index = IndexOf(text); index >= 0; index = IndexOf(text)) {
        list_->Delete(index);
    }
}

int MStringList::IndexOf(const UnicodeString& text) const {
    return list_->IndexOf(text);
}

bool MStringList::ContainsAll(const TStrings* lines) const {
    return std::ranges::all_of(lines->ToStringArray(), [&](const UnicodeString& line) { return IndexOf(line) >= 0; });
}

bool MStringList::ContainsAll(const UnicodeString& commaText) const {
    return ContainsAll(CStringList(commaText).get());
}

bool MStringList::Equals(const MStringList& other) const {
    return Equals(other.list_);
}

bool MStringList::Equals(const TStrings* other) const {
    return list_->Equals(other);
}

UnicodeString MStringList::GetKeyOf(int index) const {
    return list_->getName(index);
}

UnicodeString MStringList::GetValueOf(int index) const {
    return list_->getValueFromIndex(index);
}

UnicodeString MStringList::GetDelimitedText(const UnicodeString& delimiter) const {
    return BTL::GetDelimitedText(list_, delimiter);
}

UnicodeString MStringList::GetCommaText() const {
    return list_->getCommaText();
}

void MStringList::LoadFromFile(const UnicodeString& file) {
    LoadFromFile(file, TEncoding::getANSI());
}

void MStringList::LoadFromFile(const UnicodeString& file, const TEncoding* encoding) {
    list_->LoadFromFile(file, encoding);
}

void MStringList::Assign(const MStringList& other) {
    list_->Assign(other.list_);
}

CStringList::CStringList(int count) : CStringList() {
    for (int i = 0; i < count; ++i) {
        Add({});
    }
}

CStringList::CStringList(const UnicodeString& text, bool asLines) : CStringList() {
    if (asLines) {
        get()->setText(text);
    } else {
        get()->setCommaText(text);
    }
}

CStringList::CStringList(const CStringList& other) : CStringList() {
    Assign(other);
}

CStringList& CStringList::operator=(const CStringList& other) {
    Assign(other);
    return *this;
}

CSortedStringList::CSortedStringList(TDuplicates duplicates) {
    get()->setSorted(true);
    get()->setDuplicates(duplicates);
}

void CSortedStringList::Add(const UnicodeString& text) {
    if (!Contains(text)) {
        CStringList::Add(text);
    }
}

bool CSortedStringList::Delete(const UnicodeString& text) {
    const int count = getCount();
    RemoveFirst(text);
    return getCount() < count;
}

}  // namespace BTL
