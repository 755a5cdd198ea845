#include "addin/parser/F6500_cutting.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "addin/parser/F6500_conversion.h"
#include "addin/parser/F6500_text.h"

namespace F6500 {
namespace {

constexpr auto kMaxLength = static_cast<std::size_t>(kMaxBlockLength);

/// What the tester prints after its last record.
constexpr std::string_view kDataEnd = "END OF DATA";
/// A part of a block that is too long to keep leaves room for the line that keeps it refused.
constexpr std::size_t kPartLength = kMaxLength - 8;

constexpr std::uint32_t kByteBits = 8;
/// The empty line after a record, in the last bytes of a block: LF LF, or CR LF CR LF.
constexpr std::uint32_t kTwoBytes = 0xFFFF;
constexpr std::uint32_t kLfLf = 0x0A0A;
constexpr std::uint32_t kCrLfCrLf = 0x0D0A0D0A;
constexpr std::size_t kLongestEmptyLine = 2;

constexpr unsigned kFirstBeyondAscii = 0x80;

/// A record keeps one line end of the two that end it.
std::string_view WithoutEmptyLine(std::string_view block) {
    block.remove_suffix(1);
    return block.ends_with('\r') ? block.substr(0, block.size() - 1) : block;
}

/// The last record start that begins a line at most `length` bytes in, and not at the very first byte.
std::size_t FindLastRecordStart(std::string_view bytes, std::size_t length) {
    for (std::size_t at = bytes.rfind(kRecordStartBytes, length); at != bytes.npos && at > 0;
         at = bytes.rfind(kRecordStartBytes, at - 1)) {
        if (bytes[at - 1] == '\n' || bytes[at - 1] == '\r') {
            return at;
        }
    }
    return bytes.npos;
}

/// The first record start that begins a line, after the very first byte.
std::size_t FindFirstRecordStart(std::string_view bytes) {
    for (std::size_t at = bytes.find(kRecordStartBytes, 1); at != bytes.npos;
         at = bytes.find(kRecordStartBytes, at + 1)) {
        if (bytes[at - 1] == '\n' || bytes[at - 1] == '\r') {
            return at;
        }
    }
    return bytes.npos;
}

bool IsBlank(std::string_view bytes) {
    return bytes.find_first_not_of(" \t\r\n") == bytes.npos;
}

/// Around the end mark: blanks, line ends, and the end-of-file character that some programs add when they copy a file.
constexpr std::string_view kAroundDataEnd = " \t\r\n\x1A";

/// What the bytes hold between blanks, line ends and end-of-file characters.
std::string_view Trimmed(std::string_view bytes) {
    const std::size_t first = bytes.find_first_not_of(kAroundDataEnd);
    if (first == bytes.npos) {
        return {};
    }
    return bytes.substr(first, bytes.find_last_not_of(kAroundDataEnd) + 1 - first);
}

/// What the bytes hold beside whole end marks at their start, and what surrounds those.
std::string_view WithoutDataEnds(std::string_view bytes) {
    for (bytes = Trimmed(bytes); bytes.starts_with(kDataEnd); bytes = Trimmed(bytes.substr(kDataEnd.size()))) {
    }
    return bytes;
}

/// End marks, and a part of one that came before the input ended.
bool IsDataEnd(std::string_view bytes) {
    return kDataEnd.starts_with(WithoutDataEnds(bytes));
}

/// The block without the end marks on its first lines. A tester that goes on sending after one, as one that restarts,
/// or a mark that strayed between two records, leaves the mark in front of the next block where no empty line follows.
std::string_view WithoutDataEnd(std::string_view block) {
    for (;;) {
        const std::size_t first = block.find_first_not_of(kAroundDataEnd);
        const std::size_t lineEnd = block.find_first_of("\r\n", first);
        if (first == block.npos || lineEnd == block.npos || Trimmed(block.substr(first, lineEnd - first)) != kDataEnd) {
            return block;
        }
        block.remove_prefix(lineEnd);
        block.remove_prefix(block.starts_with("\r\n") ? 2 : 1);
    }
}

/// Whether bytes that follow an end mark hold nothing of a record, by the rules that `CRecordCutter::Tail` gives.
bool HoldsNoRecordPart(std::string_view bytes) {
    const UnicodeString text{AnsiString(bytes)};
    if (bytes.find(kRecordStartBytes) != bytes.npos || HasAnyMark(text) || HasFailedLine(text)) {
        return false;
    }
    bool holds = false;
    ForEachLine(text.view(), [&](std::u16string_view line) {
        holds = holds || (!IsStartBlockLine(line) && line.find_first_of(u"0123456789") != line.npos);
    });
    return !holds;
}

}  // namespace

void CRecordCutter::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t zero = std::min(bytes.find('\0'), bytes.size());
        FeedLines(bytes.substr(0, zero));
        bytes.remove_prefix(std::min(zero + 1, bytes.size()));
    }
}

