#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/Strings.h"

namespace UTL {

/// Zero-terminated ANSI text in one heap array. Wide text is narrowed, and a null text is the empty text.
class CSimpleString {
public:
    CSimpleString() = default;
    CSimpleString(const CSimpleString& other) : CSimpleString(other.c_str()) {}
    CSimpleString(CSimpleString&&) noexcept = default;
    CSimpleString(const char* text) { _assign(text, 0); }
    CSimpleString(const char16_t* text) { _assign(text, 0); }
    CSimpleString(const AnsiString& text) : CSimpleString(text.c_str()) {}
    CSimpleString(const UnicodeString& text) : CSimpleString(text.c_str()) {}
    /// The number in decimal.
    template <std::integral Integer>
    CSimpleString(Integer number) : CSimpleString(std::to_string(number).c_str()) {}
    /// The number with the locale's decimal separator.
    template <std::floating_point Real>
    CSimpleString(Real number) : CSimpleString(FormatReal(number)) {}

    // The text without its first `offset` characters.
    CSimpleString(const CSimpleString& text, int offset) { _assign(text, offset); }
    CSimpleString(const char* text, int offset) { _assign(text, offset); }
    CSimpleString(const char16_t* text, int offset) { _assign(text, offset); }
    void _assign(const CSimpleString& text, int offset) { _assign(text.c_str(), offset); }
    void _assign(const char* text, int offset);
    void _assign(const char16_t* text, int offset);

    /// Takes whatever a constructor takes.
    CSimpleString& operator=(CSimpleString other) noexcept {
        buffer_ = std::move(other.buffer_);
        return *this;
    }

    CSimpleString& operator+=(const char* text);
    CSimpleString& operator+=(const char16_t* text) { return *this += CSimpleString(text).c_str(); }
    CSimpleString operator+(const char* text) const { return CSimpleString(*this) += text; }
    CSimpleString operator+(const char16_t* text) const { return CSimpleString(*this) += text; }

    void clear() { buffer_.reset(); }
    int length() const { return static_cast<int>(view().size()); }
    int Length() const { return length(); }
    /// Never null.
    const char* c_str() const { return buffer_ ? buffer_.get() : ""; }

    /// Counts from 0. A bad index is reported; after a No it refers to a character outside the text.
    char& operator[](int index);
    char operator[](int index) const;

    /// Compare bytes with any text that a constructor takes.
    template <std::convertible_to<CSimpleString> Text>
    bool operator==(const Text& text) const {
        return view() == CSimpleString(text).view();
    }
    template <std::convertible_to<CSimpleString> Text>
    bool operator<(const Text& text) const {
        return view() < CSimpleString(text).view();
    }

    operator AnsiString() const { return AnsiString(c_str()); }
    operator UnicodeString() const { return UnicodeString(AnsiString(c_str())); }

    // True only when the whole text is a number.
    bool GetLong(std::int32_t& value) const;
    bool GetDouble(double& value) const;

    int ToIntDef(int def) const;
    double ToDoubleDef(double def) const;

private:
    static UnicodeString FormatReal(long double number);
    std::string_view view() const { return c_str(); }
    /// Either part may lie in the own buffer.
    void Store(std::string_view head, std::string_view tail = {});

    std::unique_ptr<char[]> buffer_;  // Null for the empty text.
};

}  // namespace UTL
