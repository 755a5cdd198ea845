#pragma once

#include <vector>

#include "platform/rtl/Variant.h"

namespace UTL {
class CVariants;
}

namespace BTL {

/// A vector of the platform's variants. Comparisons pass on the platform's conversion errors.
class CVariants : public std::vector<Variant> {
public:
    CVariants() = default;
    /// Empty, with room for that many values.
    explicit CVariants(unsigned capacity) { reserve(capacity); }
    explicit CVariants(const UTL::CVariants& values) { Assign(values); }
    CVariants& operator=(const UTL::CVariants& values);

    void Assign(const UTL::CVariants& values);
    /// Becomes the elements of an array, or else the one value.
    void AssignArray(const Variant& value);
    void AddVariantsTo(UTL::CVariants& values) const;
    void GetVariants(UTL::CVariants& values) const;

    bool operator==(const CVariants& other) const;
    bool operator<(const CVariants& other) const;
    // Equal only with exactly one element; less when empty, or when the first element is.
    bool operator==(const Variant& value) const { return size() == 1 && front() == value; }
    bool operator<(const Variant& value) const { return empty() || front() < value; }
    bool operator==(int value) const { return size() == 1 && front().toInt() == value; }
    bool operator<(int value) const { return empty() || front().toInt() < value; }

    int getCount() const { return static_cast<int>(size()); }
    /// The index is not checked.
    void setItem(int index, Variant value) { (*this)[index] = std::move(value); }
    /// A variant array that counts from 0.
    Variant getVarArray() const { return VarArrayOf(*this); }

    UnicodeString getCommaText() const;
    /// Each item becomes the type that fits it best.
    void setCommaText(const UnicodeString& text);
    UnicodeString _getDebugInfo() const;
};

}  // namespace BTL
