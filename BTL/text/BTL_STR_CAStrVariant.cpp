#include "BTL/text/BTL_STR_CAStrVariant.h"

#include "BTL/core/BTL_VARI_Utilities.h"
#include "BTL/text/BTL_STR_EmptyString.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

CAStrVariant::CAStrVariant(double value) : text_(FloatToStr(value)) {}

CAStrVariant::CAStrVariant(const Variant& value) : text_(BTL::VarToStrDef(value, kEmptyString)) {}

CAStrVariant::CAStrVariant(Currency value) : text_(CurrToStr(value)) {}

CAStrVariant::CAStrVariant(TDateTime value) : text_(value < 1.0 ? ::TimeToStr(value) : ::DateTimeToStr(value)) {}

CAStrVariant::operator std::int64_t() const {
    return BTL::StrToInt64Def(text_, 0);
}

CAStrVariant::operator double() const {
    return ToDouble(text_);
}

CAStrVariant::operator Currency() const {
    return StrToCurr(text_);
}

CAStrVariant::operator TDateTime() const {
    return ::StrToDateTime(text_);
}

}  // namespace BTL
