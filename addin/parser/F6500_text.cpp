#include "addin/parser/F6500_text.h"

#include <algorithm>

#include "BTL/text/BTL_STR_Replace.h"

namespace F6500 {
namespace {

constexpr std::size_t kKeptHead = 18;
constexpr std::size_t kKeptTail = 2;

UnicodeString EffectiveEnd(const UnicodeString& text, const UnicodeString& end) {
    return end.view() == kLineEnd && !text.Contains(end) ? UnicodeString(u"\n") : end;
}

/// The position after the next `end`, or after the text.
int PastNext(const UnicodeString& text, const UnicodeString& end, int from) {
    const int position = text.Pos(end, from);
    return position > 0 ? position + end.Length() : text.Length() + 1;
}

UnicodeString Extract(UnicodeString& text, const UnicodeString& start, const UnicodeString& end, bool withLimit) {
    const int first = text.Pos(start);
    if (first == 0) {
        return kLabelNotFound;
    }
    const UnicodeString separator = EffectiveEnd(text, end);
    int past = PastNext(text, separator, first);
    if (withLimit && text.view().substr(past - 1).starts_with(kLimitLabel)) {
        past = PastNext(text, separator, past);
    }
    const int valueStart = first + start.Length();
    UnicodeString span = RemoveBlanks(start) + text.SubString(valueStart, past - valueStart);
    text.Delete(first, past - first);
    return span;
}

}  // namespace

UnicodeString ReplaceFirst(UnicodeString text, const UnicodeString& search, const UnicodeString& replacement) {
    ReplaceFirstInPlace(text, search, replacement);
    return text;
}

bool ReplaceFirstInPlace(UnicodeString& text, const UnicodeString& search, const UnicodeString& replacement) {
    const int position = text.Pos(search);
    if (position > 0) {
        text.Delete(position, search.Length()).Insert(replacement, position);
    }
    return position > 0;
}

UnicodeString RemoveFirst(const UnicodeString& text, const UnicodeString& part) {
    return ReplaceFirst(text, part, {});
}

UnicodeString RemoveBlanks(const UnicodeString& text) {
    return BTL::DeleteChars(text, u' ');
}

UnicodeString TrimTrailingBlanks(const UnicodeString& text) {
    return UnicodeString(text.view().substr(0, text.view().find_last_not_of(u' ') + 1));
}

UnicodeString ExtractBetweenLabels(UnicodeString& text, const UnicodeString& start, const UnicodeString& end) {
    return Extract(text, start, end, false);
}

UnicodeString ExtractBetweenLabelsSkipLimit(UnicodeString& text, const UnicodeString& start, const UnicodeString& end) {
    return Extract(text, start, end, true);
}

UnicodeString LimitLineLength(const UnicodeString& text, const UnicodeString& separator) {
    const UnicodeString end = EffectiveEnd(text, separator);
    std::u16string lines;
    std::u16string_view rest = text.view();
    for (auto found = rest.find(end.view()); found != rest.npos; found = rest.find(end.view())) {
        const std::u16string_view line = rest.substr(0, found + end.Length());
        if (line.size() > kKeptHead + kKeptTail) {
            lines.append(line.substr(0, kKeptHead)).append(line.substr(line.size() - kKeptTail));
        } else {
            lines.append(line);
        }
        rest.remove_prefix(line.size());
    }
    return UnicodeString(std::move(lines));
}

UnicodeString ValueAfterBlank(const UnicodeString& text) {
    const int blank = text.Pos(u' ');
    return blank > 0 ? BTL::DeleteChars(BTL::DeleteChars(text.SubString(blank).Trim(), u'\r'), u'\n') : UnicodeString();
}

UnicodeString WordAfterBlank(const UnicodeString& text) {
    int position = text.Pos(u' ');
    while (text[position] == u' ') {
        ++position;
    }
    UnicodeString word;
    while (text[position] != u' ') {
        word += text[position++];
    }
    return word;
}

std::vector<UnicodeString> SplitLines(const UnicodeString& text) {
    std::vector<UnicodeString> lines;
    for (std::u16string_view rest = text.view(); !rest.empty();) {
        const std::size_t length = std::min(rest.find_first_of(kLineEnd), rest.size());
        if (length > 0) {
            lines.emplace_back(rest.substr(0, length));
        }
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    return lines;
}

bool HasLineMarked(const UnicodeString& text, char16_t mark) {
    const std::u16string_view view = text.view();
    const std::u16string ending = {u' ', mark};
    for (auto found = view.find(ending); found != view.npos; found = view.find(ending, found + 1)) {
        const auto next = view.find_first_not_of(u" \t", found + ending.size());
        if (next == view.npos || view[next] == u'\r' || view[next] == u'\n') {
            return true;
        }
    }
    return false;
}

bool HasAnyMark(const UnicodeString& text) {
    return HasLineMarked(text, kPassMark) || HasLineMarked(text, kFailMark);
}

}  // namespace F6500
