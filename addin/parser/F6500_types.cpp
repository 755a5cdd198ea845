#include "addin/parser/F6500_types.h"

#include <utility>

#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "BTL/text/UTL_STR_Utilities.h"
#include "addin/base/F6500_messages.h"
#include "platform/rtl/Exceptions.h"

namespace F6500 {
namespace {

constexpr std::u16string_view kDigitsAndPoint = u"0123456789.";
constexpr std::u16string_view kNumberCharacters = u"0123456789.+-";

constexpr std::u16string_view kSigns = u"<>";

bool IsDigitOrPoint(char16_t character) {
    return kDigitsAndPoint.find(character) != kDigitsAndPoint.npos;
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

/// The digits and points of a text, in their order. With `sign`, which must hold a blank, the text's first '<' or
/// '>' goes there too, if it has one: both come from the same walk.
UnicodeString DigitsAndPoints(const UnicodeString& text, char16_t* sign = nullptr) {
    UnicodeString digits;
    for (const char16_t character : text) {
        if (IsDigitOrPoint(character)) {
            digits += character;
        } else if (sign && *sign == u' ' && kSigns.find(character) != kSigns.npos) {
            *sign = character;
        }
    }
    return digits;
}

}  // namespace

std::optional<double> TryTextToDouble(const UnicodeString& text) {
    const std::size_t first = text.view().find_first_of(kNumberCharacters);
    if (first == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view rest = text.view().substr(first);
    const UnicodeString number(rest.substr(0, rest.find_first_not_of(kNumberCharacters)));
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
