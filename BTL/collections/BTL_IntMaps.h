#pragma once

#include <map>

#include "platform/rtl/Variant.h"

namespace UTL {
class CIntVector;
}

namespace BTL {

class CIntToStrMap : public std::map<int, UnicodeString> {
public:
    using map::map;

    /// The texts in the order of their keys.
    UnicodeString GetDelimitedValues(const UnicodeString& delimiter) const;
};

class CIntToVarMap : public std::map<int, Variant> {
public:
    using map::map;

    /// Gives each key the value, whatever it had before.
    void Add(const UTL::CIntVector& keys, const Variant& value = Unassigned());
};

}  // namespace BTL
