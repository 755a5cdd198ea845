/*
 * Reads integers and floating-point numbers from text that must be a number to its very end. Signs
 * and prefixes are taken off the front of a view step by step, and the rest goes to
 * std::from_chars. The Try functions report failure by their result, the Def functions keep the
 * fallback, and the others throw EConvertError. Integers may have blanks in front but not behind.
 */
#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/rtl/SysUtils.h"

namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes the sign off, and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
    // Takes one sign at most: after a plus the minus is not looked for, so "+-5" leaves "-5"
    // behind for the caller to refuse.
    return !TakePrefix(text, "+") && TakePrefix(text, "-");
}

void SkipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

template <class Number, class... Options>
bool ReadWhole(std::string_view text, Number& value, Options... options) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, options...);
    return error == std::errc() && end == text.end();
}

template <class Integer>
bool ReadInteger(const UnicodeString& text, Integer& value) {
    using Unsigned = std::make_unsigned_t<Integer>;

    const AnsiString narrow = AnsiString(LowerCase(text));
    std::string_view rest = narrow.view();
    SkipBlanks(rest);
    const bool negative = TakeSign(rest);
    const bool hexadecimal = TakePrefix(rest, "$") || TakePrefix(rest, "0x") || TakePrefix(rest, "x");

    Unsigned magnitude = 0;
    // An unsigned target makes from_chars refuse a second minus. It does not accept a hexadecimal
    // prefix either, so that has to be gone by now.
    if (!ReadWhole(rest, magnitude, hexadecimal ? 16 : 10)) {
        return false;
    }
    // Hexadecimal digits give a bit pattern, and may reach the sign bit.
    if (!hexadecimal && magnitude > Unsigned{std::numeric_limits<Integer>::max()} + negative) {
        return false;
    }
    // Negating in the unsigned type wraps, where negating the lowest signed value would overflow.
    value = static_cast<Integer>(negative ? Unsigned{0} - magnitude : magnitude);
    return true;
}

[[noreturn]] void ThrowNotValid(const UnicodeString& text, const char16_t* kind) {
    throw EConvertError(u"'" + text + u"' is not a valid " + kind + u" value");
}

}  // namespace

bool TryStrToInt(const UnicodeString& text, int& value) {
    return ReadInteger(text, value);
}

int StrToInt(const UnicodeString& text) {
    int value = 0;
    if (!ReadInteger(text, value)) {
        ThrowNotValid(text, u"integer");
    }
    return value;
}

int StrToIntDef(const UnicodeString& text, int fallback) {
    // ReadInteger writes its output only on success, so the fallback survives a failure.
    ReadInteger(text, fallback);
    return fallback;
}

bool TryStrToInt64(const UnicodeString& text, std::int64_t& value) {
    return ReadInteger(text, value);
}

std::int64_t StrToInt64(const UnicodeString& text) {
    std::int64_t value = 0;
    if (!ReadInteger(text, value)) {
        ThrowNotValid(text, u"integer");
    }
    return value;
}

std::int64_t StrToInt64Def(const UnicodeString& text, std::int64_t fallback) {
    ReadInteger(text, fallback);
    return fallback;
}

bool TryStrToFloat(const UnicodeString& text, double& value) {
    std::string narrow;
    for (const char16_t character : text.Trim()) {
        if (character == FormatSettings.DecimalSeparator) {
            narrow += '.';
        } else if (std::u16string_view(u"0123456789+-eE").find(character) != std::u16string_view::npos) {
            narrow += static_cast<char>(character);
        } else {
            return false;
        }
    }
    std::string_view rest = narrow;
    const bool negative = TakeSign(rest);
    double magnitude = 0;
    // For a double from_chars takes a minus of its own, so a second sign has to be refused here.
    if (rest.starts_with('-') || !ReadWhole(rest, magnitude)) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

double StrToFloat(const UnicodeString& text) {
    double value = 0;
    if (!TryStrToFloat(text, value)) {
        ThrowNotValid(text, u"floating point");
    }
    return value;
}
