#include "addin/parser/F6500_record_lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "addin/parser/F6500_measured_values.h"
#include "addin/parser/F6500_text.h"

namespace F6500 {
namespace {

using Text = std::u16string_view;

constexpr Text kCrLf = kLineEnd;
constexpr Text kLf = u"\n";
constexpr Text kLimit = kLimitLabel;
constexpr char16_t kBlank = u' ';
constexpr char16_t kTestVoltageUnit = u'V';
constexpr char16_t kUnset[] = u"0";
constexpr Text kLoneFailMark = u"F";
constexpr auto kLabelPlaces = static_cast<std::size_t>(std::bit_width(CLabels::kTestPlaces));
constexpr auto kFirstTestPlace = static_cast<std::size_t>(std::countr_zero(CLabels::kTestPlaces));
/// A measurement prints a value and its unit.
constexpr std::size_t kMeasuredWords = 2;

enum class EKind {
    Empty,
    Header,   ///< A line that the tester prints itself, or one that holds what a user typed.
    Limit,    ///< The limit of the measurement above it.
    Test,     ///< A check or a measurement.
    Setting,  ///< A test's setting, which the measurement in the next line uses.
    Other,    ///< A line without a label that we know.
};

struct CLine {
    Text uncut;
    Text cut;  ///< What the labels were read from.
    EKind kind = EKind::Other;
    std::optional<EIDS> label{};
    std::size_t place = 0;  ///< The place of `label` among all labels.
    EResult mark = EResult::None;
    bool taken = false;  ///< The reading of the labels took it.
};

struct CLineEnds {
    Text End;
    std::size_t Count;
    Text Tail;  ///< What follows the last line end.
};

/// The line end of a text whose line ends are all of one kind, and how many there are. A lone CR or LF among CR LF
/// joins two lines. With `lines`, each line before a line end goes there without its line end, as SplitAt gives it.
std::optional<CLineEnds> UniformLineEnd(Text text, std::vector<Text>* lines = nullptr) {
    std::size_t crs = 0;
    std::size_t lfs = 0;
    std::size_t crLfs = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] > u'\r') {
            continue;  // Most letters are neither, and this is the only test they need.
        }
        if (text[i] == u'\r') {
            ++crs;
            crLfs += i + 1 < text.size() && text[i + 1] == u'\n' ? 1 : 0;
        } else if (text[i] == u'\n') {
            ++lfs;
            if (lines) {
                lines->push_back(text.substr(lineStart, i - lineStart));
            }
            lineStart = i + 1;
        }
    }
    const Text tail = text.substr(lineStart);
    if (crs == 0) {
        return CLineEnds{kLf, lfs, tail};
    }
    if (crs != crLfs || lfs != crLfs) {
        return std::nullopt;
    }
    if (lines) {
        // Each line then ends with the CR of its line end.
        for (Text& line : *lines) {
            line.remove_suffix(1);
        }
    }
    return CLineEnds{kCrLf, crLfs, tail};
}

/// The number, counted from 1, of the first line that a lone CR or LF ends, where the text's line ends are not all of
/// one kind. The more common kind of line end is taken as the record's own.
std::int32_t LineOfOddEnd(Text text) {
    std::size_t crLfs = 0;
    for (std::size_t at = FindText(text, kCrLf); at != text.npos; at = FindText(text, kCrLf, at + 1)) {
        ++crLfs;
    }
    const auto lfs = static_cast<std::size_t>(std::ranges::count(text, u'\n'));
    const bool byCrLf = crLfs > 0 && crLfs >= lfs - crLfs;
    std::int32_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (byCrLf && text.substr(i).starts_with(kCrLf)) {
            ++line;
            ++i;
        } else if (!byCrLf && text[i] == u'\n') {
            ++line;
        } else if (text[i] == u'\r' || text[i] == u'\n') {
            return line;
        }
    }
    return 0;
}

/// The lines before each `end`; `tail` is what follows the last one. `expected` lines are made room for at once.
std::vector<Text> SplitAt(Text text, Text end, Text& tail, std::size_t expected) {
    std::vector<Text> lines;
    lines.reserve(expected);
    for (auto found = FindText(text, end); found != text.npos; found = FindText(text, end)) {
        lines.push_back(text.substr(0, found));
        text.remove_prefix(found + end.size());
    }
    tail = text;
    return lines;
}

