#include "BTL/text/BTL_STR_Measurement.h"

#include <algorithm>
#include <cmath>

#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/BTL_STR_StringUtilitiesFind.h"
#include "BTL/text/BTL_STR_Twins.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

using Private::CharAt;

constexpr int kAutomatic = -1;
constexpr int kDefaultPrecision = 6;
constexpr long double kLargestWithDecimals = 999999;

struct UnitPrefix {
    std::u16string_view symbol;
    double factor;
};

// The first match counts, so "da" stands before "d".
constexpr UnitPrefix kUnitPrefixes[] = {
    {u"E", 1e18},      {u"P", 1e15}, {u"T", 1e12},  {u"G", 1e9},   {u"M", 1e6},   {u"k", 1e3},
    {u"K", 1e3},       {u"h", 1e2},  {u"da", 1e1},  {u"d", 1e-1},  {u"c", 1e-2},  {u"m", 1e-3},
    {u"\u00B5", 1e-6}, {u"n", 1e-9}, {u"p", 1e-12}, {u"f", 1e-15}, {u"a", 1e-18},
};

UnicodeString NumberText(double value) {
    return MeasureFloatToStrW(value);
}

UnicodeString TimeText(double value) {
    return TimeToStr(value);
}

template <class C>
TBasicString<C> LimitText(double upper, double lower, const TBasicString<C>* unit, UnicodeString (*format)(double)) {
    if (upper == 0 && lower == 0) {
        return {};
    }
    UnicodeString text;
    if (upper == lower) {
        text = u" = " + format(upper);
    } else if (lower == 0) {
        text = u" <= " + format(upper);
    } else if (upper == 0) {
        text = u" >= " + format(lower);
    } else {
        text = format(std::min(upper, lower)) + u" ... " + format(std::max(upper, lower));
    }
    return TBasicString<C>(unit ? text + u' ' + UnicodeString(*unit) : text);
}

/// Turns a first number such as ".5" into "0.5". A separator that ends a word, as in "max.5", is punctuation.
UnicodeString WithLeadingZero(UnicodeString text) {
    const int digit = static_cast<int>(std::ranges::find_if(text, Private::IsDigit<char16_t>) - text.begin()) + 1;
    const auto isSeparator = [&](int position) {
        const char16_t c = CharAt(text, position);
        return c == u'.' || c == u',' || c == FormatSettings.DecimalSeparator;
    };
    const bool endsWord = Private::IsLetter(CharAt(text, digit - 2)) || isSeparator(digit - 2);
    if (digit <= text.Length() && isSeparator(digit - 1) && !endsWord) {
        text.Insert(u"0", digit - 1);
    }
    return text;
}

}  // namespace

UnicodeString MeasureFloatToStrW(long double value, int precision, int digits) {
    if (!std::isfinite(value)) {
        return FloatToStr(static_cast<double>(value));
    }
    if (std::abs(value) > kLargestWithDecimals) {
        return FormatFloat(u"0", std::trunc(value));
    }

    UnicodeString text = FloatToStrF(static_cast<double>(value), digits == kAutomatic ? ffGeneral : ffFixed,
                                     precision == kAutomatic ? kDefaultPrecision : precision, std::max(digits, 0));
    if (digits == 0 || text.Pos(u'E') > 0) {
        return text;
    }
    if (text.Pos(FormatSettings.DecimalSeparator) == 0) {
        text += FormatSettings.DecimalSeparator;
    }
    return TrimFloat(text);
}

AnsiString MeasureFloatToStrA(long double value, int precision, int digits) {
    return AnsiString(MeasureFloatToStrW(value, precision, digits));
}

AnsiString GetLimitTextA(double upper, double lower, const AnsiString* unit) {
    return LimitText(upper, lower, unit, NumberText);
}

UnicodeString GetLimitTextW(double upper, double lower, const UnicodeString* unit) {
    return LimitText(upper, lower, unit, NumberText);
}

AnsiString GetDateTimeLimitTextA(double upper, double lower, const AnsiString* unit) {
    return LimitText(upper, lower, unit, TimeText);
}

UnicodeString GetDateTimeLimitTextW(double upper, double lower, const UnicodeString* unit) {
    return LimitText(upper, lower, unit, TimeText);
}

template <class C>
TBasicString<C> GetLimitText(const TBasicString<C>& upperText, const GText<C>& lowerText) {
    const UnicodeString upper = upperText.Trim();
    const UnicodeString lower = lowerText.Trim();
    UnicodeString text;
    if (upper.IsEmpty() && IsDouble(lower)) {
        text = u">= " + lower;
    } else if (lower.IsEmpty() && IsDouble(upper)) {
        text = u"<= " + upper;
    } else if (IsDouble(upper) && IsDouble(lower) && (upper != u"0" || lower != u"0")) {
        text = lower + u" ... " + upper;
    }
    return TBasicString<C>(text);
}

template <class C>
double GetUnitPrefixFactor(const TBasicString<C>& unit) {
    const UnicodeString symbol = unit.TrimLeft();
    for (const UnitPrefix& prefix : kUnitPrefixes) {
        if (symbol.view().starts_with(prefix.symbol)) {
            return prefix.factor;
        }
    }
    return 1;
}

double GetUnitFactor(const UnicodeString& fromUnit, const UnicodeString& toUnit) {
    return GetUnitPrefixFactor(fromUnit) / GetUnitPrefixFactor(toUnit);
}

template <class C>
bool ValueWithUnitToDouble(const TBasicString<C>& text, double& value) {
    const UnicodeString complete = WithLeadingZero(text);
    int position = 0;
    const UnicodeString number = Cut1stFloat(complete, position);
    if (!ToDouble(number, value)) {
        return false;
    }
    value *= GetUnitPrefixFactor(complete.SubString(position + number.Length()));
    return true;
}

double ValueWithUnitToDoubleDef(const UnicodeString& text, double def) {
    ValueWithUnitToDouble(text, def);
    return def;
}

#define TWINS(C, Text)                                    \
    template Text GetLimitText(const Text&, const Text&); \
    template double GetUnitPrefixFactor(const Text&);     \
    template bool ValueWithUnitToDouble(const Text&, double&);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
