#pragma once

// The stored forms of values that both families of settings classes share.

#include <limits>
#include <optional>

#include "platform/rtl/Strings.h"

namespace BTL::Private {

/// The key of a text in an id file.
inline constexpr char16_t kIdKeyFormat[] = u"000000000";

inline UnicodeString Bracketed(const UnicodeString& text) {
    return u'[' + text + u']';
}

inline UnicodeString WithoutBrackets(const UnicodeString& text) {
    return text.StartsWith(u"[") && text.EndsWith(u"]") ? text.SubString(2, text.Length() - 2) : text;
}

/// The text whose characters in the ANSI code page are the UTF-8 bytes of the given one, and the way back.
inline UnicodeString ToStoredUtf8(const UnicodeString& text) {
    return AnsiString(UTF8String(text));
}

inline UnicodeString FromStoredUtf8(const UnicodeString& stored) {
    return UTF8String(AnsiString(stored)).Decode();
}

inline bool WordToBool(const UnicodeString& text, const UnicodeString& trueWord, const UnicodeString& falseWord,
                       bool def) {
    const UnicodeString word = text.UpperCase();
    if (word.IsEmpty()) {
        return def;
    }
    return word == trueWord.UpperCase() || (word != falseWord.UpperCase() && def);
}

/// The limit that "+oo" or "-oo" stands for.
template <class Float>
std::optional<Float> LimitOf(const UnicodeString& text) {
    if (text == u"+oo") {
        return std::numeric_limits<Float>::max();
    }
    if (text == u"-oo") {
        return std::numeric_limits<Float>::lowest();
    }
    return std::nullopt;
}

}  // namespace BTL::Private
