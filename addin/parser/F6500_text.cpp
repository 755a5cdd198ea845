#include "addin/parser/F6500_text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/rtl/Exceptions.h"

namespace F6500 {
namespace {

constexpr std::size_t kKeptHead = 18;
constexpr std::size_t kKeptTail = 2;
constexpr std::u16string_view kLimit = kLimitLabel;

/// Whether `text`, which is at least as long as `word`, begins with it. Most texts differ in their first letters, and
/// this walk leaves them sooner than a general comparison.
bool HasPrefix(std::u16string_view text, std::u16string_view word) {
    std::size_t i = 0;
    while (i < word.size() && text[i] == word[i]) {
        ++i;
    }
    return i == word.size();
}

/// As UnicodeString::Trim: blanks and control characters go.
bool IsVisible(char16_t character) {
    return character > u' ';
}

std::u16string_view Trimmed(std::u16string_view text) {
    const auto first = std::find_if(text.begin(), text.end(), IsVisible);
    const auto last = std::find_if(text.rbegin(), text.rend(), IsVisible).base();
    return first < last ? std::u16string_view(first, last) : std::u16string_view();
}

std::u16string Without(std::u16string_view text, auto drops) {
    std::u16string kept(text.size(), u'\0');
    const auto end = std::ranges::copy_if(text, kept.begin(), [&](char16_t character) { return !drops(character); });
    kept.resize(static_cast<std::size_t>(end.out - kept.begin()));
    return kept;
}

bool IsBlank(char16_t character) {
    return character == u' ';
}

std::u16string_view EffectiveEnd(const UnicodeString& text, std::u16string_view end) {
    return end == kLineEnd && FindText(text.view(), end) == std::u16string_view::npos ? u"\n" : end;
}

UnicodeString Extract(UnicodeString& text, const UnicodeString& start, const UnicodeString& end, bool withLimit) {
    const std::size_t first = FindText(text.view(), start.view());
    if (first == std::u16string_view::npos) {
        return kLabelNotFound;
    }
    return ExtractAt(text, first, start.view(), EffectiveEnd(text, end.view()), withLimit);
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
    return UnicodeString(Without(text.view(), IsBlank));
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

namespace {

/// How far the span from a start label at the front of `rest` reaches: past the next `end` or past the text, and past
/// the line after it too when `withLimit` and that line begins with "LIMIT".
std::size_t SpanLength(std::u16string_view rest, CLineEnd end, bool withLimit) {
    const auto pastAt = [&](std::size_t found) { return found == rest.npos ? rest.size() : found + end.End.size(); };
    std::size_t past = pastAt(end.At);
    if (withLimit && rest.substr(past).starts_with(kLimit)) {
        past = pastAt(FindText(rest, end.End, past));
    }
    return past;
}

/// A search for the first `end`.
CLineEnd FirstEnd(std::u16string_view rest, std::u16string_view end) {
    return {end, FindText(rest, end)};
}

/// The first line end from `at` on, of the kind that EffectiveEnd picks for the whole text and CR LF. A CR LF after
/// `at` settles the kind, so the text before `at` is searched only when there is none.
CLineEnd FirstLineEndAfter(std::u16string_view text, std::size_t at) {
    const std::u16string_view rest = text.substr(at);
    const std::size_t crLf = FindText(rest, kLineEnd);
    // One that ends at `at` counts too.
    if (crLf != rest.npos || FindText(text.substr(0, at + 1), kLineEnd) != text.npos) {
        return {kLineEnd, crLf};
    }
    return FirstEnd(rest, u"\n");
}

/// The word after the first run of blanks, if another blank ends it.
std::optional<std::u16string_view> WordIn(std::u16string_view text) {
    const std::size_t blank = text.find(u' ');
    const std::size_t word = blank == text.npos ? blank : text.find_first_not_of(u' ', blank);
    const std::size_t end = word == text.npos ? word : text.find(u' ', word);
    return end == text.npos ? std::nullopt : std::optional(text.substr(word, end - word));
}

/// The last word of a span, through its line end, where it is a number with its unit glued to it ("0.30OHM"): the
/// unit then takes the place of the word that ends the number.
std::optional<std::u16string_view> GluedToUnit(std::u16string_view span) {
    const std::size_t blank = span.find(u' ');
    const std::size_t word = blank == span.npos ? blank : span.find_first_not_of(u' ', blank);
    if (word == span.npos) {
        return std::nullopt;
    }
    const std::u16string_view rest = span.substr(word, span.find_first_of(u"\r\n", word) - word);
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const auto isLetter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    const std::size_t lastDigit = rest.find_last_of(u"0123456789");
    const bool glued = lastDigit != rest.npos && lastDigit + 1 < rest.size() && isDigit(rest[lastDigit]) &&
                       std::ranges::all_of(rest.substr(lastDigit + 1), isLetter);
    return glued && rest.find(u' ') == rest.npos ? std::optional(rest) : std::nullopt;
}

/// As reading past the text with operator[] does.
[[noreturn]] void ThrowPastText() {
    throw ERangeError(u"Range check error");
}

/// ValueAfterBlank of a view.
UnicodeString ValueOf(std::u16string_view text) {
    const std::size_t blank = text.find(u' ');
    if (blank == text.npos) {
        return {};
    }
    return UnicodeString(Without(Trimmed(text.substr(blank)),
                                 [](char16_t character) { return character == u'\r' || character == u'\n'; }));
}

}  // namespace

UnicodeString ExtractAt(UnicodeString& text, std::size_t at, std::u16string_view start, std::u16string_view end,
                        bool withLimit) {
    return ExtractAt(text, at, start, FirstEnd(text.view().substr(at), end), withLimit);
}

UnicodeString ExtractAt(UnicodeString& text, std::size_t at, std::u16string_view start, CLineEnd end, bool withLimit) {
    const std::u16string_view rest = text.view().substr(at);
    const std::size_t past = SpanLength(rest, end, withLimit);
    const std::u16string_view value = past > start.size() ? rest.substr(start.size(), past - start.size()) : u"";
    // Room for all at once; the value is copied whole.
    std::u16string span;
    span.reserve(start.size() + value.size());
    std::ranges::remove_copy(start, std::back_inserter(span), u' ');
    span.append(value);
    text.Delete(static_cast<int>(at) + 1, static_cast<int>(past));
    return UnicodeString(std::move(span));
}

UnicodeString ExtractValueAt(UnicodeString& text, std::size_t at, std::u16string_view start, CLineEnd end) {
    const std::u16string_view rest = text.view().substr(at);
    const std::size_t past = SpanLength(rest, end, false);
    // The span begins with the start label without its blanks, so its first blank is the value's.
    UnicodeString value = ValueOf(past > start.size() ? rest.substr(start.size(), past - start.size()) : u"");
    text.Delete(static_cast<int>(at) + 1, static_cast<int>(past));
    return value;
}

std::size_t FindText(std::u16string_view text, std::u16string_view word, std::size_t from) {
    if (word.empty() || word.size() > text.size() || from > text.size() - word.size()) {
        return text.npos;
    }
    // Which of the two bytes of a letter is its low one.
    constexpr std::size_t kLowByte = std::endian::native == std::endian::little ? 0 : 1;
    constexpr unsigned kByteMask = 0xFF;
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    // Only the letters where the whole word still fits can begin it.
    const std::size_t byteEnd = (text.size() - word.size() + 1) * sizeof(char16_t);
    const int low = static_cast<int>(word.front() & kByteMask);
    for (std::size_t at = from * sizeof(char16_t) + kLowByte; at < byteEnd;) {
        const void* const hit = std::memchr(bytes + at, low, byteEnd - at);
        if (hit == nullptr) {
            break;
        }
        const auto offset = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - bytes);
        if (offset % sizeof(char16_t) == kLowByte && HasPrefix(text.substr(offset / sizeof(char16_t)), word)) {
            return offset / sizeof(char16_t);
        }
        at = offset + 1;
    }
    return text.npos;
}

UnicodeString LimitLineLength(const UnicodeString& text, const UnicodeString& separator) {
    std::size_t lineCount = 0;
    return LimitLineLength(text, separator, lineCount);
}

UnicodeString LimitLineLength(const UnicodeString& text, const UnicodeString& separator, std::size_t& lineCount) {
    lineCount = 0;
    const std::u16string_view end = EffectiveEnd(text, separator.view());
    std::u16string lines;
    lines.reserve(text.view().size());
    const std::u16string_view all = text.view();
    // Lines that are kept whole are copied together, up to the next line that is cut.
    std::size_t wholeFrom = 0;
    std::size_t lineStart = 0;
    for (auto found = FindText(all, end); found != all.npos; found = FindText(all, end, lineStart)) {
        const std::u16string_view line = all.substr(lineStart, found + end.size() - lineStart);
        if (line.size() > kKeptHead + kKeptTail) {
            lines.append(all.substr(wholeFrom, lineStart - wholeFrom));
            lines.append(line.substr(0, kKeptHead)).append(line.substr(line.size() - kKeptTail));
            wholeFrom = lineStart + line.size();
        }
        lineStart += line.size();
        ++lineCount;
    }
    lines.append(all.substr(wholeFrom, lineStart - wholeFrom));
    return UnicodeString(std::move(lines));
}

UnicodeString ValueAfterBlank(const UnicodeString& text) {
    return ValueOf(text.view());
}

UnicodeString WordAfterBlank(const UnicodeString& text) {
    const auto word = WordIn(text.view());
    if (!word) {
        ThrowPastText();
    }
    return UnicodeString(*word);
}

std::optional<UnicodeString> ExtractWordAfterBlank(UnicodeString& text, std::u16string_view start) {
    const std::size_t at = FindText(text.view(), start);
    if (at == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view rest = text.view().substr(at);
    const std::size_t past = SpanLength(rest, FirstLineEndAfter(text.view(), at), false);
    // The span begins with `start` without its blanks, so its first blank is the value's.
    const std::u16string_view span = past > start.size() ? rest.substr(start.size(), past - start.size()) : u"";
    auto word = WordIn(span);
    // The cut of a long line may leave a number with the last letters of its line glued to it; only a line that the
    // cut left whole shows a unit glued to its number.
    if (!word && past < kKeptHead + kKeptTail) {
        word = GluedToUnit(span);
    }
    UnicodeString found = word ? UnicodeString(*word) : UnicodeString();
    text.Delete(static_cast<int>(at) + 1, static_cast<int>(past));
    if (!word) {
        ThrowPastText();
    }
    return found;
}

std::vector<UnicodeString> SplitLines(const UnicodeString& text) {
    std::vector<UnicodeString> lines;
    ForEachLine(text.view(), [&](std::u16string_view line) { lines.emplace_back(line); });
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

bool HasFailedLine(const UnicodeString& text) {
    bool lone = false;
    ForEachLine(text.view(), [&](std::u16string_view line) {
        lone |= line.substr(0, line.find_last_not_of(u" \t") + 1) == std::u16string_view(&kFailMark, 1);
    });
    return lone || HasLineMarked(text, kFailMark);
}

}  // namespace F6500