/// Whether two texts are equal, compared by their bytes, which is faster than letter by letter.
bool SameLetters(Text one, Text other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size() * sizeof(char16_t)) == 0;
}

bool IsBlank(Text text) {
    return text.find_first_not_of(kBlank) == text.npos;
}

/// The number, counted from 1, of the first of `lines` that the reading took a part of, as of a label amid a line, or
/// 0. What the reading left stands in the order of the lines, and it takes a label through the end of its line, so
/// such a line begins with what was left of it.
std::int32_t LineOfTakenPart(const std::vector<Text>& lines, Text leftover, Text end) {
    Text tail;
    std::vector<Text> left = SplitAt(leftover, end, tail, lines.size());
    left.push_back(tail);
    auto next = lines.begin();
    for (const Text kept : left) {
        const auto same = std::find_if(next, lines.end(), [&](Text line) { return SameLetters(line, kept); });
        if (same != lines.end()) {
            next = same + 1;
        } else if (const auto part = std::find_if(next, lines.end(), [&](Text line) { return line.starts_with(kept); });
                   !kept.empty() && part != lines.end()) {
            return static_cast<std::int32_t>(part - lines.begin()) + 1;
        }
    }
    return 0;
}

/// A blank and P or F end a test's line.
EResult MarkOf(Text line) {
    if (line.size() >= 2 && line[line.size() - 2] == kBlank) {
        switch (line.back()) {
            case kPassMark: return EResult::Passed;
            case kFailMark: return EResult::Failed;
            default: break;
        }
    }
    return EResult::None;
}

/// A test's label is a word of its own. A header label may have a number after it. The longest label wins, and of
/// equally long ones the first.
std::optional<EIDS> LabelOf(Text line, const CLabels& labels, EKind& kind, std::size_t& foundPlace) {
    std::optional<EIDS> found;
    std::size_t length = 0;
    // Only the labels that begin with the line's first letter can begin the line; they are tried in their order.
    for (CLabels::Places left = labels.BeginningWith(line.front()); left != 0; left &= left - 1) {
        const auto place = static_cast<std::size_t>(std::countr_zero(left));
        const CLabels::CLabel& label = labels.AtPlace(place);
        const Text text = label.Text.view();
        const std::size_t size = text.size();
        if (size <= length || !line.starts_with(text)) {
            continue;
        }
        const bool isHeader = ((CLabels::Places{1} << place) & CLabels::kHeaderPlaces) != 0;
        const bool endsWord = line.size() == size || line[size] == kBlank;
        if (isHeader || endsWord) {
            found = label.Id;
            foundPlace = place;
            length = size;
            kind = isHeader ? EKind::Header : EKind::Test;
        }
    }
    return found;
}

/// The insulation test's voltage and the RCD test's current and angle stand in a line of their own.
bool IsSetting(const CLine& line) {
    return line.mark == EResult::None &&
           ((line.label == EIDS::LabelInsulation && line.uncut.back() == kTestVoltageUnit) ||
            (line.label == EIDS::LabelRcd && line.uncut.find(kRcdCurrentUnit) != Text::npos));
}

/// Visual and function checks have no limit.
bool HasLimit(EIDS label) {
    return label != EIDS::LabelVisual && label != EIDS::LabelFunction;
}

/// The words between a label and the mark: none for a check, a value and its unit (and more) for a measurement.
bool HasTestShape(Text afterLabel, EIDS label) {
    if (afterLabel.empty() || afterLabel.front() != kBlank) {
        return false;
    }
    std::size_t words = 0;
    for (std::size_t at = afterLabel.find_first_not_of(kBlank); at != Text::npos;
         at = afterLabel.find_first_not_of(kBlank, afterLabel.find(kBlank, at))) {
        ++words;
    }
    const std::size_t beforeMark = words - 1;
    return HasLimit(label) && label != EIDS::LabelPelv ? beforeMark >= kMeasuredWords : beforeMark == 0;
}

/// Whether `holds(label, place, at)` for some index `at` in `text` where one of the `candidates` stands, `place` being
/// that label's place.
bool AnyPlaceOf(Text text, CLabels::Places candidates, const CLabels& labels, auto holds) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (CLabels::Places left = labels.BeginningWith(text[at]) & candidates; left != 0; left &= left - 1) {
            const auto place = static_cast<std::size_t>(std::countr_zero(left));
            const CLabels::CLabel& label = labels.AtPlace(place);
            if (text.substr(at).starts_with(label.Text.view()) && holds(label, place, at)) {
                return true;
            }
        }
    }
    return false;
}

