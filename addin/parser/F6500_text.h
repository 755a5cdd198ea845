#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/rtl/Strings.h"

namespace F6500 {

inline constexpr char16_t kLineEnd[] = u"\r\n";

/// What the Extract functions answer when the start label does not occur.
inline constexpr char16_t kLabelNotFound[] = u"fehler";

/// The last letter of a measuring line.
inline constexpr char16_t kPassMark = u'P';
inline constexpr char16_t kFailMark = u'F';

/// Begins the line that holds the limit of the measurement above it.
inline constexpr char16_t kLimitLabel[] = u"LIMIT";
/// Follows the current on the setting line of a residual-current test: "RCD 30 mA 180 DEG".
inline constexpr char16_t kRcdCurrentUnit[] = u"mA";

UnicodeString ReplaceFirst(UnicodeString text, const UnicodeString& search, const UnicodeString& replacement);
/// False when `search` does not occur.
bool ReplaceFirstInPlace(UnicodeString& text, const UnicodeString& search, const UnicodeString& replacement);
UnicodeString RemoveFirst(const UnicodeString& text, const UnicodeString& part);
UnicodeString RemoveBlanks(const UnicodeString& text);
UnicodeString TrimTrailingBlanks(const UnicodeString& text);

/// Cuts the span from `start` through the next `end` (or the end of the text) out of `text`, and returns it without
/// the blanks of `start`. An `end` of CR LF stands for LF in a text that has no CR LF.
UnicodeString ExtractBetweenLabels(UnicodeString& text, const UnicodeString& start, const UnicodeString& end);
/// The same, but a line that follows and begins with "LIMIT" belongs to the span.
UnicodeString ExtractBetweenLabelsSkipLimit(UnicodeString& text, const UnicodeString& start, const UnicodeString& end);
/// The same for a `start` that stands at index `at`, through the next `end` as it is.
UnicodeString ExtractAt(UnicodeString& text, std::size_t at, std::u16string_view start, std::u16string_view end,
                        bool withLimit);

/// The line end that a span takes, and the index of its first occurrence after the start of the span, or npos.
struct CLineEnd {
    std::u16string_view End;
    std::size_t At;
};
/// The same with the first line end found already.
UnicodeString ExtractAt(UnicodeString& text, std::size_t at, std::u16string_view start, CLineEnd end, bool withLimit);

/// ValueAfterBlank of the span that ExtractAt would cut out, without its LIMIT line. It cuts the span out too.
UnicodeString ExtractValueAt(UnicodeString& text, std::size_t at, std::u16string_view start, CLineEnd end);

/// The lines of `text`, each cut to its first 18 and last 2 characters. Text after the last separator is dropped.
UnicodeString LimitLineLength(const UnicodeString& text, const UnicodeString& separator);
/// The same, and how many lines it kept.
UnicodeString LimitLineLength(const UnicodeString& text, const UnicodeString& separator, std::size_t& lineCount);

/// What follows the first blank, without line ends and trimmed. Empty when there is no blank.
UnicodeString ValueAfterBlank(const UnicodeString& text);
/// The word after the first run of blanks. Raises ERangeError unless another blank ends that word.
UnicodeString WordAfterBlank(const UnicodeString& text);

/// WordAfterBlank of what ExtractBetweenLabels(text, start, kLineEnd) cuts out; nothing, and no cut, when `start` does
/// not occur. It raises as WordAfterBlank does, once the span is cut out.
std::optional<UnicodeString> ExtractWordAfterBlank(UnicodeString& text, std::u16string_view start);

/// The index of the first `word` in `text`, as std::u16string_view::find gives it, or npos. It looks for the first
/// letter with the C library's byte search, which is faster in the texts of a record. An empty word is never found.
std::size_t FindText(std::u16string_view text, std::u16string_view word, std::size_t from = 0);

/// Calls `visit` with each line between any CR or LF, without the empty ones.
void ForEachLine(std::u16string_view text, auto visit) {
    while (!text.empty()) {
        const auto lineEnd =
            std::ranges::find_if(text, [](char16_t character) { return character == u'\r' || character == u'\n'; });
        const auto length = static_cast<std::size_t>(lineEnd - text.begin());
        if (length > 0) {
            visit(text.substr(0, length));
        }
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}
/// The same lines, as texts of their own.
std::vector<UnicodeString> SplitLines(const UnicodeString& text);
/// Whether some line ends with a blank and this letter.
bool HasLineMarked(const UnicodeString& text, char16_t mark);
/// The same for either mark.
bool HasAnyMark(const UnicodeString& text);
/// Whether some line shows a failed test: it ends with a blank and F, or it is a lone F, a test that has lost all but
/// its mark.
bool HasFailedLine(const UnicodeString& text);

}  // namespace F6500
