#pragma once

#include <cstdint>

#include "BTL/core/UTL_SV_GSimpleVector.h"
#include "platform/rtl/Strings.h"

namespace UTL {

/// What the three number vectors share. Every statistic of an empty vector is 0.
template <class T>
class GNumberVector : public GSimpleVector<T> {
public:
    using GSimpleVector<T>::GSimpleVector;
    GNumberVector() = default;
    /// A copy of the other vector, or an empty one for null.
    explicit GNumberVector(const GNumberVector* other) : GNumberVector(other ? *other : GNumberVector()) {}
    explicit GNumberVector(const UnicodeString& commaText) { setCommaText(commaText); }

    T GetMaxValue() const { return AtOrDef(this->IndexOfMaxValue(), T()); }
    T GetMinValue() const { return AtOrDef(this->IndexOfMinValue(), T()); }
    T AtOrDef(int i, T def) const { return i >= 0 && i < this->getCount() ? (*this)[i] : def; }

    /// The items joined by ",", with '.' as decimal separator in every locale.
    UnicodeString getCommaText() const;
    /// Reads up to the first empty piece. A piece that is no number throws EConvertError; those before it stay.
    void setCommaText(const UnicodeString& text);
};

extern template class GNumberVector<int>;
extern template class GNumberVector<std::int64_t>;
extern template class GNumberVector<double>;

}  // namespace UTL
