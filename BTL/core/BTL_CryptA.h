#pragma once

#include "platform/rtl/Strings.h"

namespace BTL {

/// Disguise 8-bit text without a key, and keep its length. A text that holds a zero byte does not come back.
AnsiString EncryptCLA(const AnsiString& text);
AnsiString DecryptCLA(const AnsiString& text);

}  // namespace BTL
