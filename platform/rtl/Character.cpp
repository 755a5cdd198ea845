/*
 * Classifies one UTF-16 unit through QChar, so half of a surrogate pair falls in no class.
 */
#include "platform/rtl/Character.h"

#include <QChar>

bool TCharacter::IsLetter(char16_t character) {
    return QChar(character).isLetter();
}

bool TCharacter::IsDigit(char16_t character) {
    return QChar(character).isDigit();
}

bool TCharacter::IsWhiteSpace(char16_t character) {
    return QChar(character).isSpace();
}
