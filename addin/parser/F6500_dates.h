#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"

namespace F6500 {

/// The date of a text such as "05-MAR-21" or "05-MAR-2021"; 0 when it is none. Two-digit years from 50 on are 19xx.
/// Only a text without a year gets the current one.
TDateTime ParseDateTime(const UnicodeString& text);

/// `date` moved by `months`, and cut to the last day of a shorter month. Raises EConvertError for a step back that
/// passes December of the year before, unless it ends in a December.
TDateTime IncMonths(int months, TDateTime date);

}  // namespace F6500
