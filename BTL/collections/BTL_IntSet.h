#pragma once

#include <cstdint>
#include <set>

#include "platform/rtl/Strings.h"

namespace BTL {

template <class Number>
class GIntSet : public std::set<Number> {
public:
    using std::set<Number>::set;
    GIntSet(const Number* values, int count) : std::set<Number>(values, values + (count > 0 ? count : 0)) {}

    bool Contains(Number value) const { return this->contains(value); }
    /// The first gap from start on, or else the number after the largest, even when that lies below start. An empty
    /// set gives start. Raises ERangeError when the type has no further number.
    Number NextFreeValue(Number start) const;
    /// The numbers with commas between them, and nothing else.
    void SaveToFile(const UnicodeString& file) const;
};

using CIntSet = GIntSet<std::int32_t>;
using CInt64Set = GIntSet<std::int64_t>;

}  // namespace BTL
