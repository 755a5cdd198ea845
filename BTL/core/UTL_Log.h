#pragma once

#include <iosfwd>

#include "platform/rtl/Strings.h"

// The debug log of the process. Main thread only.

namespace UTL {

/// Takes the place of "CLog.txt" in the log folder. It has no effect once the log is open.
void set_log_file(const UnicodeString& fileName);
void set_logging(bool on);

/// Null while logging is off. The first call opens the file for appending and heads it with the time; a file that does
/// not open gives a stream that drops everything. The stream lives until the module is unloaded.
std::ostream* get_log_stream();

}  // namespace UTL