void CRecordCutter::FeedLines(std::string_view bytes) {
    while (!bytes.empty()) {
        // The bytes through the line end that ends the block, or all of them: only a line end can end a block.
        std::size_t length = bytes.size();
        bool endsBlock = false;
        for (std::size_t lineEnd = bytes.find('\n'); lineEnd != bytes.npos; lineEnd = bytes.find('\n', lineEnd + 1)) {
            if (EndsBlock(ShiftIn(lastBytes_, bytes.substr(0, lineEnd + 1)))) {
                length = lineEnd + 1;
                endsBlock = true;
                break;
            }
        }
        const std::string_view part = bytes.substr(0, length);
        lastBytes_ = ShiftIn(lastBytes_, part);
        Keep(part);
        if (endsBlock) {
            EndBlock();
        }
        bytes.remove_prefix(part.size());
    }
}

void CRecordCutter::Keep(std::string_view part) {
    block_ += part;
    for (;;) {
        if (oversized_) {
            // The rest of a record too long to keep is dropped, up to a record that ran into it.
            const std::size_t start = FindFirstRecordStart(block_);
            if (start == block_.npos) {
                block_.erase(0, block_.size() - std::min(block_.size(), kRecordStartBytes.size()));
                return;
            }
            block_.erase(0, start);
            oversized_ = false;
        }
        // The text may be as long as the limit, and its empty line comes on top.
        if (block_.size() <= kMaxLength + kLongestEmptyLine) {
            return;
        }
        SpillPart();
    }
}

void CRecordCutter::SpillPart() {
    // Records that lost the empty lines between them: each part ends where a record begins, so that every record is
    // read whole and named by its test number and item. None of them has its end, so none is written.
    if (const std::size_t start = FindLastRecordStart(block_, kPartLength); start != block_.npos) {
        Append(records_, {.Text = WithDamageLine(Decode(std::string_view(block_).substr(0, start)).view()),
                          .Damaged = true,
                          .Flaw = EFlaw::CutOff});
        block_.erase(0, start);
        return;
    }
    // One record too long to judge: its head, through its last whole line, still names it.
    const std::size_t lineEnd = block_.find_last_of("\r\n", kPartLength - 1);
    const std::string_view head = std::string_view(block_).substr(0, lineEnd == block_.npos ? 0 : lineEnd + 1);
    Append(records_, {.Text = head.empty() ? UnicodeString() : WithDamageLine(Decode(head).view()),
                      .Damaged = true,
                      .Flaw = EFlaw::TooLong});
    block_.erase(0, head.size());
    oversized_ = true;
}

std::uint32_t CRecordCutter::ShiftIn(std::uint32_t lastBytes, std::string_view bytes) {
    for (const char byte : bytes.substr(bytes.size() - std::min(bytes.size(), sizeof lastBytes))) {
        lastBytes = (lastBytes << kByteBits) | static_cast<unsigned char>(byte);
    }
    return lastBytes;
}

bool CRecordCutter::EndsBlock(std::uint32_t lastBytes) {
    return (lastBytes & kTwoBytes) == kLfLf || lastBytes == kCrLfCrLf;
}

