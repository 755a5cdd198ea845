#pragma once

#include <cstdint>

#include "platform/rtl/Variant.h"

namespace BTL {

/// Any plain value as 8-bit text in the locale's formats.
class CAStrVariant {
public:
    /// A bool and an unsigned char are written as numbers too.
    CAStrVariant(std::integral auto value) : text_(std::to_string(value)) {}
    CAStrVariant(double value);
    CAStrVariant(const AnsiString& text) : text_(text) {}
    CAStrVariant(const char* text) : text_(text) {}
    CAStrVariant(const UnicodeString& text) : text_(text) {}
    CAStrVariant(const char16_t* text) : text_(UnicodeString(text)) {}
    CAStrVariant(const Variant& value);
    CAStrVariant(Currency value);
    /// A value below 1 is a time alone, and a whole number a date alone.
    CAStrVariant(TDateTime value);

    const AnsiString& getText() const { return text_; }

    /// The leading integer, or 0.
    operator std::int64_t() const;
    /// These raise EConvertError for a text that does not read.
    operator double() const;
    operator float() const { return static_cast<float>(operator double()); }
    operator Currency() const;
    operator TDateTime() const;

private:
    AnsiString text_;
};

}  // namespace BTL
