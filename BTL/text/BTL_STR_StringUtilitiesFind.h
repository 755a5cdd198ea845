#pragma once

#include "platform/rtl/Strings.h"

// A number starts at its first digit, or at a sign directly before it. Positions count from 1; when nothing is found,
// position and length are 0.

namespace BTL {

bool Find1stInt(const UnicodeString& text, int& position, int& length);

/// With its fraction (after '.', ',' or the locale's separator) and its exponent.
bool Find1stFloat(const UnicodeString& text, int& position, int& length);
UnicodeString Cut1stFloat(const UnicodeString& text, int& position);
UnicodeString Cut1stFloat(const UnicodeString& text);

}  // namespace BTL
