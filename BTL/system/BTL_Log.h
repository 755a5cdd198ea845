#pragma once

#include "platform/rtl/Strings.h"

namespace BTL {

/// The log is "Log.txt" in the bin folder until this is called. An empty name turns it off.
void SetLogFile(const UnicodeString& file);

/// Appends one line in the ANSI code page. Never raises.
void Log(const UnicodeString& line);

}  // namespace BTL