/// "EARTH OL OHM F" at `at` in a line that ends with a mark: a test's label and the rest of its line, whatever its
/// value looks like.
bool StartsTestLine(Text text, const CLabels::CLabel& test, std::size_t at) {
    return HasTestShape(text.substr(at + test.Text.view().size()), test.Id);
}

/// These labels begin lines only with a number after them, the site label with or without one.
bool IsNumbered(EIDS label) {
    return label == EIDS::LabelDeviceType || label == EIDS::LabelDepartment || label == EIDS::LabelMemo;
}

/// "F-FUNCSITE A": the start of a header line at `found`, in a record that has no other line that starts so.
bool StartsMissingHeader(Text text, const CLabels::CLabel& header, std::size_t found, const CLine& own,
                         const std::vector<CLine>& lines) {
    const auto hasOtherLine = [&](Text start) {
        return std::ranges::any_of(lines, [&](const CLine& line) {
            return &line != &own && line.uncut.starts_with(start) && line.uncut.size() > start.size() &&
                   line.uncut[start.size()] == kBlank;
        });
    };
    const EIDS id = header.Id;
    std::size_t after = found + header.Text.view().size();
    const bool numbered = after < text.size() && text[after] >= u'0' && text[after] <= u'9';
    if (numbered && (IsNumbered(id) || id == EIDS::LabelSite)) {
        ++after;
    } else if (IsNumbered(id)) {
        return false;
    }
    return after < text.size() && text[after] == kBlank && !hasOtherLine(text.substr(found, after - found));
}

/// "VISUAL FPOLARITY OK P", "VISUAL F LEAD OK P": a mark before the end, with more letters after it or a blank, where a
/// test's line has only numbers and units. The line below has lost its line end, or its line end became a blank, and
/// its mark, which need not be this line's, ends the whole. A line that ends without a mark is a failed test however it
/// was spoilt.
bool HoldsMarkOfJoinedLine(Text rest) {
    if (MarkOf(rest) == EResult::None) {
        return false;
    }
    // The blank before the mark at the end is the last one that the walk looks after.
    for (std::size_t at = rest.find(kBlank); at != Text::npos && at + 2 < rest.size(); at = rest.find(kBlank, at + 1)) {
        const char16_t mark = rest[at + 1];
        if (mark == kPassMark || mark == kFailMark) {
            return true;
        }
    }
    return false;
}

/// The tester prints only a number and its unit after LIMIT. A mark at the end, or a test's label glued to the unit,
/// ends or begins the line below, which has lost its line end: its label may be one that the id files lack, or it may
/// have lost its mark (`LIMIT 0.30 OHMPOLARITY BAD F`, `LIMIT 25 VFUNCTION`).
bool HoldsLineBelowLimit(Text rest, const CLabels& labels) {
    return MarkOf(rest) != EResult::None ||
           AnyPlaceOf(rest, CLabels::kTestPlaces, labels,
                      [&](const CLabels::CLabel& test, std::size_t, std::size_t at) {
                          const std::size_t after = at + test.Text.view().size();
                          return at > 0 && rest[at - 1] != kBlank && (after == rest.size() || rest[after] == kBlank);
                      });
}

/// The test number and the date are the tester's own, and nobody types a mark after them.
bool IsPrinted(const CLine& line) {
    return line.kind == EKind::Header && std::ranges::find(kPrintedLabels, *line.label) != std::end(kPrintedLabels);
}

