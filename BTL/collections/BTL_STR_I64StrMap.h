#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/rtl/Strings.h"

class TStringList;
class TStrings;

namespace BTL {

/// Texts by record id, in the order of the ids.
class CI64StrMap {
public:
    CI64StrMap() = default;
    CI64StrMap(const CI64StrMap& other) : texts_(other.texts_) {}
    /// Null stands for an empty map.
    explicit CI64StrMap(const CI64StrMap* other) { *this = other; }
    CI64StrMap& operator=(const CI64StrMap& other);
    CI64StrMap& operator=(const CI64StrMap* other);

    void Clear();
    /// Adds or overwrites.
    void Add(std::int64_t id, const UnicodeString& text);
    /// Returns the number of entries removed.
    int Erase(std::int64_t id);
    void Delete(const UnicodeString& text);

    bool IsEmpty() const { return texts_.empty(); }
    int GetCount() const { return static_cast<int>(texts_.size()); }
    bool Contains(std::int64_t id) const { return texts_.contains(id); }
    /// Both give the empty text for an absent id, and the operator adds it.
    UnicodeString GetString(std::int64_t id) const;
    const UnicodeString& operator[](std::int64_t id);

    /// Case-sensitive. Of the ids that share a text the largest wins, or else one added since the first lookup.
    bool GetKey(const UnicodeString& text, std::int64_t& id) const;
    /// 0 for a text that is absent.
    std::int64_t Find(const UnicodeString& text) const;

    void AddStringsTo(TStrings* lines) const;
    void GetStrings(TStrings* lines) const;
    void AddStringIdPairsTo(TStringList* list) const;
    void GetStringIdPairs(TStringList* list) const;
    /// Replaces the entries by the list's lines, except those with skipId.
    void SetStringIdPairs(const TStringList* list, std::int64_t skipId);

private:
    std::map<std::int64_t, UnicodeString> texts_;
    /// Built by the first lookup by text, and dropped by a change that would leave it wrong.
    mutable std::optional<std::map<UnicodeString, std::int64_t>> ids_;
};

}  // namespace BTL
