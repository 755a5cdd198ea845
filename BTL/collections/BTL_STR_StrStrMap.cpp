#include "BTL/collections/BTL_STR_StrStrMap.h"

#include <algorithm>

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/text/BTL_STR_Substrings.h"

namespace BTL {

void CStrStrMap::SetValues(const TStrings* keys, const TStrings* values) {
    UTL::Verify(keys->getCount() == values->getCount(), "BTL_STR_StrStrMap", 50);
    for (int i = 0; i < keys->getCount(); ++i) {
        Add(keys->getString(i), values->getString(i));
    }
}

void CStrStrMap::SetValues(const UnicodeString& keys, const UnicodeString& values) {
    SetValues(CStringList(keys).get(), CStringList(values).get());
}

UnicodeString CStrStrMap::GetValue(const UnicodeString& key) const {
    UnicodeString value;
    GetValue(key, value);
    return value;
}

bool CStrStrMap::GetValue(const UnicodeString& key, UnicodeString& value) const {
    const auto entry = find(key);
    if (entry != end()) {
        value = entry->second;
    }
    return entry != end();
}

UnicodeString CStrStrMap::Get1stKey(const UnicodeString& value) const {
    UnicodeString key;
    Get1stKey(value, key);
    return key;
}

bool CStrStrMap::Get1stKey(const UnicodeString& value, UnicodeString& key) const {
    const auto entry = std::ranges::find(*this, value, &value_type::second);
    if (entry != end()) {
        key = entry->first;
    }
    return entry != end();
}

void CStrStrMap::GetKeys(TStrings* lines) const {
    lines->Clear();
    for (const auto& [key, value] : *this) {
        lines->Add(key);
    }
}

void CStrStrMap::GetValues(TStrings* lines) const {
    lines->Clear();
    for (const auto& [key, value] : *this) {
        lines->Add(value);
    }
}

UnicodeString CStrStrMap::getDebugInfo() const {
    UnicodeString text;
    for (const auto& [key, value] : *this) {
        AddString(text, u" [" + key + u"]='" + value + u"' ", u" ");
    }
    return text;
}

void CStrStrMapEx::SetValues(const TStrings* keys, const TStrings* values) {
    CStrStrMap::SetValues(keys, values);
    keyOrder_ = keys->ToStringArray();
}

void CStrStrMapEx::SetValues(const UnicodeString& keys, const UnicodeString& values) {
    SetValues(CStringList(keys).get(), CStringList(values).get());
}

void CStrStrMapEx::Add(const UnicodeString& key, const UnicodeString& value) {
    CStrStrMap::Add(key, value);
    keyOrder_.push_back(key);
}

void CStrStrMapEx::Clear() {
    clear();
    keyOrder_.clear();
}

}  // namespace BTL
