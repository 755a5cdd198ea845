#pragma once

#include "platform/rtl/Strings.h"

inline const UnicodeString kEmptyString;
inline const AnsiString kEmptyAnsiString;

inline constexpr const char* kEmptyACharString = "";
inline constexpr const char16_t* kEmptyWCharString = u"";
inline constexpr const char16_t* kEmptyCharString = kEmptyWCharString;
