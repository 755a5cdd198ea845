#include "BTL/collections/BTL_STR_StringSet.h"

#include <algorithm>

#include "BTL/collections/BTL_STR_StringList.h"

namespace BTL {
namespace {

CStringSet SetOf(const TStrings* lines) {
    CStringSet set;
    return set << lines;
}

CStringList ListOf(const CStringSet& set) {
    CStringList list;
    set.AddStringsTo(list);
    return list;
}

}  // namespace

CStringSet& CStringSet::operator<<(const UnicodeString& text) {
    insert(text);
    return *this;
}

CStringSet& CStringSet::operator>>(const UnicodeString& text) {
    erase(text);
    return *this;
}

CStringSet& CStringSet::operator<<(const CStringSet& other) {
    for (const UnicodeString& text : other) {
        insert(text);
    }
    return *this;
}

CStringSet& CStringSet::operator>>(const CStringSet& other) {
    if (&other == this) {
        clear();
    }
    for (const UnicodeString& text : other) {
        erase(text);
    }
    return *this;
}

CStringSet& CStringSet::operator<<(const TStrings* lines) {
    for (int i = 0; lines && i < lines->getCount(); ++i) {
        insert(lines->getString(i));
    }
    return *this;
}

CStringSet& CStringSet::operator>>(const TStrings* lines) {
    return *this >> SetOf(lines);
}

void CStringSet::AddCommaText(const UnicodeString& commaText) {
    *this << CStringList(commaText).get();
}

bool CStringSet::ContainsAll(const CStringSet& other) const {
    return std::ranges::includes(*this, other);
}

bool CStringSet::ContainsAll(const TStrings* lines) const {
    return ContainsAll(SetOf(lines));
}

bool CStringSet::ContainsAll(const UnicodeString& commaText) const {
    return ContainsAll(CStringSet(commaText));
}

void CStringSet::AddStringsTo(TStrings* lines) const {
    for (const UnicodeString& text : *this) {
        lines->Add(text);
    }
}

void CStringSet::GetStrings(TStrings* lines) const {
    lines->Clear();
    AddStringsTo(lines);
}

void CStringSet::SetStrings(const TStrings* lines) {
    *this = SetOf(lines);
}

UnicodeString CStringSet::GetDelimitedText(const UnicodeString& delimiter) const {
    return ListOf(*this).GetDelimitedText(delimiter);
}

UnicodeString CStringSet::getCommaText() const {
    return ListOf(*this).GetCommaText();
}

void CStringSet::setCommaText(const UnicodeString& commaText) {
    *this = CStringSet(commaText);
}

}  // namespace BTL
