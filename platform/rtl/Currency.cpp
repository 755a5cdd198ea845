/*
 * Converts between text and two fixed-point forms: a signed 64-bit count of ten-thousandths, and a
 * sign with a 96-bit magnitude and a decimal scale. Currency output goes through the decimal
 * writer, so both forms print alike. Currency input goes through long double and is rounded by the
 * constructor, whereas decimal input is accumulated digit by digit and stays exact.
 */
#include "platform/rtl/Currency.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr int kDecimals = 4;

}  // namespace

Currency::Currency(long double amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Under the default rounding mode 0.03125 scales to 312.5 and becomes 312, that is 0.0312.
    const long double scaled = std::nearbyint(amount * kScale);
    // The negated form also rejects NaN, which fails both comparisons; the cast below is undefined
    // outside this range.
    if (!(scaled >= Limits::min() && scaled <= Limits::max())) {
        throw EConvertError(u"'" + FloatToStr(static_cast<double>(amount)) + u"' is not a valid currency value");
    }
    scaled_ = static_cast<std::int64_t>(scaled);
}

UnicodeString DecimalToStr(const TDecimal& number) {
    auto magnitude = static_cast<unsigned __int128>(number.Hi32) << 64 | number.Lo64;
    // Zero loses its sign, so "-0" is not written.
    const bool negative = number.Negative && magnitude != 0;
    int scale = number.Scale;
    for (; scale > 0 && magnitude % 10 == 0; --scale) {
        magnitude /= 10;
    }

    UnicodeString text;
    // Digits come out lowest first, and the loop runs at least through place 0 to give a leading
    // zero: 5 at scale 2 builds "50.0", reversed to "0.05".
    for (int place = -scale; place <= 0 || magnitude != 0; ++place, magnitude /= 10) {
        if (place == 0 && scale > 0) {
            text += FormatSettings.DecimalSeparator;
        }
        text += static_cast<char16_t>(u'0' + magnitude % 10);
    }
    if (negative) {
        text += u'-';
    }
    std::reverse(text.begin(), text.end());
    return text;
}

UnicodeString CurrToStr(Currency amount) {
    const bool negative = amount.getScaled() < 0;
    const auto bits = static_cast<std::uint64_t>(amount.getScaled());
    // Negating the unsigned bits also works for the lowest int64, which has no positive
    // counterpart.
    return DecimalToStr({.Scale = kDecimals, .Negative = negative, .Lo64 = negative ? 0 - bits : bits});
}

Currency StrToCurr(const UnicodeString& text) {
    long double amount = StrToFloat(text);

    // A double has fewer digits than a large amount, so the text, now known to be a number, is read again.
    UnicodeString plain = text.Trim();
    std::replace(plain.begin(), plain.end(), FormatSettings.DecimalSeparator, u'.');
    // from_chars takes a minus sign but no plus sign.
    const AnsiString digits(plain.StartsWith(u"+") ? plain.SubString(2) : plain);
    std::from_chars(digits.begin(), digits.end(), amount);
    return Currency(amount);
}

TDecimal StrToDecimal(const UnicodeString& text) {
    constexpr int kMagnitudeBits = 96;
    constexpr int kMaxScale = 28;

    const bool negative = text.StartsWith(u"-");
    UnicodeString digits = text.SubString(negative ? 2 : 1);
    const int separator = digits.Pos(FormatSettings.DecimalSeparator);
    const int scale = separator > 0 ? digits.Length() - separator : 0;
    digits.Delete(separator, 1);

    unsigned __int128 magnitude = 0;
    // The bound is tested after each digit, so all_of stops as soon as 96 bits are exceeded, long
    // before the 128-bit accumulator could wrap.
    const auto take = [&](char16_t digit) {
        magnitude = magnitude * 10 + (digit - u'0');
        return digit >= u'0' && digit <= u'9' && magnitude >> kMagnitudeBits == 0;
    };
    // all_of is true for an empty range, hence the separate test that turns away "" and "-".
    if (digits.IsEmpty() || scale > kMaxScale || !std::all_of(digits.begin(), digits.end(), take)) {
        throw EConvertError(u"'" + text + u"' is not a valid decimal value");
    }
    return {.Scale = static_cast<std::uint8_t>(scale),
            .Negative = negative,
            .Hi32 = static_cast<std::uint32_t>(magnitude >> 64),
            .Lo64 = static_cast<std::uint64_t>(magnitude)};
}
