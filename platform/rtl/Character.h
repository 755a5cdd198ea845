#pragma once

/// The Unicode classes of a character, for every script.
struct TCharacter {
    static bool IsLetter(char16_t character);
    static bool IsDigit(char16_t character);
    static bool IsWhiteSpace(char16_t character);
};