void CRecordCutter::EndBlock() {
    // The head of a record too long to keep stands for all of it.
    // The whole end mark with an empty line after it, as a file that was saved once more may have, is no record.
    const bool blank = oversized_ || WithoutDataEnds(block_).empty();
    const std::string_view kept = WithoutEmptyLine(block_);
    const std::string_view text = WithoutDataEnd(kept);
    const bool followsDataEnd = afterDataEnd_ || text.size() < kept.size();
    // A prompt after the end mark with an empty line of its own is no record either; a start block there begins a
    // second transmission.
    const bool tail = !blank && followsDataEnd &&
                      FindStartBlockLine(Decode(text).view()) == std::u16string_view::npos && HoldsNoRecordPart(text);
    if (tail) {
        AddTail(text);
    } else if (!blank) {
        Append(records_, text.size() > kMaxLength ? CProtokoll{.Damaged = true, .Flaw = EFlaw::TooLong}
                                                  : CProtokoll{.Text = Decode(text)});
    }
    // Blank blocks between the end mark and what follows keep it in force.
    afterDataEnd_ = !oversized_ && (tail || (blank && (afterDataEnd_ || block_.find(kDataEnd) != block_.npos)));
    block_.clear();
    lastBytes_ = 0;
    oversized_ = false;
}

void CRecordCutter::AddTail(std::string_view bytes) {
    const std::string_view trimmed = Trimmed(bytes);
    if (!trimmed.empty()) {
        tail_ += (tail_.empty() ? "" : " ") + std::string(trimmed);
    }
}

std::vector<CProtokoll> CRecordCutter::Finish() {
    const std::string_view rest = WithoutDataEnd(block_);
    const bool followsDataEnd = afterDataEnd_ || rest.size() < block_.size();
    if (!oversized_ && !IsDataEnd(block_) && followsDataEnd && HoldsNoRecordPart(rest)) {
        AddTail(rest);
    } else if (!oversized_ && !IsDataEnd(block_)) {
        // The data file keeps only the text. Cut at a line end, the record may read as whole; cut inside a line, it
        // stays as it came, so that the cut line, which cannot be read, gives no wrong value to name it by.
        UnicodeString text = Decode(WithoutDataEnd(block_));
        const bool atLineEnd = block_.ends_with('\n') || block_.ends_with('\r');
        Append(records_, {.Text = atLineEnd ? WithDamageLine(text.view()) : std::move(text),
                          .Damaged = true,
                          .Flaw = EFlaw::CutOff});
    }
    block_.clear();
    lastBytes_ = 0;
    oversized_ = false;
    afterDataEnd_ = false;
    return std::exchange(records_, {});
}

UnicodeString CRecordCutter::Decode(std::string_view bytes) const {
    // Both encodings give each byte below 128 its own number, and most records hold no other.
    std::u16string wide(bytes.size(), u'\0');
    unsigned seen = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        seen |= byte;
        wide[i] = byte;
    }
    if (seen < kFirstBeyondAscii) {
        return UnicodeString(std::move(wide));
    }
    return utf8_ ? FromUtf8(bytes) : UnicodeString(AnsiString(bytes));
}

CProtokoll RawRecord(std::string_view block) {
    // The data file keeps a record too long to keep as an empty text.
    if (IsBlank(block) || block.size() > kMaxLength) {
        return {.Damaged = true, .Flaw = EFlaw::TooLong};
    }
    return {.Text = AnsiString(block)};
}

