#include "addin/parser/F6500_types.h"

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

/// The counts of a text that holds only digits and points; 1 when it is empty.
int Count(const UnicodeString& digits, int (*count)(const UnicodeString&)) {
    const BTL::CSetDecimalSeparator point('.');
    return digits.IsEmpty() ? 1 : count(digits);
}

int CountOnDigits(const UnicodeString& text, int (*count)(const UnicodeString&)) {
    UnicodeString digits;
    for (const char16_t character : text) {
        if (IsDigitOrPoint(character)) {
            digits += character;
        }
    }
    return Count(digits, count);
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
    return CountOnDigits(text, BTL::GetPrecision);
}

std::uint8_t ValueDigits(const UnicodeString& text) {
    return static_cast<std::uint8_t>(CountOnDigits(text, BTL::GetDigits));
}

char16_t GetSignChar(const UnicodeString& text) {
    const std::size_t sign = text.view().find_first_of(kSigns);
    return sign == std::u16string_view::npos ? u' ' : text.view()[sign];
}

CShownNumber ReadShownNumber(const UnicodeString& text) {
    CShownNumber shown;
    UnicodeString digits;
    for (const char16_t character : text) {
        if (IsDigitOrPoint(character)) {
            digits += character;
        } else if (shown.Sign == u' ' && kSigns.find(character) != kSigns.npos) {
            shown.Sign = character;
        }
    }
    shown.Precision = Count(digits, BTL::GetPrecision);
    shown.Digits = static_cast<std::uint8_t>(Count(digits, BTL::GetDigits));
    return shown;
}

UnicodeString SplitAtPosition(UnicodeString& text, int position) {
    UnicodeString head = text.SubString(1, position - 1);
    text.Delete(1, position);
    return head;
}

}  // namespace F6500
