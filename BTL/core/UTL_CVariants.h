#pragma once

#include <utility>
#include <vector>

#include "BTL/core/UTL_CVariant.h"

namespace UTL {

/// A vector of tagged values, and the bridge to the platform's variant arrays.
class CVariants : public std::vector<CVariant> {
public:
    CVariants() = default;
    /// Empty, with room for that many values.
    explicit CVariants(unsigned capacity) { reserve(capacity); }
    CVariants(const int* values, unsigned count) { AddItems(values, count); }
    CVariants(const double* values, unsigned count) { AddItems(values, count); }

    CVariants& operator<<(CVariant value) {
        push_back(std::move(value));
        return *this;
    }

    void AddItems(const int* values, unsigned count) { insert(end(), values, values + count); }
    void AddItems(const double* values, unsigned count) { insert(end(), values, values + count); }
    /// Appends the elements of an array, or else the value itself. When one of them throws, those before it stay.
    void AddItems(const Variant& values);

    /// Replaces the values by what AddItems makes of the same arguments.
    template <class... Source>
    void SetItems(const Source&... source) {
        clear();
        AddItems(source...);
    }

    int GetCount() const { return static_cast<int>(size()); }
    // The index is not checked.
    CVariant getItem(int index) const { return (*this)[index]; }
    void setItem(int index, CVariant value) { (*this)[index] = std::move(value); }

    /// A variant array that counts from 0.
    Variant ToVariant() const;
    void GetItems(Variant& array) const { array = ToVariant(); }

    /// "[3]; 1; 2; 3".
    UnicodeString get_DebugInfo() const;
    /// "[1,2,3]".
    void WriteTo(BTL::COutStream& stream) const;
};

}  // namespace UTL
