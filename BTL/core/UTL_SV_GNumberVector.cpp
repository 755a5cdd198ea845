#include "BTL/core/UTL_SV_GNumberVector.h"

#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "platform/rtl/SysUtils.h"

namespace UTL {
namespace {

template <class T>
UnicodeString WriteNumber(T number) {
    if constexpr (std::floating_point<T>) {
        return FloatToStr(number);
    } else {
        return IntToStr(number);
    }
}

template <class T>
T ReadNumber(const UnicodeString& text) {
    if constexpr (std::floating_point<T>) {
        return StrToFloat(text);
    } else if constexpr (std::same_as<T, int>) {
        return StrToInt(text);
    } else {
        return StrToInt64(text);
    }
}

}  // namespace

template <class T>
UnicodeString GNumberVector<T>::getCommaText() const {
    const BTL::CSetDecimalSeparator point('.');
    UnicodeString text;
    for (const T item : *this) {
        if (!text.IsEmpty()) {
            text += u',';
        }
        text += WriteNumber(item);
    }
    return text;
}

template <class T>
void GNumberVector<T>::setCommaText(const UnicodeString& text) {
    const BTL::CSetDecimalSeparator point('.');
    this->clear();
    UnicodeString rest = text;
    const auto takePiece = [&] { return BTL::ConsumeLeftSubString(rest, u",", true).Trim(); };
    for (UnicodeString piece = takePiece(); !piece.IsEmpty(); piece = takePiece()) {
        this->push_back(ReadNumber<T>(piece));
    }
}

template class GNumberVector<int>;
template class GNumberVector<std::int64_t>;
template class GNumberVector<double>;

}  // namespace UTL