/// Whether the rest of a line, after its label, holds a second line.
bool HoldsSecondLine(const CLine& line, Text rest, const std::vector<CLine>& lines, const CLabels& labels) {
    // A user may type the word, but the tester prints it only at the start of a line.
    if (line.kind != EKind::Header && rest.find(kLimit) != Text::npos) {
        return true;
    }
    if (line.kind == EKind::Limit && HoldsLineBelowLimit(rest, labels)) {
        return true;
    }
    // The mark ends the line below, whose label the id files may lack: "DATE 05-MAR-21 POLARITY BAD F".
    if (IsPrinted(line) && MarkOf(rest) != EResult::None) {
        return true;
    }
    // The line below may bear a label that the id files lack, and only the mark before it shows where it begins.
    if (line.kind == EKind::Test && HoldsMarkOfJoinedLine(rest)) {
        return true;
    }
    // A test line can only have been swallowed whole when the rest ends with its mark. One walk looks for both kinds.
    const CLabels::Places tests = MarkOf(rest) != EResult::None ? CLabels::kTestPlaces : 0;
    return AnyPlaceOf(rest, tests | CLabels::kHeaderPlaces, labels,
                      [&](const CLabels::CLabel& label, std::size_t place, std::size_t at) {
                          return ((CLabels::Places{1} << place) & CLabels::kTestPlaces) != 0
                                     ? StartsTestLine(rest, label, at)
                                     : StartsMissingHeader(rest, label, at, line, lines);
                      });
}

/// The tester prints none; the line ends are cut off already.
bool HoldsControlCharacter(Text line) {
    constexpr char16_t kFirstPrintable = u' ';
    constexpr char16_t kDelete = u'\x7F';
    constexpr char16_t kLastControl = u'\x9F';
    return std::ranges::any_of(line,
                               [&](char16_t c) { return c < kFirstPrintable || (c >= kDelete && c <= kLastControl); });
}

/// "EARTH 0.08 OHM P", "INS 500V", "TOUCH <0.02 mA P": a word, and a number after it.
bool PrintsNumberAfterWord(Text line) {
    const std::size_t blank = line.find(kBlank);
    const std::size_t next = blank == Text::npos ? blank : line.find_first_not_of(kBlank, blank);
    if (blank == 0 || next == Text::npos) {
        return false;
    }
    const char16_t first = line[next];
    return (first >= u'0' && first <= u'9') || first == u'<' || first == u'>';
}

UnicodeString FirstWord(Text text) {
    return UnicodeString(text.substr(0, text.find(kBlank)));
}

/// A test line that the reading left over. Unlike the reading it never raises: whatever the line lacks, its mark
/// counts. The label need not be a known one: it may be garbled, or name a test that the id files lack.
CMesswerte ReadLeftoverLine(const CLine& line, const CLabels& labels) {
    const UnicodeString text(line.uncut);
    CMesswerte value{.Name = FirstWord(line.uncut), .Extra = kUnset, .Result = line.mark};
    if (line.label) {
        value.Name = *line.label == EIDS::LabelRcd ? kRcdTripTime : labels[*line.label];
    }
    const bool printsClass = line.label && PrintsClass(*line.label);
    value.Value = FirstWord(ValueAfterBlank(printsClass ? RemoveFirst(text, u" ") : text).view());
    return value;
}

class CAccount {
public:
    CAccount(CProtokoll& record, const CLabels& labels) : record_(record), labels_(labels) {}

    /// False when a line is unaccounted for. `Flaw` and `FlawLine` then say why.
    bool Judge(const UnicodeString& raw, const UnicodeString& cutText, const UnicodeString& leftover) {
        std::vector<Text> uncut;
        // About a line for every ten letters: a record has few shorter lines, and more cost only a regrowth.
        constexpr std::size_t kLettersPerLine = 10;
        uncut.reserve(raw.view().size() / kLettersPerLine + 1);
        const auto ends = UniformLineEnd(raw.view(), &uncut);
        if (!ends) {
            return Refuse(EFlaw::LineEnd, LineOfOddEnd(raw.view()));
        }
        const Text end = ends->End;
        const Text tail = ends->Tail;
        // The reading never sees a line that has lost its end: the record was cut off inside it.
        if (!IsBlank(tail)) {
            return Refuse(EFlaw::CutOff);
        }
        // Most records have no line long enough to be cut, and then each line was read as it stands.
        const bool cutNone = SameLetters(cutText.view(), raw.view());
        Text cutTail;
        const std::vector<Text> cut =
            cutNone ? std::vector<Text>() : SplitAt(cutText.view(), end, cutTail, ends->Count);
        if (!cutNone && cut.size() != uncut.size()) {
            return false;
        }
        lines_.reserve(uncut.size());
        for (std::size_t i = 0; i < uncut.size(); ++i) {
            CLine& line = lines_.emplace_back();
            line.uncut = uncut[i];
            line.cut = cutNone ? uncut[i] : cut[i];
        }
        // A line that the reading took a part of is most often one that no rule claims either, which tells more.
        const bool tookWholeLines = MarkTaken(leftover.view(), end);
        Classify();
        if (const std::optional<EIDS> lacking = LabelLackedByMeasurement()) {
            return Refuse(EFlaw::LabelMissing, static_cast<std::int32_t>(*lacking));
        }
        if (const auto unclaimed = std::ranges::find_if_not(lines_, [&](const CLine& line) { return IsClaimed(line); });
            unclaimed != lines_.end()) {
            return Refuse(*unclaimed);
        }
        if (!tookWholeLines) {
            return Refuse(EFlaw::Unclaimed, TakenPart(leftover.view(), end));
        }
        return TakeMarks();
    }

