#pragma once

#include "BTL/text/BTL_STR_Text.h"

namespace BTL {

/// At most `precision` significant digits (-1: six) and `digits` decimals (-1: as needed). Unless digits is 0, one
/// decimal is always written. Beyond +-999999 only the whole part is.
AnsiString MeasureFloatToStrA(long double value, int precision = -1, int digits = -1);
UnicodeString MeasureFloatToStrW(long double value, int precision = -1, int digits = -1);

/// The text of a range, such as " <= 0.5 V". A limit of 0 is no limit. The unit may be null.
AnsiString GetLimitTextA(double upper, double lower, const AnsiString* unit = nullptr);
UnicodeString GetLimitTextW(double upper, double lower, const UnicodeString* unit = nullptr);
/// The same for times of day.
AnsiString GetDateTimeLimitTextA(double upper, double lower, const AnsiString* unit = nullptr);
UnicodeString GetDateTimeLimitTextW(double upper, double lower, const UnicodeString* unit = nullptr);
/// The range of two number texts as they stand; empty when one of them is no number.
template <class C>
TBasicString<C> GetLimitText(const TBasicString<C>& upperText, const GText<C>& lowerText);

/// The factor of the SI prefix that the unit begins with, or 1. A bare "m" counts as milli, and 'u' is not micro.
template <class C>
double GetUnitPrefixFactor(const TBasicString<C>& unit);
/// The factor that turns a value in fromUnit into toUnit.
double GetUnitFactor(const UnicodeString& fromUnit, const UnicodeString& toUnit);

/// The first number of the text, scaled by the prefix of the unit after it.
template <class C>
bool ValueWithUnitToDouble(const TBasicString<C>& text, double& value);
/// Callers use this spelling too.
template <class C>
bool ValueWithUnitToDoble(const TBasicString<C>& text, double& value) {
    return ValueWithUnitToDouble(text, value);
}
double ValueWithUnitToDoubleDef(const UnicodeString& text, double def);

}  // namespace BTL
