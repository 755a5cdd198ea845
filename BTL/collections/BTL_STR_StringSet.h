#pragma once

#include <set>

#include "platform/rtl/Strings.h"

class TStrings;

namespace BTL {

/// Case-sensitive, and ordered by code unit.
class CStringSet : public std::set<UnicodeString> {
public:
    CStringSet() = default;
    explicit CStringSet(const UnicodeString& commaText) { AddCommaText(commaText); }

    /// << adds and >> removes. A list may be null.
    CStringSet& operator<<(const UnicodeString& text);
    CStringSet& operator>>(const UnicodeString& text);
    CStringSet& operator<<(const CStringSet& other);
    CStringSet& operator>>(const CStringSet& other);
    CStringSet& operator<<(const TStrings* lines);
    CStringSet& operator>>(const TStrings* lines);

    void Add(const UnicodeString& text) { insert(text); }
    void AddCommaText(const UnicodeString& commaText);
    void Clear() { clear(); }

    bool IsEmpty() const { return empty(); }
    bool Contains(const UnicodeString& text) const { return contains(text); }
    bool ContainsAll(const CStringSet& other) const;
    bool ContainsAll(const TStrings* lines) const;
    bool ContainsAll(const UnicodeString& commaText) const;

    void AddStringsTo(TStrings* lines) const;
    void GetStrings(TStrings* lines) const;
    void SetStrings(const TStrings* lines);

    UnicodeString GetDelimitedText(const UnicodeString& delimiter) const;
    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& commaText);
};

}  // namespace BTL
