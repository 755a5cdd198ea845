#include "BTL/text/BTL_STR_SetDecimalSeparator.h"

#include <utility>

#include "platform/rtl/SysUtils.h"

namespace BTL {

CSetDecimalSeparator::CSetDecimalSeparator(char separator)
    : saved_(std::exchange(FormatSettings.DecimalSeparator, separator)) {}

CSetDecimalSeparator::~CSetDecimalSeparator() {
    FormatSettings.DecimalSeparator = saved_;
}

}  // namespace BTL
