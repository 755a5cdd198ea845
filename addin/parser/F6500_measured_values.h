#pragma once

#include "addin/parser/F6500_labels.h"
#include "addin/parser/F6500_record.h"

namespace F6500 {

/// The mark before the first line end of a span. Raises ERangeError when it has no line end.
EResult ResultMark(const UnicodeString& span);

/// Moves the checks and measurements of `text` into the record's `Values`, and sets its `ProtectionClass`.
/// Raises ERangeError for a line that lacks a part.
void ParseMeasuredValues(UnicodeString& text, CProtokoll& record, const CLabels& labels);

/// Appends a value for each line that is marked as failed, unless a user typed it. The label need not be a known one:
/// it may be garbled, or name a test that the id files lack.
void AppendFailedLines(const UnicodeString& text, CProtokoll& record, const CLabels& labels);

/// Whether a failed test's line seems to have lost the line end before or after it.
bool HasFailureInJoinedLine(const UnicodeString& text, const CLabels& labels);

}  // namespace F6500
