/*
 * Turns numbers into text, by a fixed format and precision or by a pattern with placeholders. A
 * floating-point value is first cut into decimal digits and the place of its separator, then
 * rounded and scaled on those digits, and only then written. FloatToStrF writes the digits
 * directly; FormatFloat parses its pattern into sections, picks one by the sign of the value and
 * lets its tokens place the digits. NaN and the infinities must be turned away first, since they
 * have no digits. Separators come from the global FormatSettings at the time of the call.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr int kDoubleDigits = 15;
/// Enough for every 64-bit integer.
constexpr int kIntegerDigits = 19;
constexpr int kMaxDecimals = 18;
constexpr int kMaxExponentDigits = 4;
/// Smaller numbers than 0.0001 are written with an exponent.
constexpr int kMaxLeadingZeros = 3;
constexpr int kGroupSize = 3;

/// A finite number as decimal digits. Rounding them, and not the binary value, is what makes 2.675 round to 2.68.
class Decimal {
public:
    // Whole numbers can show up to 19 digits when more than 15 are asked for; numbers with a
    // fraction stop at 15 whatever the precision. For 123.45 the scientific text is
    // 1.23450000000000e+02, which gives the digits 12345 and the point 3. The value must be
    // finite, or there is no exponent to read.
    Decimal(long double value, int precision) : negative_(value < 0) {
        const int reliableDigits =
            value == std::trunc(value) && precision > kDoubleDigits ? kIntegerDigits : kDoubleDigits;
        char buffer[48];
        const auto end =
            std::to_chars(buffer, std::end(buffer), std::fabs(value), std::chars_format::scientific, reliableDigits - 1)
                .ptr;
        const std::string text(buffer, end);
        digits_ = text.substr(0, 1) + text.substr(2, reliableDigits - 1);
        point_ = std::stoi(text.substr(text.find('e') + 1)) + 1;
        KeepDigits(precision);
    }

    bool isZero() const { return digits_.empty(); }
    // A negative number that was rounded to zero loses its minus: -0.001 with two decimals gives
    // 0.00.
    UnicodeString sign() const { return negative_ && !isZero() ? u"-" : u""; }
    /// How many digits stand before the decimal separator; negative when zeros follow it.
    int point() const { return point_; }

    void KeepDecimals(int count) { KeepDigits(point_ + count); }
    /// Scales by a power of ten so that this many digits stand before the separator, and returns the exponent.
    int MovePointTo(int point) { return isZero() ? 0 : std::exchange(point_, point) - point; }

    // Rounds half away from zero by the first digit dropped. Nines at the end go before the carry:
    // 9.96 cut to two digits loses both nines, becomes the single digit 1 and moves its point from
    // 1 to 2, giving 10. A count of 0 can still carry, so 0.6 without decimals becomes 1. When
    // nothing carries, trailing zeros go, and an empty string stands for zero.
    void KeepDigits(int count) {
        const bool roundsUp = DigitAt(count) >= u'5';
        digits_.resize(std::clamp(count, 0, static_cast<int>(digits_.size())));
        digits_.erase(digits_.find_last_not_of(roundsUp ? '9' : '0') + 1);
        if (roundsUp && digits_.empty()) {
            digits_ = "1";
            ++point_;
        } else if (roundsUp) {
            ++digits_.back();
        } else if (isZero()) {
            point_ = 0;
        }
    }

    // A start below index 0 makes leading zeros: 7 has the point 1, so three digits begin at -2
    // and give 007.
    UnicodeString WholeDigits(int atLeast) const { return Digits(std::min(point_ - atLeast, 0), point_); }
    UnicodeString FractionDigits(int atLeast) const {
        return Digits(point_, std::max(point_ + atLeast, static_cast<int>(digits_.size())));
    }

private:
    // Reads 0 on both sides of the stored digits, so rounding and padding may use any index.
    char16_t DigitAt(int index) const { return index >= 0 && index < std::ssize(digits_) ? digits_[index] : u'0'; }

    UnicodeString Digits(int from, int to) const {
        UnicodeString text;
        for (int index = from; index < to; ++index) {
            text += DigitAt(index);
        }
        return text;
    }

    bool negative_;
    std::string digits_;  // without trailing zeros
    int point_;
};

std::optional<UnicodeString> NonFiniteText(long double value) {
    if (std::isfinite(value)) {
        return std::nullopt;
    }
    return std::isnan(value) ? u"NAN" : value < 0 ? u"-INF" : u"INF";
}

bool GroupEndsBefore(int digitsToFollow) {
    return digitsToFollow > 0 && digitsToFollow % kGroupSize == 0;
}

UnicodeString PlainText(const Decimal& number, int decimals, bool grouped = false) {
    UnicodeString text = number.sign();
    const UnicodeString whole = number.WholeDigits(1);
    for (int position = 1; position <= whole.Length(); ++position) {
        text += whole[position];
        if (grouped && GroupEndsBefore(whole.Length() - position)) {
            text += FormatSettings.ThousandSeparator;
        }
    }
    const UnicodeString fraction = number.FractionDigits(decimals);
    return fraction.IsEmpty() ? text : text + FormatSettings.DecimalSeparator + fraction;
}

UnicodeString ExponentText(int exponent, int digits, bool withPlus) {
    return FormatString(withPlus ? u"%+.*d" : u"%.*d", std::clamp(digits, 1, kMaxExponentDigits), exponent);
}

/// One section of a FormatFloat pattern, cut into the things that it writes.
struct Pattern {
    enum class Kind { Literal, WholeDigit, Point, FractionDigit, Exponent };
    struct Token {
        Kind kind;
        char16_t character = 0;
    };

    bool hasPoint() const { return std::ranges::count(tokens, Kind::Point, &Token::kind) > 0; }

    // Zeros force out the digits between them and the point as well: #0## forces three whole
    // digits, and 0.#0# forces two decimals.
    void AddDigit(bool forced) {
        if (hasPoint()) {
            tokens.push_back({Kind::FractionDigit});
            ++fractionDigits;
            forcedFractionDigits = forced ? fractionDigits : forcedFractionDigits;
        } else {
            tokens.push_back({Kind::WholeDigit});
            ++wholeDigits;
            forcedWholeDigits += forced || forcedWholeDigits > 0;
        }
    }

    std::vector<Token> tokens;
    int wholeDigits = 0;
    int forcedWholeDigits = 0;
    int fractionDigits = 0;
    int forcedFractionDigits = 0;
    bool grouped = false;
    bool scientific = false;
    bool exponentWithPlus = false;
    int exponentDigits = 0;
};

std::vector<Pattern> ParseSections(std::u16string_view text) {
    using enum Pattern::Kind;
    std::vector<Pattern> sections(1);
    char16_t quote = 0;
    while (!text.empty()) {
        // Fetched anew for each character, because adding a section may move the vector's
        // elements.
        Pattern& pattern = sections.back();
        const char16_t character = text.front();
        text.remove_prefix(1);
        if (quote ? character == quote : character == u'"' || character == u'\'') {
            quote = quote ? 0 : character;
        } else if (quote) {
            pattern.tokens.push_back({Literal, character});
        } else if (character == u';') {
            sections.emplace_back();
        } else if (character == u'0' || character == u'#') {
            pattern.AddDigit(character == u'0');
        } else if (character == u',') {
            pattern.grouped = true;
        } else if (character == u'.') {
            if (!pattern.hasPoint()) {
                pattern.tokens.push_back({Point});
            }
        } else if ((character == u'E' || character == u'e') && (text.starts_with(u'+') || text.starts_with(u'-'))) {
            // An E without a sign behind it ends up as a literal. The zeros after the sign set the
            // least number of exponent digits.
            pattern.tokens.push_back({Exponent, character});
            pattern.scientific = true;
            pattern.exponentWithPlus = text.front() == u'+';
            for (text.remove_prefix(1); text.starts_with(u'0'); text.remove_prefix(1)) {
                ++pattern.exponentDigits;
            }
        } else {
            pattern.tokens.push_back({Literal, character});
        }
    }
    return sections;
}

// Rounding comes before the layout, because a carry can add a whole digit, and before the point is
// moved, because it can change the exponent: 9.996 with 0.00E+00 rounds to 10 and gives 1.00E+01.
UnicodeString Apply(const Pattern& pattern, long double value) {
    Decimal number(value, kIntegerDigits);
    int exponent = 0;
    if (pattern.scientific) {
        number.KeepDigits(pattern.wholeDigits + pattern.fractionDigits);
        exponent = number.MovePointTo(pattern.wholeDigits);
    } else {
        number.KeepDecimals(pattern.fractionDigits);
    }
    const UnicodeString whole = number.WholeDigits(pattern.forcedWholeDigits);
    const UnicodeString fraction = number.FractionDigits(pattern.forcedFractionDigits);

    UnicodeString text = number.sign();
    int wholeLeft = whole.Length();
    // Digits that have no placeholder go where the first one stands.
    const auto writeWholeDigitsDownTo = [&](int digitsToFollow) {
        while (wholeLeft > digitsToFollow) {
            text += whole[whole.Length() - --wholeLeft];
            if (pattern.grouped && GroupEndsBefore(wholeLeft)) {
                text += FormatSettings.ThousandSeparator;
            }
        }
    };
    // Counts the whole placeholders still to come, and so the digits to hold back for them. For
    // 12345 and #-## the first one leaves two digits and writes 123, giving 123-45; for 7 the
    // first two write nothing.
    int placeholdersLeft = pattern.wholeDigits;
    int fractionPosition = 0;
    for (const auto& [kind, character] : pattern.tokens) {
        switch (kind) {
            case Pattern::Kind::Literal: text += character; break;
            case Pattern::Kind::WholeDigit: writeWholeDigitsDownTo(--placeholdersLeft); break;
            case Pattern::Kind::Point:
                // A pattern such as .00 has no whole placeholder, so its whole digits are written
                // here: 12.5 gives 12.50.
                writeWholeDigitsDownTo(0);
                if (!fraction.IsEmpty()) {
                    text += FormatSettings.DecimalSeparator;
                }
                break;
            case Pattern::Kind::FractionDigit: text += fraction.SubString(++fractionPosition, 1); break;
            case Pattern::Kind::Exponent:
                text += character + ExponentText(exponent, pattern.exponentDigits, pattern.exponentWithPlus);
                break;
        }
    }
    return text;
}

}  // namespace

UnicodeString IntToStr(std::int64_t value) {
    return AnsiString(std::to_string(value));
}

UnicodeString UIntToStr(std::uint64_t value) {
    return AnsiString(std::to_string(value));
}

UnicodeString IntToHex(std::uint64_t value, int digits) {
    // At least one digit is asked for, because a precision of 0 prints nothing for the value 0.
    return FormatString(u"%.*llX", std::max(digits, 1), value);
}

UnicodeString FloatToStr(double value) {
    return FloatToStrF(value, ffGeneral, kDoubleDigits, 0);
}

UnicodeString FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    if (const auto text = NonFiniteText(value)) {
        return *text;
    }
    precision = std::clamp(precision, 1, kIntegerDigits);
    digits = std::clamp(digits, 0, kMaxDecimals);
    Decimal number(value, precision);
    // Tested after rounding: 999.6 at precision 3 becomes 1000, whose four whole digits no longer
    // fit, and is written as 1E3.
    const bool fits = number.point() <= precision;

    if (format == ffExponent) {
        const int exponent = number.MovePointTo(1);
        return PlainText(number, precision - 1) + u'E' + ExponentText(exponent, digits, true);
    }
    if (format != ffGeneral && fits) {
        number.KeepDecimals(digits);
        return PlainText(number, digits, format == ffNumber);
    }
    // 0.0001 has the point -3 and stays plain; 0.00001 has -4 and becomes 1E-5.
    if (fits && number.point() >= -kMaxLeadingZeros) {
        return PlainText(number, 0);
    }
    const int exponent = number.MovePointTo(1);
    return PlainText(number, 0) + u'E' + ExponentText(exponent, format == ffGeneral ? digits : 0, false);
}

UnicodeString FormatFloat(const UnicodeString& pattern, long double value) {
    if (const auto text = NonFiniteText(value)) {
        return *text;
    }
    const std::vector<Pattern> sections = ParseSections(pattern.view());
    const std::size_t wanted = value > 0 ? 0 : value < 0 ? 1 : 2;
    // A section chosen for its sign gets the bare value and must show a minus itself: 0;(0) writes
    // -5 as (5). If it is absent or empty, the first section is used and the minus is added.
    if (wanted < sections.size() && !sections[wanted].tokens.empty()) {
        return Apply(sections[wanted], std::fabs(value));
    }
    return sections[0].tokens.empty() ? FloatToStr(static_cast<double>(value)) : Apply(sections[0], value);
}
