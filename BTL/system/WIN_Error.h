#pragma once

#include <cstdint>

#include "BTL/system/WIN_Exception.h"
#include "platform/rtl/Strings.h"

namespace WIN {

/// The system's text for an error code.
UnicodeString GetSystemMessage(std::uint32_t code);
UnicodeString GetErrorMessage(std::uint32_t code);
/// The text for the code in that function's section of the user's error-text file, or the system's text when no
/// function is named.
UnicodeString GetErrorMessage(std::uint32_t code, const UnicodeString& functionName);
/// The system's text for the thread's last error.
UnicodeString GetLastError();

/// Raises XLastError, or returns when the last error is 0. While the application terminates it shows the text
/// in a box and returns, so callers must be able to go on.
void ThrowLastError();
void ThrowLastError(const UnicodeString& file, int line);

/// Raises XWinError.
[[noreturn]] void ThrowSystemError(std::uint32_t code);
[[noreturn]] void ThrowSystemError(std::uint32_t code, const UnicodeString& functionName);

}  // namespace WIN
