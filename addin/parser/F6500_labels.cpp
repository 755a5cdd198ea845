/*
 * Finds the tester's labels in a record's text and takes out the spans they begin, passing over
 * matches inside what a user typed. One order of all labels is fixed at compile time, and a
 * label's place in it indexes both the texts and the bits of the letter sets, which the
 * constructor fills once. The Take methods share one path: text by id, suffix, span, then the
 * cutting function they pass in.
 */
#include "addin/parser/F6500_labels.h"

#include <algorithm>
#include <stdexcept>

#include "addin/parser/F6500_text.h"

namespace F6500 {
namespace {

// The order printed, typed, test must match the offsets by which Headers(), Typed() and Tests()
// slice the labels: two printed and seven typed ones put the first test label at place 9.
constexpr auto kAllLabels = [] {
    std::array<EIDS, std::size(kPrintedLabels) + std::size(kTypedLabels) + std::size(kTestLabels)> all{};
    auto next = std::ranges::copy(kPrintedLabels, all.begin()).out;
    next = std::ranges::copy(kTypedLabels, next).out;
    std::ranges::copy(kTestLabels, next);
    return all;
}();

/// The ids of the labels lie close together, so that a table by id finds a label's place without a search.
constexpr auto kFirstId = static_cast<std::int32_t>(*std::ranges::min_element(kAllLabels));
constexpr auto kLastId = static_cast<std::int32_t>(*std::ranges::max_element(kAllLabels));
constexpr std::int8_t kNoLabel = -1;

// Indexed by the id less the smallest id. Ids in the gaps between labels keep -1, which PlaceOf
// turns into an exception.
constexpr auto kPlaces = [] {
    std::array<std::int8_t, kLastId - kFirstId + 1> places{};
    std::ranges::fill(places, kNoLabel);
    for (std::size_t place = 0; place < kAllLabels.size(); ++place) {
        places[static_cast<std::size_t>(static_cast<std::int32_t>(kAllLabels[place]) - kFirstId)] =
            static_cast<std::int8_t>(place);
    }
    return places;
}();

std::size_t PlaceOf(EIDS label) {
    const auto id = static_cast<std::int32_t>(label);
    const std::int8_t place =
        id < kFirstId || id > kLastId ? kNoLabel : kPlaces[static_cast<std::size_t>(id - kFirstId)];
    if (place == kNoLabel) {
        throw std::out_of_range("no label");
    }
    return static_cast<std::size_t>(place);
}

/// The label and its suffix. Only a suffix needs `room`: a label alone is searched for as it stands.
std::u16string_view WithSuffix(const UnicodeString& label, std::u16string_view suffix, std::u16string& room) {
    if (suffix.empty()) {
        return label.view();
    }
    room.assign(label.view()).append(suffix);
    return room;
}

}  // namespace

CLabels::CLabels(const std::function<UnicodeString(EIDS)>& lookUp) {
    for (std::size_t place = 0; place < kAllLabels.size(); ++place) {
        labels_[place] = {kAllLabels[place], lookUp(kAllLabels[place])};
        const std::u16string_view text = labels_[place].Text.view();
        if (text.empty()) {
            continue;
        }
        const Places own = Places{1} << place;
        (text.front() < kAsciiLetters ? beginning_[text.front()] : beginningBeyondAscii_) |= own;
    }
}

const UnicodeString& CLabels::operator[](EIDS label) const {
    return labels_[PlaceOf(label)].Text;
}

bool CLabels::BeginsTypedLine(std::u16string_view line) const {
    // Every line starts with the empty string, so without the check one missing label would make
    // all lines count as typed.
    return std::ranges::any_of(
        Typed(), [&](const CLabel& label) { return !label.Text.IsEmpty() && line.starts_with(label.Text.view()); });
}

// A match after a typed label rules out the rest of its line, and the search goes on at the line
// end. With "MEMO" as a typed label, "CODE" in "MEMO: CODE 7\r\nCODE 9" is first met at 6,
// skipped, and found at 14.
std::size_t CLabels::Find(std::u16string_view text, std::u16string_view word) const {
    std::size_t found = FindText(text, word);
    while (found != text.npos) {
        // On the first line find_last_of gives npos, and adding 1 wraps it to 0.
        const std::size_t lineStart = text.find_last_of(kLineEnd, found) + 1;
        // Most labels begin their line, and nothing was typed before them.
        if (lineStart == found || !BeginsTypedLine(text.substr(lineStart, found - lineStart))) {
            break;
        }
        const std::size_t lineEnd = text.find_first_of(kLineEnd, found);
        found = lineEnd == text.npos ? lineEnd : FindText(text, word, lineEnd);
    }
    return found;
}

template <class Cut>
std::optional<UnicodeString> CLabels::Take(UnicodeString& text, EIDS label, std::u16string_view suffix,
                                           const Cut& cut) const {
    const UnicodeString& own = (*this)[label];
    // With an empty label the suffix alone would be searched for, and could match anywhere.
    if (own.IsEmpty()) {
        return std::nullopt;
    }
    // `word` may view this string, so it must live until the cut is done.
    std::u16string joined;
    const std::u16string_view word = WithSuffix(own, suffix, joined);
    const auto span = Locate(text, word);
    return span ? std::optional(cut(text, span->At, word, span->End)) : std::nullopt;
}

std::optional<UnicodeString> CLabels::TakeLine(UnicodeString& text, EIDS label, std::u16string_view suffix) const {
    return Take(text, label, suffix, [](UnicodeString& text, std::size_t at, std::u16string_view word, CLineEnd end) {
        return ExtractAt(text, at, word, end, false);
    });
}

std::optional<UnicodeString> CLabels::TakeLineAndLimit(UnicodeString& text, EIDS label,
                                                       std::u16string_view suffix) const {
    return Take(text, label, suffix, [](UnicodeString& text, std::size_t at, std::u16string_view word, CLineEnd end) {
        return ExtractAt(text, at, word, end, true);
    });
}

std::optional<UnicodeString> CLabels::TakeValue(UnicodeString& text, EIDS label, std::u16string_view suffix) const {
    return Take(text, label, suffix, ExtractValueAt);
}

std::optional<CLabels::CSpan> CLabels::Locate(const UnicodeString& text, std::u16string_view word) const {
    const std::size_t found = Find(text.view(), word);
    if (found == std::u16string_view::npos) {
        return std::nullopt;
    }
    // The span ends at the first line end after the label, of the kind that the rest of the text has.
    const std::u16string_view rest = text.view().substr(found);
    // Counted from the label, not from the start of the text; npos in the span means that no line
    // end follows.
    const std::size_t crLf = FindText(rest, kLineEnd);
    return CSpan{found, crLf == rest.npos ? CLineEnd{u"\n", FindText(rest, u"\n")} : CLineEnd{kLineEnd, crLf}};
}

}  // namespace F6500