    EFlaw Flaw() const { return flaw_; }
    std::int32_t FlawLine() const { return flawLine_; }

    void AppendLeftovers() {
        // The last limit that the reading gave a value of each name, for a leftover line that has none below it.
        const std::size_t read = record_.Values.size();
        const auto limitOf = [&](const UnicodeString& name) {
            for (std::size_t i = read; i > 0; --i) {
                if (record_.Values[i - 1].Name == name) {
                    return record_.Values[i - 1].Limit;
                }
            }
            return UnicodeString();
        };
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const CLine& line = lines_[i];
            if (line.kind == EKind::Setting) {
                // A trip time that is added below was measured at this setting, not at that of the first one. The
                // account has held, so a test of the setting's label stands right below it.
                const CLine& test = lines_[i + 1];
                if (!line.taken && line.label == EIDS::LabelRcd && !test.taken && test.mark != EResult::Passed) {
                    AppendRcdSetting(line);
                }
                continue;
            }
            // An unknown line without a mark is the garbled start, which is no test.
            const bool isTest = line.kind == EKind::Test || (line.kind == EKind::Other && line.mark != EResult::None);
            // A known test that passed beyond what the reading takes changes nothing.
            if (line.taken || !isTest || (line.kind == EKind::Test && line.mark == EResult::Passed)) {
                continue;
            }
            CMesswerte value = ReadLeftoverLine(line, labels_);
            if (line.mark != EResult::None) {
                const bool limitFollows = i + 1 < lines_.size() && lines_[i + 1].kind == EKind::Limit;
                value.Limit = limitFollows ? FirstWord(ValueAfterBlank(UnicodeString(lines_[i + 1].uncut)).view())
                                           : limitOf(value.Name);
            }
            record_.Values.push_back(std::move(value));
        }
    }

    /// The current and the angle of an RCD setting, read as the reading does, "RCD 30 mA 180 DEG", but never raising.
    void AppendRcdSetting(const CLine& line) {
        const UnicodeString values = ValueAfterBlank(UnicodeString(line.uncut));
        const UnicodeString current = FirstWord(values.view());
        const UnicodeString angle =
            FirstWord(ValueAfterBlank(RemoveFirst(RemoveFirst(values, current), kRcdCurrentUnit)).view());
        record_.Values.push_back({.Name = kRcdCurrent, .Value = current, .Limit = kUnset, .Extra = kUnset});
        record_.Values.push_back({.Name = kRcdAngle, .Value = angle, .Limit = kUnset, .Extra = kUnset});
    }

    /// The cut shortens a date such as "03-MAR-2025" to a year of two digits, or to none.
    void ReadUncutDate() {
        for (const CLine& line : lines_) {
            if (line.taken && line.label == EIDS::LabelDate && line.cut != line.uncut) {
                record_.TestDate = ValueAfterBlank(UnicodeString(line.uncut));
            }
        }
    }

