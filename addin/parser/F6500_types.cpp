#include "addin/parser/F6500_types.h"

#include <utility>

#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "BTL/text/UTL_STR_Utilities.h"
#include "addin/base/F6500_messages.h"
#include "platform/rtl/Character.h"
#include "platform/rtl/Exceptions.h"

namespace F6500 {
namespace {

/// The tester prints a decimal point or, in some languages, a decimal comma. Both stand for the point.
constexpr std::u16string_view kDecimalSeparators = u".,";
constexpr char16_t kPoint = u'.';
constexpr std::u16string_view kDigitsAndSeparators = u"0123456789.,";
/// What a number may hold. Where one of these follows a number's unit, the number is not read whole.
constexpr std::u16string_view kNumberCharacters = u"0123456789.,+-";
constexpr std::u16string_view kBlanks = u" \t";

constexpr std::u16string_view kSigns = u"<>";

bool IsSeparator(char16_t character) {
    return kDecimalSeparators.find(character) != kDecimalSeparators.npos;
}

bool IsDigitOrSeparator(char16_t character) {
    return kDigitsAndSeparators.find(character) != kDigitsAndSeparators.npos;
}

/// The precision and the decimals of a text that holds only digits and points; 1 each when it is empty.
std::pair<int, int> FloatFormat(const UnicodeString& digits) {
    if (digits.IsEmpty()) {
        return {1, 1};
    }
    const BTL::CSetDecimalSeparator point('.');
    int precision = 0;
    int decimals = 0;
    BTL::GetFloatFormat(digits, precision, decimals);
    return {precision, decimals};
}

/// The digits and points of a text, in their order, a decimal comma as a point. With `sign`, which must hold a blank,
/// the text's first '<' or
/// '>' goes there too, if it has one: both come from the same walk.
UnicodeString DigitsAndPoints(const UnicodeString& text, char16_t* sign = nullptr) {
    UnicodeString digits;
    for (const char16_t character : text) {
        if (IsDigitOrSeparator(character)) {
            digits += IsSeparator(character) ? kPoint : character;
        } else if (sign && *sign == u' ' && kSigns.find(character) != kSigns.npos) {
            *sign = character;
        }
    }
    return digits;
}

}  // namespace

std::optional<double> TryTextToDouble(const UnicodeString& text) {
    const std::u16string_view all = text.view();
    const std::size_t first = all.find_first_of(kNumberCharacters);
    // A letter glued to the front is a spoilt digit, as the "O" of "O.5": what follows it is not the printed number.
    if (first == all.npos || (first > 0 && TCharacter::IsLetter(all[first - 1]))) {
        return std::nullopt;
    }
    std::size_t end = first;
    if (all[end] == u'+' || all[end] == u'-') {
        ++end;
    }
    std::u16string number(all.substr(first, end - first));
    std::size_t digits = 0;
    std::size_t separators = 0;
    for (; end < all.size() && IsDigitOrSeparator(all[end]); ++end) {
        const bool isSeparator = IsSeparator(all[end]);
        separators += isSeparator ? 1 : 0;
        digits += isSeparator ? 0 : 1;
        number += isSeparator ? kPoint : all[end];
    }
    // A unit may follow, as in "230V", but no further part of a number: an exponent ("1.2E3"), a stray letter ("1O5")
    // or a second point would make another number of it. A blank ends the value.
    const std::size_t blank = std::min(all.find_first_of(kBlanks, end), all.size());
    const std::u16string_view tail = all.substr(end, blank - end);
    if (digits == 0 || separators > 1 || tail.find_first_of(kNumberCharacters) != tail.npos) {
        return std::nullopt;
    }
    double value = 0;
    return UTL::GetDouble(number.c_str(), value) ? std::optional(value) : std::nullopt;
}

double TextToDouble(const UnicodeString& text) {
    if (const auto number = TryTextToDouble(text)) {
        return *number;
    }
    throw Exception(Text(EIDS::MsgNoNumber));
}

int ValuePrecision(const UnicodeString& text) {
    return FloatFormat(DigitsAndPoints(text)).first;
}

std::uint8_t ValueDigits(const UnicodeString& text) {
    return static_cast<std::uint8_t>(FloatFormat(DigitsAndPoints(text)).second);
}

char16_t GetSignChar(const UnicodeString& text) {
    const std::size_t sign = text.view().find_first_of(kSigns);
    return sign == std::u16string_view::npos ? u' ' : text.view()[sign];
}

CShownNumber ReadShownNumber(const UnicodeString& text) {
    CShownNumber shown;
    const auto [precision, decimals] = FloatFormat(DigitsAndPoints(text, &shown.Sign));
    shown.Precision = precision;
    shown.Digits = static_cast<std::uint8_t>(decimals);
    return shown;
}

UnicodeString SplitAtPosition(UnicodeString& text, int position) {
    UnicodeString head = text.SubString(1, position - 1);
    text.Delete(1, position);
    return head;
}

}  // namespace F6500
