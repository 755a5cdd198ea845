#pragma once

#include <cstdint>
#include <optional>

#include "platform/rtl/Strings.h"

namespace F6500 {

/// The number that a value text prints, as in "<0.10", "0,08" (a decimal comma) or "230V" (a unit after it); what
/// follows a blank is not read. Nothing when the text holds no number, or one that cannot be read whole: a letter
/// glued before it or inside it ("O.5", "1O5"), an exponent ("1.2E3"), or a second point or sign ("1.2.3", "1-2").
std::optional<double> TryTextToDouble(const UnicodeString& text);
/// The same, but a text without a number raises, with a message for the user.
double TextToDouble(const UnicodeString& text);

/// The significant digits, and the digits after the point or comma, of the number in a value text; 1 when it holds
/// none.
int ValuePrecision(const UnicodeString& text);
std::uint8_t ValueDigits(const UnicodeString& text);

/// '<' or '>' when the text holds one, else a blank.
char16_t GetSignChar(const UnicodeString& text);

/// What GetSignChar, ValuePrecision and ValueDigits say of a value text, read in one walk over it.
struct CShownNumber {
    char16_t Sign = u' ';
    int Precision = 1;
    std::uint8_t Digits = 1;
};
CShownNumber ReadShownNumber(const UnicodeString& text);

/// Returns what stands before `position`, and leaves in `text` what stands after it.
UnicodeString SplitAtPosition(UnicodeString& text, int position);

}  // namespace F6500