private:
    /// What the reading left are whole lines in their order. Among equal lines it takes the first ones.
    bool MarkTaken(Text leftover, Text end) {
        // Where it fails, every line counts as taken, so that no line of the header seems to come twice.
        const auto takeAll = [&] {
            for (CLine& line : lines_) {
                line.taken = true;
            }
        };
        takeAll();
        Text tail;
        const std::vector<Text> left = SplitAt(leftover, end, tail, lines_.size());
        if (!tail.empty()) {
            return false;
        }
        std::size_t next = lines_.size();
        for (auto kept = left.rbegin(); kept != left.rend(); ++kept) {
            while (next > 0 && lines_[next - 1].cut != *kept) {
                --next;
            }
            if (next == 0) {
                takeAll();
                return false;  // It took a part of a line.
            }
            lines_[--next].taken = false;
        }
        return true;
    }

    void Classify() {
        for (CLine& line : lines_) {
            if (IsBlank(line.uncut)) {
                line.kind = EKind::Empty;
                line.taken = false;
                continue;
            }
            firstText_ = std::min(firstText_, static_cast<std::size_t>(&line - lines_.data()));
            lastText_ = static_cast<std::size_t>(&line - lines_.data());
            line.mark = MarkOf(line.uncut);
            if (line.uncut.starts_with(kLimit)) {
                line.kind = EKind::Limit;
                continue;
            }
            line.label = LabelOf(line.uncut, labels_, line.kind, line.place);
            if (line.kind == EKind::Test && IsSetting(line)) {
                line.kind = EKind::Setting;
            }
            if (line.kind == EKind::Other && line.uncut == kLoneFailMark) {
                line.mark = EResult::Failed;  // A failed test that has lost all but its mark.
            }
        }
    }

    const CLine* Neighbour(const CLine& line, std::ptrdiff_t step) const {
        const std::ptrdiff_t index = &line - lines_.data() + step;
        return index >= 0 && index < std::ssize(lines_) ? &lines_[static_cast<std::size_t>(index)] : nullptr;
    }

    bool IsClaimed(const CLine& line) const {
        const std::size_t labelLength = line.label ? labels_[*line.label].view().size() : 0;
        const Text rest = line.uncut.substr(line.kind == EKind::Limit ? kLimit.size() : labelLength);
        if (line.kind != EKind::Empty && HoldsSecondLine(line, rest, lines_, labels_)) {
            return false;
        }
        const CLine* before = Neighbour(line, -1);
        const CLine* after = Neighbour(line, 1);
        switch (line.kind) {
            case EKind::Empty: {
                // Only before and after the text: the tester ends a record with an empty line.
                const std::size_t index = static_cast<std::size_t>(&line - lines_.data());
                return index < firstText_ || index > lastText_;
            }
            // Noise on the line, or a file read in the wrong encoding, would give a name that nobody can type.
            case EKind::Header:
                return !HoldsControlCharacter(line.uncut) &&
                       (IsSingle(*line.label) ? line.taken && EndsLabel(line) : true);
            case EKind::Limit:
                return before && ((before->kind == EKind::Test && HasLimit(*before->label)) ||
                                  (before->kind == EKind::Other && before->mark != EResult::None));
            case EKind::Test: return true;
            case EKind::Setting: return after && after->kind == EKind::Test && after->label == line.label;
            case EKind::Other: return line.mark != EResult::None || IsGarbledStart(line);
        }
        return false;
    }

    /// The first test label that the id files lack, where a line that no label claims prints a number after its first
    /// word, as a measurement or a test's setting does (`EARTH 0.08 OHM P`, `RCD 30 mA 180 DEG`): read by its mark
    /// alone, it would lose its value and its limit. A check keeps all that it prints, and needs no label.
    std::optional<EIDS> LabelLackedByMeasurement() const {
        const std::span<const CLabels::CLabel> tests = labels_.Tests();
        const auto lacking =
            std::ranges::find_if(tests, [](const CLabels::CLabel& test) { return test.Text.IsEmpty(); });
        if (lacking == tests.end()) {
            return std::nullopt;
        }
        const bool measures = std::ranges::any_of(lines_, [&](const CLine& line) {
            return line.kind == EKind::Other && !IsGarbledStart(line) && PrintsNumberAfterWord(line.uncut);
        });
        return measures ? std::optional(lacking->Id) : std::nullopt;
    }

    /// The first line of a record without a test number: the start that the record was cut at, garbled. The record
    /// may then fail, but never pass.
    bool IsGarbledStart(const CLine& line) const {
        const bool hasStart = std::ranges::any_of(lines_, [](const CLine& other) {
            return other.kind == EKind::Header && other.label == EIDS::LabelRecordId;
        });
        return !hasStart && static_cast<std::size_t>(&line - lines_.data()) == firstText_ && line.mark == EResult::None;
    }

