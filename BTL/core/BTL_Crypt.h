#pragma once

#include "platform/rtl/Strings.h"

namespace BTL {

/// Keeps a setting from being read at a glance. This is scrambling, not encryption. Only characters of the ANSI code
/// page survive, and the empty text stays empty.
class CSimpleCrypt {
public:
    explicit CSimpleCrypt(AnsiString key);

    /// Lower-case hexadecimal text. Random bytes are mixed in, so the same text gives different results.
    UnicodeString Encrypt(const UnicodeString& text) const;
    /// A text that Encrypt did not make gives nonsense, not an error.
    UnicodeString Decrypt(const UnicodeString& hex) const;

private:
    AnsiString key_;
};

/// Scramble with the product's key, the hexadecimal setting "CryptKey" in "Application.ini". They throw Exception when
/// that is missing or not hexadecimal, unless the text is empty.
UnicodeString Encrypt(const UnicodeString& text);
UnicodeString Decrypt(const UnicodeString& hex);

}  // namespace BTL
