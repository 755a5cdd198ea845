#pragma once

#include "addin/parser/F6500_labels.h"
#include "addin/parser/F6500_record.h"

namespace F6500 {

/// What a value, limit or setting holds where the record prints none, as a measurement without its limit line.
inline constexpr char16_t kPartUnset[] = u"0";

/// The insulation and substitute leakage lines print the protection class between label and value.
bool PrintsClass(EIDS label);

/// The mark before the first line end of a span. Raises ERangeError when it has no line end.
EResult ResultMark(const UnicodeString& span);

/// Moves the checks and measurements of `text` into the record's `Values`, and sets its `ProtectionClass`.
/// Raises ERangeError for a line that lacks a part.
void ParseMeasuredValues(UnicodeString& text, CProtokoll& record, const CLabels& labels);

}  // namespace F6500
