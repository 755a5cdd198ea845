#pragma once

#include <compare>
#include <cstdint>

#include "platform/rtl/Strings.h"

/// A fixed-point amount with four decimals.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    /// Rounds to four decimals, halves to even. Throws EConvertError for an amount that does not fit.
    explicit Currency(long double amount);

    /// From a number of ten-thousandths.
    static constexpr Currency FromScaled(std::int64_t scaled) {
        Currency result;
        result.scaled_ = scaled;
        return result;
    }

    constexpr std::int64_t getScaled() const { return scaled_; }
    constexpr double toDouble() const { return static_cast<double>(scaled_) / kScale; }

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    std::int64_t scaled_ = 0;
};

/// A 96-bit magnitude divided by ten to the power of Scale.
struct TDecimal {
    std::uint8_t Scale = 0;
    bool Negative = false;
    std::uint32_t Hi32 = 0;
    std::uint64_t Lo64 = 0;
};

/// Every digit without trailing zeros, with the locale's decimal separator.
UnicodeString DecimalToStr(const TDecimal& number);
UnicodeString CurrToStr(Currency amount);
/// Throws EConvertError for a text that is no amount.
Currency StrToCurr(const UnicodeString& text);
/// Reads what DecimalToStr writes. Throws EConvertError for any other text and for more digits than fit.
TDecimal StrToDecimal(const UnicodeString& text);