namespace {

/// Whether the text holds a test's label where the reading looks for one, also past the 18 characters that it reads of
/// a line.
bool HoldsTestLabel(const UnicodeString& text, const CLabels& labels) {
    return std::ranges::any_of(labels.Tests(), [&](const CLabels::CLabel& test) {
        return !test.Text.IsEmpty() && labels.Find(text.view(), test.Text.view()) != std::u16string_view::npos;
    });
}

/// What stands before a record's start in its text, where a whole record has nothing.
UnicodeString BeforeStart(const UnicodeString& text, const CLabels& labels) {
    const std::size_t start = labels.Find(text.view(), labels[EIDS::LabelRecordId].view());
    return UnicodeString(text.view().substr(0, start == std::u16string_view::npos ? 0 : start));
}

struct CPiece {
    UnicodeString Text;
    bool Damaged = false;
    EFlaw Flaw = EFlaw::None;
};

/// Where the header of a second record begins in the text of one, or npos. A record prints its date and its item once,
/// before its tests. Where its date comes again with an item after it, or its item after a test and a line that no
/// label claims, as a spoilt date, the empty line before another record was lost together with that record's start,
/// which leaves no test number to part them by.
std::size_t FindSecondHeader(std::u16string_view text, const CLabels& labels) {
    // `Unclaimed` lines begin with no label, as a spoilt date or record start does.
    enum class EKind { Date, Item, Test, Labelled, Unclaimed };
    // Only the labels that begin with the line's first letter can begin it.
    const auto beginsWithAny = [&](std::u16string_view line, CLabels::Places some) {
        for (CLabels::Places left = labels.BeginningWith(line.front()) & some; left != 0; left &= left - 1) {
            if (line.starts_with(labels.AtPlace(static_cast<std::size_t>(std::countr_zero(left))).Text.view())) {
                return true;
            }
        }
        return false;
    };
    const auto kindOf = [&](std::u16string_view line) {
        if (!labels[EIDS::LabelDate].IsEmpty() && line.starts_with(labels[EIDS::LabelDate].view())) {
            return EKind::Date;
        }
        if (!labels[EIDS::LabelDeviceNo].IsEmpty() && line.starts_with(labels[EIDS::LabelDeviceNo].view())) {
            return EKind::Item;
        }
        if (beginsWithAny(line, CLabels::kTestPlaces)) {
            return EKind::Test;
        }
        const bool labelled = beginsWithAny(line, CLabels::kHeaderPlaces) || line.starts_with(kLimitLabel);
        return labelled ? EKind::Labelled : EKind::Unclaimed;
    };
    // The lines are judged in one walk, by their number among the lines.
    std::optional<std::size_t> firstDate;
    std::optional<std::size_t> firstItem;
    std::optional<std::size_t> lastTest;
    EKind previous = EKind::Labelled;
    std::size_t number = 0;
    // The first later date that begins a record once an item follows it, at its place in the text.
    std::size_t waitingDate = std::u16string_view::npos;
    std::size_t found = std::u16string_view::npos;
    ForEachLine(text, [&](std::u16string_view line) {
        if (found != std::u16string_view::npos) {
            return;
        }
        const EKind kind = kindOf(line);
        const std::size_t at = static_cast<std::size_t>(line.data() - text.data());
        const std::size_t i = number++;
        const auto testSince = [&](std::size_t first) { return lastTest && *lastTest > first; };
        // A date or an item alone may be a line of this record's that has come to the wrong place. A date with an
        // item after it begins a record, and so does an item after the spoilt line that was its date.
        if (kind == EKind::Item) {
            if (waitingDate != std::u16string_view::npos) {
                found = waitingDate;
            } else if (!firstItem) {
                firstItem = i;
            } else if (testSince(*firstItem) && previous == EKind::Unclaimed) {
                found = at;
            }
        } else if (kind == EKind::Date) {
            if (!firstDate) {
                firstDate = i;
            } else if (waitingDate == std::u16string_view::npos && (testSince(*firstDate) || firstItem)) {
                waitingDate = at;
            }
        } else if (kind == EKind::Test) {
            lastTest = i;
        }
        previous = kind;
    });
    return found;
}

/// Adds the records of a piece that holds one record start at most, parted where a second header begins. Every part
/// is then `Damaged`: the first has lost its end, the others their start.
void AddParted(std::vector<CPiece>& pieces, UnicodeString text, bool damaged, EFlaw flaw, const CLabels& labels) {
    std::size_t at = FindSecondHeader(text.view(), labels);
    if (at == std::u16string_view::npos) {
        pieces.push_back({std::move(text), damaged, flaw});
        return;
    }
    std::u16string_view rest = text.view();
    for (; at != std::u16string_view::npos; at = FindSecondHeader(rest, labels)) {
        if (pieces.size() >= kMaxRecords) {
            throw CTooManyRecords();
        }
        // The first keeps a flaw that it had, as its lost end may stem from it.
        const bool first = rest.size() == text.view().size();
        const EFlaw partFlaw = !first ? EFlaw::NoRecordId : flaw != EFlaw::None ? flaw : EFlaw::CutOff;
        pieces.push_back({UnicodeString(rest.substr(0, at)), true, partFlaw});
        rest.remove_prefix(at);
    }
    pieces.push_back({UnicodeString(rest), true, EFlaw::NoRecordId});
}

/// The records of a block, as SplitAtRecordStarts parts them. A block of one record keeps its text.
std::vector<CPiece> PartAtRecordStarts(UnicodeString text, bool damaged, EFlaw flaw, const CLabels& labels) {
    const UnicodeString& label = labels[EIDS::LabelRecordId];
    std::vector<CPiece> pieces;
    std::u16string_view rest = text.view();
    std::size_t start = labels.Find(rest, label.view());
    if (start != rest.npos && HasAnyMark(UnicodeString(rest.substr(0, start)))) {
        // Tests that stand before the start are not this record's.
        AddParted(pieces, UnicodeString(rest.substr(0, start)), true, EFlaw::NoRecordId, labels);
        rest.remove_prefix(std::exchange(start, 0));
    }
    for (; start != rest.npos; start = 0) {
        const std::size_t afterLabel = start + label.Length();
        const std::size_t next = labels.Find(rest.substr(afterLabel), label.view());
        if (next == rest.npos) {
            break;
        }
        if (pieces.size() >= kMaxRecords) {
            throw CTooManyRecords();
        }
        AddParted(pieces, UnicodeString(rest.substr(0, afterLabel + next)), true, EFlaw::CutOff, labels);
        rest.remove_prefix(afterLabel + next);
    }
    if (rest.size() == text.view().size()) {
        AddParted(pieces, std::move(text), damaged, flaw, labels);
    } else {
        AddParted(pieces, UnicodeString(rest), damaged, flaw, labels);
    }
    return pieces;
}

/// Whether the line begins with one of the labels.
bool BeginsWithLabel(std::u16string_view line, const CLabels& labels, CLabels::Places some) {
    if (line.empty()) {
        return false;
    }
    for (CLabels::Places left = labels.BeginningWith(line.front()) & some; left != 0; left &= left - 1) {
        if (line.starts_with(labels.AtPlace(static_cast<std::size_t>(std::countr_zero(left))).Text.view())) {
            return true;
        }
    }
    return false;
}

/// Whether text that stands before a start block's lines holds a part of a record, rather than its title or an end
/// mark.
bool HoldsRecordPart(std::u16string_view text, const CLabels& labels) {
    bool holds = false;
    ForEachLine(text, [&](std::u16string_view line) {
        holds = holds || BeginsWithLabel(line, labels, CLabels::kHeaderPlaces | CLabels::kTestPlaces);
    });
    const UnicodeString lines(text);
    return holds || HasAnyMark(lines) || HasFailedLine(lines);
}

/// How many letters must change to make one word the other, or more than `most`.
std::size_t EditDistance(std::u16string_view one, std::u16string_view other, std::size_t most) {
    if (one.size() > other.size() + most || other.size() > one.size() + most) {
        return most + 1;
    }
    std::vector<std::size_t> row(other.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= one.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= other.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (one[i - 1] == other[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

/// A garbled record start keeps most of the letters of its label.
constexpr std::size_t kGarbledLetters = 3;

/// Whether the block begins as a record whose first line is garbled: that line bears no label and no mark, and it is
/// the record start with a few letters changed, or the date or item line of a record's head follows it. Tests that a
/// stray empty line parted from their record begin with a test, its limit or its setting, and hold no head; a lost
/// letter may garble that line too, but never into a record start.
bool BeginsWithGarbledStart(std::u16string_view text, const CLabels& labels) {
    std::optional<std::u16string_view> first;
    bool headFollows = false;
    ForEachLine(text, [&](std::u16string_view line) {
        if (!first) {
            first = line;
            return;
        }
        for (const EIDS head : {EIDS::LabelDate, EIDS::LabelDeviceNo}) {
            headFollows = headFollows || (!labels[head].IsEmpty() && line.starts_with(labels[head].view()));
        }
    });
    if (!first || first->starts_with(kLimitLabel) ||
        BeginsWithLabel(*first, labels, CLabels::kHeaderPlaces | CLabels::kTestPlaces) ||
        HasFailedLine(UnicodeString(*first)) || HasAnyMark(UnicodeString(*first))) {
        return false;
    }
    const std::u16string_view start = labels[EIDS::LabelRecordId].view();
    const std::u16string_view word = first->substr(0, std::min(first->find_last_of(u' '), first->size()));
    return headFollows || (!start.empty() && EditDistance(word, start, kGarbledLetters) <= kGarbledLetters);
}

/// The lines of a text, by the line end that it uses: CR LF, or LF where it has none.
std::vector<std::u16string_view> LinesOf(std::u16string_view text) {
    const std::u16string_view end = FindText(text, kLineEnd) != text.npos ? std::u16string_view(kLineEnd) : u"\n";
    std::vector<std::u16string_view> lines;
    for (std::size_t at = FindText(text, end); at != text.npos; at = FindText(text, end)) {
        lines.push_back(text.substr(0, at));
        text.remove_prefix(at + end.size());
    }
    if (!text.empty()) {
        lines.push_back(text);
    }
    return lines;
}

/// Whether a copy that a restart broke off is the start of `whole`'s text. Its last line is the one that the restart
/// broke: the start of the line that the tester was printing, with the first bytes of the start block glued to it,
/// which need not be a line of their own. Those glued bytes must show no mark, for a mark there would be the broken
/// line's own, which `whole` would then contradict.
bool IsStartOf(std::u16string_view broken, std::u16string_view whole) {
    const std::vector<std::u16string_view> lines = LinesOf(broken);
    const std::vector<std::u16string_view> wholeLines = LinesOf(whole);
    if (lines.empty() || lines.size() - 1 > wholeLines.size() ||
        !std::equal(lines.begin(), lines.end() - 1, wholeLines.begin())) {
        return false;
    }
    const std::u16string_view last = lines.back();
    const std::u16string_view own = lines.size() - 1 < wholeLines.size() ? wholeLines[lines.size() - 1] : u"";
    const std::size_t kept = static_cast<std::size_t>(std::ranges::mismatch(last, own).in1 - last.begin());
    // Broken in its first line, it shows no more than the start of some record start, which may be another's
    // ("TEST NUMBER 2" of 23): only a whole test number names the record.
    if (lines.size() == 1 && (own.empty() || kept < own.size())) {
        return false;
    }
    const std::u16string_view glued = last.substr(kept);
    // A line end amid the glued bytes ends a line that `whole` lacks, as a garbled empty line before the end mark;
    // only the broken line end of a line that is whole may stand first.
    // An end mark there is one that the record ran into.
    const bool lineEndBroken = kept == own.size() && (glued.starts_with(u'\r') || glued.starts_with(u'\n'));
    if (glued.substr(lineEndBroken ? 1 : 0).find_first_of(u"\r\n") != glued.npos ||
        FindText(glued, u"END OF DATA") != glued.npos) {
        return false;
    }
    const bool marked = !glued.empty() && (glued.front() == kPassMark || glued.front() == kFailMark) && kept > 0 &&
                        last[kept - 1] == u' ';
    // A start block begins with its title, never with a number: a digit where `whole` prints another one is a value
    // of the broken line's own, "EARTH 1.8" against "EARTH 0.08", which `whole` contradicts.
    const auto isNumber = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'<' || c == u'>';
    };
    const bool ownValue = !glued.empty() && kept < own.size() && isNumber(glued.front());
    return !marked && !ownValue && !HasAnyMark(UnicodeString(glued)) && !HasFailedLine(UnicodeString(glued));
}

/// Marks each copy that a restart broke off where the run holds a sound copy whose text it is the start of: the
/// tester sent that record again, whole. Only the first line of a record tells which whole copies to look at.
void MarkBrokenCopies(std::vector<CProtokoll>& run, const std::vector<std::pair<std::size_t, UnicodeString>>& broken) {
    for (const auto& [index, text] : broken) {
        const std::vector<std::u16string_view> lines = LinesOf(text.view());
        // A copy broken in its first line is held against every whole one.
        const std::u16string_view firstLine = lines.size() > 1 ? lines.front() : u"";
        for (std::size_t i = 0; i < run.size() && !run[index].WholeCopyFollows; ++i) {
            const CProtokoll& whole = run[i];
            if (i != index && !whole.Damaged && whole.Text.view().starts_with(firstLine)) {
                run[index].WholeCopyFollows = IsStartOf(text.view(), whole.Text.view());
            }
        }
    }
}

/// The line that a restart broke ends in the first bytes of the start block, its title, which is no line of its own
/// there: "TEST NUMBER 0001ZUZAV TEST RECORDS", "ITEM A-10ZUZAV TEST RECORDS". A copy broken there is named by what
/// it printed before them: its test number's digits, or its place where it shows none, and no item, which may be cut.
void NameBrokenCopy(CProtokoll& copy, std::u16string_view before, const CLabels& labels) {
    const std::size_t lineStart = before.find_last_of(u"\r\n");
    const std::u16string_view line = before.substr(lineStart == before.npos ? 0 : lineStart + 1);
    const auto begins = [&](EIDS label) { return !labels[label].IsEmpty() && line.starts_with(labels[label].view()); };
    if (begins(EIDS::LabelRecordId)) {
        const std::u16string_view number = copy.RecordId.view();
        copy.RecordId =
            UnicodeString(number.substr(0, std::min(number.find_first_not_of(u"0123456789"), number.size())));
    } else if (begins(EIDS::LabelDeviceNo)) {
        copy.DeviceNo = UnicodeString();
    }
}

}  // namespace

std::vector<CProtokoll> SplitAtRecordStarts(const CProtokoll& raw, const CLabels& labels) {
    std::vector<CProtokoll> records;
    for (CPiece& piece : PartAtRecordStarts(raw.Text, raw.Damaged, raw.Flaw, labels)) {
        records.push_back({.Text = std::move(piece.Text), .Damaged = piece.Damaged, .Flaw = piece.Flaw});
    }
    return records;
}

std::vector<CProtokoll> ConvertRecords(std::vector<CProtokoll> raw, const CConversionRules& rules) {
    if (raw.size() > kMaxRecords) {
        throw CTooManyRecords();
    }
    // The records take the places of the blocks that they came from, so that a long run holds one list, not two.
    // Only when a block held more records than there are places left are the blocks after it moved aside, once.
    std::vector<CProtokoll> aside;
    std::vector<CProtokoll>* source = &raw;
    std::size_t read = 0;
    std::size_t written = 0;
    const auto place = [&](CProtokoll&& record) {
        if (source == &raw && written == read) {
            aside.assign(std::make_move_iterator(raw.begin() + static_cast<std::ptrdiff_t>(read)),
                         std::make_move_iterator(raw.end()));
            raw.resize(written);
            source = &aside;
            read = 0;
        }
        ++written;
        if (source == &raw) {
            raw[written - 1] = std::move(record);
        } else {
            Append(raw, std::move(record));
        }
    };
    // The rules and the serial number of the transmission that the last start block amid the blocks began.
    const CConversionRules* current = &rules;
    std::optional<CConversionRules> restarted;
    UnicodeString serialNo;
    std::optional<std::size_t> lastRecord;
    // The copies that a restart broke off, by their place, with their text as it came.
    std::vector<std::pair<std::size_t, UnicodeString>> broken;
    const auto convert = [&](CPiece& piece) {
        bool readWhole = false;
        CProtokoll record = ConvertText(piece.Text, piece.Damaged, piece.Flaw, *current, readWhole);
        const CLabels& labels = current->Labels;
        const bool hasDate = !record.TestDate.IsEmpty();
        const bool hasHeader = !record.RecordId.IsEmpty() || (hasDate && !record.DeviceNo.IsEmpty());
        // A block whose first line is its record's start, garbled, is that record, and no tests of the one above.
        const bool hasStart = hasHeader || BeginsWithGarbledStart(piece.Text.view(), labels);
        // A stray empty line has parted these tests from their record, which must not pass without them. With the
        // empty line after them lost too, they stand before the next record's start: marked, they were parted from
        // it above; a lone F or a line without its mark stays in it, which then cannot pass either.
        const UnicodeString parted = hasHeader ? BeforeStart(piece.Text, labels) : hasStart ? u"" : piece.Text;
        const bool partedTests = lastRecord && ((!hasStart && !record.Values.empty()) || HasFailedLine(parted) ||
                                                HoldsTestLabel(parted, labels));
        if (readWhole) {
            record.Text = std::move(piece.Text);
        }
        record.TesterSerialNo = serialNo;
        // Without a start or a date of their own the parted tests are refused anyway, and are told as what they are.
        const bool refusedAnyway = !hasStart && !hasDate;
        place(std::move(record));
        if (partedTests) {
            MarkDamaged(raw[*lastRecord], EFlaw::Parted);
            if (refusedAnyway) {
                // That they lost their end or stand before a record's start tells the user less than what they are.
                CProtokoll& partedOff = raw[written - 1];
                if (partedOff.Flaw == EFlaw::CutOff || partedOff.Flaw == EFlaw::NoRecordId) {
                    partedOff.Flaw = EFlaw::None;
                }
                MarkDamaged(partedOff, EFlaw::PartedOff);
            }
        }
        if (hasHeader || hasDate) {
            lastRecord = written - 1;
        }
    };
    while (read < source->size()) {
        // The records placed from this block may take its place in `raw`, so only its text and mark are read.
        CProtokoll& block = (*source)[read++];
        const bool damaged = block.Damaged;
        const EFlaw flaw = block.Flaw;
        UnicodeString text = std::move(block.Text);
        const std::size_t start = FindStartBlock(text.view());
        if (start == std::u16string_view::npos) {
            for (CPiece& piece : PartAtRecordStarts(std::move(text), damaged, flaw, current->Labels)) {
                convert(piece);
            }
            continue;
        }
        // The tester has begun to send its memory again, as after a restart. A record that it broke off stands before
        // the start block, without its end.
        const std::u16string_view before = text.view().substr(0, start);
        if (HoldsRecordPart(before, current->Labels)) {
            std::vector<CPiece> pieces =
                PartAtRecordStarts(WithDamageLine(before), true, EFlaw::CutOff, current->Labels);
            // The last of them is the copy that the restart broke off, which its whole copy may follow.
            const std::u16string_view ended = before.substr(0, before.find_last_not_of(u"\r\n") + 1);
            const std::size_t damageLength = WithDamageLine(ended).Length() - ended.size();
            const std::size_t brokenLength =
                std::min(pieces.back().Text.view().size() - std::min(pieces.back().Text.view().size(), damageLength),
                         ended.size());
            UnicodeString brokenText(ended.substr(ended.size() - brokenLength));
            for (CPiece& piece : pieces) {
                convert(piece);
            }
            NameBrokenCopy(raw[written - 1], ended, current->Labels);
            broken.emplace_back(written - 1, std::move(brokenText));
        }
        const UnicodeString startBlock(text.view().substr(start));
        UnicodeString model = current->Model;
        ParseModel(startBlock, model);
        if (model != current->Model) {
            restarted = rules;
            restarted->Model = model;
            current = &*restarted;
        }
        serialNo = ParseStartBlock(startBlock).value_or(serialNo);
        // Tests without a head of their own right after it may be those of the record before it, which a stray empty
        // line parted from it: that record must not pass without them, with or without the start block between.
        if (std::optional<CProtokoll> swallowed = FindRecordInStartBlock(startBlock)) {
            for (CPiece& piece :
                 PartAtRecordStarts(std::move(swallowed->Text), true, swallowed->Flaw, current->Labels)) {
                convert(piece);
            }
        }
    }
    raw.resize(written);
    MarkBrokenCopies(raw, broken);
    // The reader's list grew by doubling, and the records stay through the whole write.
    raw.shrink_to_fit();
    return raw;
}

}  // namespace F6500
