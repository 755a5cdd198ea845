#pragma once

#include <cstdarg>

#include "platform/rtl/Strings.h"

/// Fills the printf format in the variable `text` from the arguments that follow the parameter `last` of the
/// enclosing function. A macro, because only that function can reach them.
#define BTL_FILL_FORMAT(text, last)                        \
    do {                                                   \
        std::va_list arguments;                            \
        va_start(arguments, last);                         \
        (text) = FormatStringV((text).c_str(), arguments); \
        va_end(arguments);                                 \
    } while (false)
