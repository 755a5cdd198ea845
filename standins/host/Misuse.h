#pragma once

#include "platform/rtl/Strings.h"

namespace host {

/// The add-in has broken the host's rules. It gets an exception; and as it may swallow that, the text also goes to the
/// standard error and the run counts as failed.
[[noreturn]] void ReportMisuse(const UnicodeString& text);

/// How often that has happened in this process.
int MisuseCount();

}  // namespace host
