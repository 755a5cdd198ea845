#pragma once

// For the sources of this folder, which write each twin function once.

#include "BTL/text/BTL_STR_Text.h"

/// Instantiates the templates that LIST(C, Text) names for both kinds of text.
#define BTL_INSTANTIATE_TWINS(LIST) \
    LIST(char, AnsiString)          \
    LIST(char16_t, UnicodeString)

namespace BTL::Private {

/// The character's code, which for a byte is never negative.
template <class C>
constexpr unsigned CodeOf(C character) {
    return static_cast<std::make_unsigned_t<C>>(character);
}

// These know ASCII only, whatever the locale.

template <class C>
constexpr bool IsDigit(C c) {
    return c >= '0' && c <= '9';
}

template <class C>
constexpr bool IsLetter(C c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <class C>
constexpr bool IsSign(C c) {
    return c == '+' || c == '-';
}

template <class C>
constexpr bool IsSpace(C c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class C>
constexpr bool IsIdentChar(C c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}

/// The character at a position, or 0 outside the text.
template <class C>
C CharAt(const TBasicString<C>& text, int position) {
    return position >= 1 && position <= text.Length() ? text[position] : C{};
}

/// Follows the quoted parts of a text that is walked character by character.
class CQuoteTracker {
public:
    explicit CQuoteTracker(const UnicodeString& quotes) : quotes_(quotes) {}

    /// True when the next character is a quote or stands between two.
    bool IsQuoted(char16_t character) {
        if (open_ != 0) {
            open_ = character == open_ ? u'\0' : open_;
            return true;
        }
        open_ = quotes_.Pos(character) > 0 ? character : u'\0';
        return open_ != 0;
    }

private:
    const UnicodeString& quotes_;
    char16_t open_ = 0;
};

}  // namespace BTL::Private
