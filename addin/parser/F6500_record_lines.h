#pragma once

#include <string_view>

#include "addin/parser/F6500_labels.h"
#include "addin/parser/F6500_record.h"

namespace F6500 {

/// No label, no mark and no record's first line: no rule of the line account claims it. It marks where a record was
/// cut off, in the text that the data file keeps.
inline constexpr std::u16string_view kDamageLine = u"?";

/// Whether every line end of the text is CR LF, or every one LF. A lone CR or LF among CR LF joins two lines.
bool HasUniformLineEnds(const UnicodeString& text);

/// Judges a record by one account of all the lines of its raw text, after its labels were read from `cut`, the raw
/// text with its lines cut to 18 characters; `leftover` is what that reading left of it. Every line must be claimed by
/// exactly one rule. A line that none claims, a line that holds a second one, and a line that the reading took
/// otherwise than the account mark the record as damaged, with the flaw and the line that show it first. A test that
/// was read takes its mark from its uncut line, and a test line that the reading left over adds a value unless it
/// passed. Never raises.
void AccountForLines(const UnicodeString& raw, const UnicodeString& cut, const UnicodeString& leftover,
                     CProtokoll& record, const CLabels& labels);

/// Marks a record as damaged whose reading raised, with the line that it could not read where one shows: a lone CR or
/// LF, a line of which the reading took a part, or a measurement's line without its value or unit. `leftover` is what
/// the reading left of `cut` when it raised.
void MarkUnreadable(const UnicodeString& raw, const UnicodeString& cut, const UnicodeString& leftover,
                    CProtokoll& record, const CLabels& labels);

}  // namespace F6500
