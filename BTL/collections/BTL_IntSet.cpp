#include "BTL/collections/BTL_IntSet.h"

#include <limits>

#include "BTL/text/BTL_STR_Substrings.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

template <class Number>
Number GIntSet<Number>::NextFreeValue(Number start) const {
    if (this->empty()) {
        return start;
    }
    const Number largest = *this->rbegin();
    for (Number value = start; value < largest; ++value) {
        if (!Contains(value)) {
            return value;
        }
    }
    if (largest == std::numeric_limits<Number>::max()) {
        throw ERangeError(u"No free number is left");
    }
    return largest + 1;
}

template <class Number>
void GIntSet<Number>::SaveToFile(const UnicodeString& file) const {
    AnsiString text;
    for (const Number value : *this) {
        AddString(text, AnsiString(IntToStr(value)), ",");
    }
    TFileStream(file, fmCreate).WriteBuffer(text.c_str(), text.Length());
}

template class GIntSet<std::int32_t>;
template class GIntSet<std::int64_t>;

}  // namespace BTL