public:
    bool HasGarbledStart() const {
        return firstText_ < lines_.size() && lines_[firstText_].kind == EKind::Other &&
               IsGarbledStart(lines_[firstText_]);
    }

private:
    /// The value of a one-of-each line is what follows the blank after its label. A line that has lost that blank
    /// would give none, or the wrong one: `ITEMA-7` would send the report to a device that no tester printed.
    bool EndsLabel(const CLine& line) const {
        const Text label = labels_[*line.label].view();
        const std::size_t size = label.find_last_not_of(kBlank) + 1;
        return line.uncut.size() == size || line.uncut[size] == kBlank;
    }

    /// A record has one of each of these lines. A second one has come from another record.
    static bool IsSingle(EIDS label) {
        return label == EIDS::LabelRecordId || label == EIDS::LabelDate || label == EIDS::LabelDeviceNo ||
               label == EIDS::LabelUserDef || label == EIDS::LabelTester;
    }

    /// Pairs each value that was read with its line, label by label and in their order, and gives it the line's mark.
    bool TakeMarks() {
        // The test lines and settings that the reading took, by label, counted in one walk.
        std::array<std::size_t, kLabelPlaces> settingsOf{};
        std::array<std::size_t, kLabelPlaces> testsOf{};
        for (const CLine& line : lines_) {
            if (line.taken && line.label) {
                ++(line.kind == EKind::Setting ? settingsOf : testsOf)[line.place];
            }
        }
        const bool readSettings = std::ranges::any_of(
            record_.Values, [](const CMesswerte& value) { return value.Name.view() == kRcdCurrent; });
        const std::span<const CLabels::CLabel> tests = labels_.Tests();
        for (std::size_t index = 0; index < tests.size(); ++index) {
            const CLabels::CLabel& test = tests[index];
            const EIDS label = test.Id;
            if (test.Text.IsEmpty()) {
                continue;
            }
            const std::size_t place = kFirstTestPlace + index;
            const std::size_t settings = settingsOf[place];
            const Text name = label == EIDS::LabelRcd ? Text(kRcdTripTime) : test.Text.view();
            const auto isValue = [&](const CMesswerte& value) { return value.Name.view() == name; };
            const auto values = static_cast<std::size_t>(std::ranges::count_if(record_.Values, isValue));
            const std::size_t expectedSettings =
                label == EIDS::LabelRcd ? (readSettings ? 1 : 0) : (label == EIDS::LabelInsulation ? settings : 0);
            if (settings != expectedSettings || settings > 1 || values != testsOf[place]) {
                // The reading took a line of this label otherwise than the account, most likely one that it left.
                const auto labelled = [&](const CLine& line) { return line.label == label; };
                auto line = std::ranges::find_if(lines_, [&](const CLine& one) { return labelled(one) && !one.taken; });
                line = line != lines_.end() ? line : std::ranges::find_if(lines_, labelled);
                return Refuse(EFlaw::Unclaimed, line == lines_.end() ? 0 : NumberOf(*line));
            }
            if (values == 0) {
                continue;
            }
            // As many test lines as values, so each value finds the next one.
            const auto isTest = [&](const CLine& line) {
                return line.taken && line.label == label && line.kind != EKind::Setting;
            };
            auto line = lines_.begin();
            for (CMesswerte& value : record_.Values) {
                if (isValue(value)) {
                    line = std::find_if(line, lines_.end(), isTest);
                    value.Result = line->mark;
                    ++line;
                }
            }
        }
        return true;
    }

    std::int32_t NumberOf(const CLine& line) const { return static_cast<std::int32_t>(&line - lines_.data()) + 1; }

    std::int32_t TakenPart(Text leftover, Text end) const {
        std::vector<Text> cut;
        for (const CLine& line : lines_) {
            cut.push_back(line.cut);
        }
        return LineOfTakenPart(cut, leftover, end);
    }

    bool Refuse(EFlaw flaw, std::int32_t line = 0) {
        flaw_ = flaw;
        flawLine_ = line;
        return false;
    }

    /// Why the first line that no rule claims is unclaimed. The damage line that marks where a record was cut off, as
    /// the data file keeps it, stands for the cut whatever came before it.
    bool Refuse(const CLine& unclaimed) {
        if (lastText_ < lines_.size() && lines_[lastText_].uncut == kDamageLine && !IsClaimed(lines_[lastText_])) {
            return Refuse(EFlaw::CutOff);
        }
        const std::size_t labelLength = unclaimed.label ? labels_[*unclaimed.label].view().size() : 0;
        const Text rest = unclaimed.uncut.substr(unclaimed.kind == EKind::Limit ? kLimit.size() : labelLength);
        if (unclaimed.kind != EKind::Empty && HoldsSecondLine(unclaimed, rest, lines_, labels_)) {
            return Refuse(EFlaw::SecondLabel, NumberOf(unclaimed));
        }
        const bool repeated = unclaimed.kind == EKind::Header && IsSingle(*unclaimed.label) && !unclaimed.taken;
        return Refuse(repeated ? EFlaw::Repeated : EFlaw::Unclaimed, NumberOf(unclaimed));
    }

    CProtokoll& record_;
    const CLabels& labels_;
    std::vector<CLine> lines_;
    std::size_t firstText_ = SIZE_MAX;
    std::size_t lastText_ = 0;
    EFlaw flaw_ = EFlaw::None;
    std::int32_t flawLine_ = 0;
};

}  // namespace

