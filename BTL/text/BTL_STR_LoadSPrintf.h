#pragma once

#include "platform/rtl/Strings.h"

namespace BTL {

/// Uses the resource string as a printf format. A missing one gives the empty text.
AnsiString LoadSPrintfA(int id, ...);
UnicodeString LoadSPrintf(int id, ...);

}  // namespace BTL
