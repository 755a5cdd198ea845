#pragma once

#include <map>
#include <vector>

#include "platform/rtl/Strings.h"

class TStrings;

namespace BTL {

/// Case-sensitive, and ordered by code unit.
class CStrStrMap : public std::map<UnicodeString, UnicodeString> {
public:
    CStrStrMap() = default;
    CStrStrMap(const TStrings* keys, const TStrings* values) { SetValues(keys, values); }
    CStrStrMap(const UnicodeString& keys, const UnicodeString& values) { SetValues(keys, values); }

    /// Adds or overwrites the entries of two parallel lists or comma texts. Unequal counts are an assertion.
    void SetValues(const TStrings* keys, const TStrings* values);
    void SetValues(const UnicodeString& keys, const UnicodeString& values);
    void Add(const UnicodeString& key, const UnicodeString& value) { insert_or_assign(key, value); }
    bool Remove(const UnicodeString& key) { return erase(key) > 0; }

    bool Contains(const UnicodeString& key) const { return contains(key); }
    /// For what is absent: the empty text, or false with the output unchanged.
    UnicodeString GetValue(const UnicodeString& key) const;
    bool GetValue(const UnicodeString& key, UnicodeString& value) const;
    UnicodeString Get1stKey(const UnicodeString& value) const;
    bool Get1stKey(const UnicodeString& value, UnicodeString& key) const;

    void GetKeys(TStrings* lines) const;
    void GetValues(TStrings* lines) const;
    UnicodeString getDebugInfo() const;
};

/// Also records the keys in the order in which they were given, repeats included.
class CStrStrMapEx : public CStrStrMap {
public:
    CStrStrMapEx() = default;
    CStrStrMapEx(const TStrings* keys, const TStrings* values) { SetValues(keys, values); }
    CStrStrMapEx(const UnicodeString& keys, const UnicodeString& values) { SetValues(keys, values); }

    /// The recorded order starts anew with these keys.
    void SetValues(const TStrings* keys, const TStrings* values);
    void SetValues(const UnicodeString& keys, const UnicodeString& values);
    void Add(const UnicodeString& key, const UnicodeString& value);
    void Clear();

    const std::vector<UnicodeString>& getKeyOrder() const { return keyOrder_; }

private:
    std::vector<UnicodeString> keyOrder_;
};

}  // namespace BTL
