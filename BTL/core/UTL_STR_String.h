#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/rtl/Strings.h"

namespace UTL {

/// The standard string as ANSI text, with number parsing and conversions to the platform's string.
class CString : public std::string {
public:
    CString() = default;
    /// Null is the empty text.
    CString(const char* text) : std::string(text ? text : "") {}
    /// The first n characters.
    CString(const char* text, int n);
    CString(std::string text) : std::string(std::move(text)) {}
    /// The characters from pos, which counts from 0, to the end.
    CString(const std::string& text, int pos);
    CString(const AnsiString& text) : std::string(text.c_str(), text.Length()) {}

    using std::string::operator+=;
    // Templates, so that a literal keeps choosing the standard string's operators.
    template <std::same_as<AnsiString> Text>
    CString& operator+=(const Text& text) {
        append(text.c_str(), text.Length());
        return *this;
    }
    template <std::same_as<AnsiString> Text>
    CString operator+(const Text& text) const {
        return CString(*this) += text;
    }
    template <std::same_as<AnsiString> Text>
    bool operator==(const Text& text) const {
        return compare(CString(text)) == 0;
    }
    template <std::same_as<AnsiString> Text>
    bool operator<(const Text& text) const {
        return compare(CString(text)) < 0;
    }

    operator AnsiString() const { return AnsiString(data(), static_cast<int>(size())); }

    // True only when the whole text is a number, so never for the empty text.
    bool GetLong(std::int32_t& value) const;
    bool GetDouble(double& value) const;
    bool IsDigitString(bool allowSign, bool allowBlanks) const;

    // The leading number, or 0.
    int ToInt() const;
    float ToFloat() const;

    CString UpperCase() const;
    CString TrimLeft() const;
    CString TrimRight() const;
    CString Trim() const;
};

/// As the platform's FormatString: printf-style, for a text of any length.
CString SPrintf(const char* format, ...);
CString VSPrintf(const char* format, std::va_list arguments);

CString IntToString(int value);
/// Six significant digits, with '.' in every locale.
CString FloatToString(float value);

}  // namespace UTL
