#pragma once

#include <cstdint>

#include "platform/rtl/Lists.h"

// Lines that carry a record id in their object. A line without one has the id 0.

namespace BTL {

/// Both make the list the owner of its objects.
void AddStringIdPair(TStringList* list, const UnicodeString& text, std::int64_t id);
void SetIdAt(TStringList* list, int index, std::int64_t id);

/// 0 for a negative index, as a list box gives it when nothing is chosen.
std::int64_t GetIdAt(const TStrings* list, int index);

class TStringIdPairList : public TStringList {
public:
    TStringIdPairList() { setOwnsObjects(true); }

    void AddStringIdPair(const UnicodeString& text, std::int64_t id) { BTL::AddStringIdPair(this, text, id); }
    std::int64_t getId(int index) const { return GetIdAt(this, index); }
    void setId(int index, std::int64_t id) { SetIdAt(this, index, id); }
};

}  // namespace BTL
