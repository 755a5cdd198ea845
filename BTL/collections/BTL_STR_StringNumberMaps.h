#pragma once

#include <cstdint>
#include <map>

#include "platform/rtl/Strings.h"

class TStrings;

namespace UTL {
class CInt64Vector;
}

namespace BTL {

/// Numbers by text: case-sensitive, and ordered by code unit.
template <class Number>
class GStringNumberMap {
public:
    GStringNumberMap() = default;

    /// Maps each name to its index; of a name that occurs twice the last counts.
    template <class C>
    GStringNumberMap(const C* const* names, int count) {
        for (int i = 0; i < count; ++i) {
            Add(TBasicString<C>(names[i]), i);
        }
    }

    void Clear() { values_.clear(); }
    void Add(const UnicodeString& text, Number value) { values_[text] = value; }

    bool IsEmpty() const { return values_.empty(); }
    int getCount() const { return static_cast<int>(values_.size()); }
    bool Contains(const UnicodeString& text) const { return values_.contains(text); }

    /// For an absent text: false, with the value unchanged or set to the default.
    bool GetValue(const UnicodeString& text, Number& value) const { return GetValue(text, value, value); }
    bool GetValue(const UnicodeString& text, Number& value, Number def) const {
        const auto entry = values_.find(text);
        value = entry != values_.end() ? entry->second : def;
        return entry != values_.end();
    }

    Number ToValue(const UnicodeString& text, Number def) const {
        GetValue(text, def);
        return def;
    }

protected:
    std::map<UnicodeString, Number> values_;
};

class CStringInt32Map : public GStringNumberMap<std::int32_t> {
public:
    using GStringNumberMap::GStringNumberMap;

    /// Returns the new value. An absent text counts from 0.
    std::int32_t IncValue(const UnicodeString& text, std::int32_t delta) { return values_[text] += delta; }
};

class CStringKeyMap : public GStringNumberMap<std::int64_t> {
public:
    using GStringNumberMap::GStringNumberMap;

    void AddKeysTo(TStrings* lines) const;
    void GetKeys(TStrings* lines) const;
    void AddValuesTo(UTL::CInt64Vector& values) const;
};

}  // namespace BTL