bool HasUniformLineEnds(const UnicodeString& text) {
    return UniformLineEnd(text.view()).has_value();
}

void MarkUnreadable(const UnicodeString& raw, const UnicodeString& cut, const UnicodeString& leftover,
                    CProtokoll& record, const CLabels& labels) {
    // The account finds most lines that the reading could not read. It may change values, so it judges a copy.
    CProtokoll judged = record;
    CAccount account(judged, labels);
    const bool judgedWhole = account.Judge(raw, cut, leftover);
    // Else a measurement's line that lacks its value or unit, which the account claims as a test.
    const auto lacksValue = [&](Text line) {
        EKind kind = EKind::Other;
        std::size_t place = 0;
        const std::optional<EIDS> label = line.empty() ? std::nullopt : LabelOf(line, labels, kind, place);
        const bool measures = kind == EKind::Test && HasLimit(*label) && label != EIDS::LabelPelv;
        const std::size_t labelLength = label ? labels[*label].view().size() : kLimit.size();
        if (!measures && !line.starts_with(kLimit)) {
            return false;
        }
        const Text rest = line.substr(labelLength);
        const std::size_t value = rest.find_first_not_of(kBlank);
        const std::size_t unit = value == Text::npos ? value : rest.find_first_not_of(kBlank, rest.find(kBlank, value));
        if (measures) {
            return unit == Text::npos;
        }
        // A limit's unit may be glued to its number, "0.30OHM", as the reading takes it.
        const auto isLetter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
        const Text word = value == Text::npos ? Text() : rest.substr(value, rest.find(kBlank, value) - value);
        return word.empty() || (unit == Text::npos && !isLetter(word.back()));
    };
    std::vector<Text> lines;
    UniformLineEnd(cut.view(), &lines);
    const auto unreadable = std::ranges::find_if(lines, lacksValue);
    const std::int32_t unreadableLine =
        unreadable == lines.end() ? 0 : static_cast<std::int32_t>(unreadable - lines.begin()) + 1;
    // The account tells a test that the reading could not finish by its first line; a limit that cannot be read is
    // named itself, not the measurement above it.
    const bool limitUnreadable = unreadable != lines.end() && unreadable->starts_with(kLimit) &&
                                 account.Flaw() == EFlaw::Unclaimed && account.FlawLine() + 1 == unreadableLine;
    if (!judgedWhole && account.Flaw() != EFlaw::None && !limitUnreadable) {
        return MarkDamaged(record, account.Flaw(), account.FlawLine());
    }
    MarkDamaged(record, EFlaw::Unclaimed, unreadableLine);
}

void AccountForLines(const UnicodeString& raw, const UnicodeString& cut, const UnicodeString& leftover,
                     CProtokoll& record, const CLabels& labels) {
    CAccount account(record, labels);
    if (!account.Judge(raw, cut, leftover)) {
        MarkDamaged(record, account.Flaw(), account.FlawLine());
        return;
    }
    account.ReadUncutDate();
    account.AppendLeftovers();
    if (account.HasGarbledStart() && HasPassed(record)) {
        MarkDamaged(record, EFlaw::NoRecordId);
    }
}

}  // namespace F6500
