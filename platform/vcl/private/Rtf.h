#pragma once

#include "platform/rtl/Strings.h"

class QTextDocument;

namespace platform {

bool IsRtf(const UnicodeString& text);
/// Appends what the text holds to the document. Damaged text gives as much as can be read.
void ReadRtf(const UnicodeString& text, QTextDocument* document);

}  // namespace platform
