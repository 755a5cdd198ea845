#include "addin/parser/F6500_conversion.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "addin/parser/F6500_measured_values.h"
#include "addin/parser/F6500_record_lines.h"
#include "addin/parser/F6500_text.h"

namespace F6500 {
namespace {

constexpr int kDeviceTypeLines = 3;
constexpr int kDepartmentLines = 2;
constexpr int kMemoLines = 2;

/// How much of the second site line continues the first, and where the older firmware prints it.
constexpr int kSiteTailLength = 4;
constexpr int kSiteTailPosition = 7;
/// Fixed: the tester begins every record so.
constexpr std::u16string_view kRecordStart = u"TEST NUMBER";
/// Fixed: the labels of the start block's lines that name the model and the serial number. The serial number's line
/// has either of two labels.
constexpr char16_t kModelLabel[] = u"MODEL";
constexpr char16_t kSerialNoLabel[] = u"SN";
constexpr char16_t kOtherSerialNoLabel[] = u"SerNr";
constexpr std::u16string_view kStartLabels[] = {kModelLabel, kSerialNoLabel, kOtherSerialNoLabel};
/// Fixed: the start of the site lines of the models "6500" and "6500-02".
constexpr std::u16string_view kSiteStart = u"SITE";

/// Takes the header's lines out of a record's text.
class CHeaderLines {
public:
    CHeaderLines(UnicodeString& text, const CLabels& labels) : text_(text), labels_(labels) {}

    std::optional<UnicodeString> Take(EIDS label, std::u16string_view suffix) {
        return labels_.TakeLine(text_, label, suffix);
    }

    UnicodeString TakeValue(EIDS label, std::u16string_view suffix = {}) {
        return labels_.TakeValue(text_, label, suffix).value_or(u"");
    }

    /// A text that goes on over lines numbered from 1 to at most 9.
    UnicodeString TakeJoined(EIDS label, int lineCount) {
        UnicodeString joined;
        for (int number = 1; number <= lineCount; ++number) {
            const auto digit = static_cast<char16_t>(u'0' + number);
            joined += TakeValue(label, std::u16string_view(&digit, 1));
        }
        return joined;
    }

    /// What follows the label and its suffix, untrimmed.
    UnicodeString TakeRest(EIDS label, std::u16string_view suffix) {
        return RemoveFirst(Take(label, suffix).value_or(u""), RemoveBlanks(labels_[label] + UnicodeString(suffix)));
    }

private:
    UnicodeString& text_;
    const CLabels& labels_;
};

void ParseSiteByFirmware(CHeaderLines& lines, CProtokoll& record, const CConversionRules& rules) {
    constexpr EIDS kSite = EIDS::LabelSite;
    if (rules.Firmware == EFirmware::V1_13) {
        record.Customer = lines.TakeValue(kSite);
    } else if (rules.Firmware == EFirmware::V1_18 && rules.SourceKind == EFileKind::Any) {
        record.Customer = lines.TakeValue(kSite);
        // A short line must not bring its line end into the name.
        record.Customer +=
            lines.Take(kSite, u"1").value_or(u"").SubString(kSiteTailPosition, kSiteTailLength).TrimRight();
    } else if (rules.Firmware == EFirmware::V1_8_3) {
        const UnicodeString first = lines.TakeRest(kSite, u"  ");
        const UnicodeString second = lines.TakeRest(kSite, u"1 ");
        const UnicodeString third = lines.TakeRest(kSite, u"2 ");
        record.Location = RemoveBlanks(first.Trim()) + second.SubString(1, kSiteTailLength).Trim();
        record.Customer = second.SubString(kSiteTailLength + 1).Trim() + third.Trim();
    }
}

/// The customer and the location, from the site lines as each model and firmware prints them.
void ParseSite(const UnicodeString& text, CHeaderLines& lines, CProtokoll& record, const CConversionRules& rules) {
    if (rules.Model == u"6500") {
        ParseSiteLines(text, record.Location, record.Customer);
    } else if (rules.Model == u"6500-02") {
        ParseSiteLines(text, record.Customer, record.Location);
    } else {
        ParseSiteByFirmware(lines, record, rules);
    }
    record.Customer = TrimTrailingBlanks(record.Customer);
}

void ParseDepartment(CHeaderLines& lines, CProtokoll& record, const CConversionRules& rules) {
    (rules.SaveDepartmentAsLocation ? record.Location : record.Department) =
        lines.TakeJoined(EIDS::LabelDepartment, kDepartmentLines);
}

/// The test number and the item, by which the user is told of a record that is not written.
void ReadName(const UnicodeString& text, CProtokoll& record, const CLabels& labels) {
    UnicodeString cut = LimitLineLength(text, kLineEnd);
    CHeaderLines lines(cut, labels);
    record.RecordId = lines.TakeValue(EIDS::LabelRecordId);
    record.DeviceNo = lines.TakeValue(EIDS::LabelDeviceNo);
}

UnicodeString JoinLines(const std::vector<UnicodeString>& lines) {
    UnicodeString text;
    for (const UnicodeString& line : lines) {
        text += line + kLineEnd;
    }
    return text;
}

/// Whether the line begins with the label and a blank. A label inside another word, as the "SN" of "SNAPSHOT" in a
/// title, names nothing.
bool IsLabelledLine(std::u16string_view line, std::u16string_view label) {
    return line.size() > label.size() && line.starts_with(label) && line[label.size()] == u' ';
}

/// The value of the start block's first line that begins with the label and a blank; none for an empty value.
std::optional<UnicodeString> StartValue(std::u16string_view startBlock, std::u16string_view label) {
    std::optional<UnicodeString> value;
    ForEachLine(startBlock, [&](std::u16string_view line) {
        if (!value && IsLabelledLine(line, label)) {
            value = ValueAfterBlank(UnicodeString(line));
        }
    });
    return value && !value->IsEmpty() ? value : std::nullopt;
}

/// The tester prints its serial number as one word of letters and digits. A line that a restart broke has the next
/// start block's first line glued to it ("77MODEL 6500-02"), and a stray byte leaves a letter that it never prints.
bool IsWholeSerialNo(const UnicodeString& value) {
    return !value.IsEmpty() && std::ranges::all_of(value.view(), [](char16_t c) { return c > u' ' && c < 0x7F; });
}

/// Of the lines that begin with the label and a blank, the value of the last whole one, and whether one held a value
/// that is not whole.
std::optional<UnicodeString> LastWholeValue(std::u16string_view startBlock, std::u16string_view label, bool& broken) {
    std::optional<UnicodeString> value;
    ForEachLine(startBlock, [&](std::u16string_view line) {
        if (IsLabelledLine(line, label)) {
            UnicodeString found = ValueAfterBlank(UnicodeString(line));
            if (IsWholeSerialNo(found)) {
                value = std::move(found);
            } else {
                broken = broken || !found.IsEmpty();
            }
        }
    });
    return value;
}

/// Keeps the names that the cut shortened, so that the entries that older imports made of them are found again.
void KeepShortNames(CShortNames cut, CProtokoll& record) {
    bool shortened = false;
    for (const auto& [whole, shortName] :
         {std::pair{&record.Customer, &cut.Customer}, std::pair{&record.Location, &cut.Location},
          std::pair{&record.Department, &cut.Department}, std::pair{&record.DeviceNo, &cut.DeviceNo}}) {
        if (*shortName == *whole || shortName->IsEmpty()) {
            *shortName = {};
        } else {
            shortened = true;
        }
    }
    if (shortened) {
        record.ShortNames = std::make_shared<const CShortNames>(std::move(cut));
    }
}

/// Whether every line end of the text, but that of the line which marks where it was cut, is a CR alone. One CR alone
/// may be the half of a line end that a cut parted, and the record has lost its end then.
bool EndsLinesWithCrAlone(std::u16string_view text) {
    const std::u16string damageLine = std::u16string(kLineEnd) + std::u16string(kDamageLine) + kLineEnd;
    if (text.ends_with(damageLine)) {
        text.remove_suffix(damageLine.size());
    }
    constexpr std::ptrdiff_t kLinesCut = 1;
    return std::ranges::count(text, u'\r') > kLinesCut && text.find(u'\n') == text.npos;
}

}  // namespace

CProtokoll ConvertRecord(const CProtokoll& raw, const CConversionRules& rules) {
    bool readWhole = false;
    CProtokoll record = ConvertText(raw.Text, raw.Damaged, raw.Flaw, rules, readWhole);
    if (readWhole) {
        record.Text = raw.Text;
    }
    return record;
}

CProtokoll ConvertText(const UnicodeString& raw, bool damaged, EFlaw flaw, const CConversionRules& rules,
                       bool& readWhole) {
    readWhole = false;
    // One record for every way out, so that it is made in the caller's place.
    CProtokoll record{.Damaged = damaged, .Flaw = damaged ? flaw : EFlaw::None};
    // Lines that end with a CR alone never end a record, which an empty line of CR LF or LF ends; so the record
    // seems cut off, where its line ends are what is damaged.
    if (damaged && EndsLinesWithCrAlone(raw.view())) {
        record.Flaw = EFlaw::LineEnd;
        record.FlawLine = 1;
    }
    if (raw.Length() > kMaxBlockLength) {
        // Too long to be judged, but the user is told which record it was.
        MarkDamaged(record, EFlaw::TooLong);
        ReadName(raw.SubString(1, kMaxBlockLength), record, rules.Labels);
        return record;
    }
    std::size_t lineCount = 0;
    const UnicodeString cut = LimitLineLength(raw, kLineEnd, lineCount);
    UnicodeString text = cut;
    try {
        // Room for about a value a line, given back below: the records stay through the whole write.
        record.Values.reserve(lineCount + 1);
        ParseRecordByLabels(text, record, rules);
        // The cut only shortens lines.
        if (cut.Length() != raw.Length()) {
            const CShortNames cutNames{record.Customer, record.Location, record.Department, record.DeviceNo};
            ReadNamesUncut(raw, record, rules);
            KeepShortNames(cutNames, record);
        }
        ParseMeasuredValues(text, record, rules.Labels);
        AccountForLines(raw, cut, text, record, rules.Labels);
        readWhole = true;
    } catch (const Exception&) {
        MarkUnreadable(raw, cut, text, record, rules.Labels);
    }
    record.Values.shrink_to_fit();
    if (record.Damaged && !HasUniformLineEnds(raw)) {
        // Read across a half line end, the item would hold the next line.
        ReadName(JoinLines(SplitLines(raw)), record, rules.Labels);
    }
    return record;
}

bool HasTesterName(const CProtokoll& record) {
    return !record.TesterName.IsEmpty() && record.TesterName.view() != kNoTesterName;
}

void ParseRecordByLabels(UnicodeString& text, CProtokoll& record, const CConversionRules& rules) {
    CHeaderLines lines(text, rules.Labels);
    record.RecordId = lines.TakeValue(EIDS::LabelRecordId);
    record.TestDate = lines.TakeValue(EIDS::LabelDate);
    record.DeviceNo = lines.TakeValue(EIDS::LabelDeviceNo);
    record.UserDef = lines.TakeValue(EIDS::LabelUserDef);
    ParseSite(text, lines, record, rules);

    record.TesterName = lines.TakeValue(EIDS::LabelTester);
    if (!HasTesterName(record)) {
        // The review grid has its own way to fill the name in.
        record.TesterName = rules.UseImportinterface ? u"" : kNoTesterName;
    }

    record.DeviceType = lines.TakeJoined(EIDS::LabelDeviceType, kDeviceTypeLines);
    ParseDepartment(lines, record, rules);
    record.Memo = lines.TakeJoined(EIDS::LabelMemo, kMemoLines);
}

void ReadNamesUncut(const UnicodeString& raw, CProtokoll& record, const CConversionRules& rules) {
    // Only the lines that begin with these labels, so that no label is found in a part of another line that the cut
    // hid from the reading, and the lines are those that it took.
    const std::u16string_view starts[] = {
        rules.Labels[EIDS::LabelRecordId].view(), rules.Labels[EIDS::LabelDeviceNo].view(),
        rules.Labels[EIDS::LabelSite].view(), kSiteStart, rules.Labels[EIDS::LabelDepartment].view()};
    // As the cut, which drops what follows the last line end: a line that has lost its end may have lost a part.
    const std::u16string_view ended = raw.view().substr(0, raw.view().find_last_of(u"\r\n") + 1);
    UnicodeString text;
    ForEachLine(ended, [&](std::u16string_view line) {
        if (std::ranges::any_of(starts,
                                [&](std::u16string_view start) { return !start.empty() && line.starts_with(start); })) {
            text += UnicodeString(line) + kLineEnd;
        }
    });
    CHeaderLines lines(text, rules.Labels);
    // A test number of more digits than the cut leaves is another record's beside the one that it shortens to. Only
    // its first word is read on: what follows it on the line is no part of the number.
    if (const auto uncut = rules.Labels.TakeValue(text, EIDS::LabelRecordId)) {
        const std::u16string_view number = uncut->view().substr(0, uncut->view().find(u' '));
        if (number.size() > record.RecordId.view().size() && number.starts_with(record.RecordId.view())) {
            record.RecordId = UnicodeString(number);
        }
    }
    record.DeviceNo = lines.TakeValue(EIDS::LabelDeviceNo);
    ParseSite(text, lines, record, rules);
    ParseDepartment(lines, record, rules);
}

void ParseSiteLines(const UnicodeString& text, UnicodeString& siteText, UnicodeString& siteRest) {
    std::optional<UnicodeString> site;
    UnicodeString site1;
    UnicodeString site2;
    // Only the lines that begin with the label count, in their order; a line begins after any CR or LF.
    const std::u16string_view all = text.view();
    for (std::size_t at = FindText(all, kSiteStart); at != all.npos; at = FindText(all, kSiteStart, at + 1)) {
        if (at > 0 && all[at - 1] != u'\r' && all[at - 1] != u'\n') {
            continue;
        }
        const std::u16string_view line = all.substr(at, all.find_first_of(u"\r\n", at) - at);
        const std::size_t blank = line.find(u' ');
        // What follows the first blank; the whole line when it has none.
        const auto value = [&] { return UnicodeString(line.substr(blank == line.npos ? 0 : blank + 1)).TrimLeft(); };
        if (line.starts_with(u"SITE ")) {
            site = value();
            if (site->IsEmpty()) {
                site = u" ";
            }
        } else if (line.starts_with(u"SITE1")) {
            site1 = blank == line.npos ? UnicodeString() : value();
        } else if (line.starts_with(u"SITE2")) {
            site2 = blank == line.npos ? UnicodeString() : value();
        }
    }

    siteText = {};
    siteRest = {};
    if (!site) {
        return;
    }
    const char16_t filler = (*site)[1];
    if (std::ranges::count(*site, filler) < site->Length()) {
        siteText = *site;
        siteRest = site1 + site2;
        return;
    }
    for (const char16_t character : *site + (site1.Length() >= kSiteTailLength ? site1 : u"") + site2) {
        (character == filler ? siteText : siteRest) += character;
    }
}

std::optional<UnicodeString> ParseStartBlock(const UnicodeString& startBlock) {
    bool broken = false;
    const auto serialNo = LastWholeValue(startBlock.view(), kSerialNoLabel, broken);
    return serialNo ? serialNo : LastWholeValue(startBlock.view(), kOtherSerialNoLabel, broken);
}

bool HasUnreadableSerialNo(const UnicodeString& startBlock) {
    bool broken = false;
    const bool read = LastWholeValue(startBlock.view(), kSerialNoLabel, broken) ||
                      LastWholeValue(startBlock.view(), kOtherSerialNoLabel, broken);
    return !read && broken;
}

UnicodeString WithDamageLine(std::u16string_view text) {
    // In the text's own line end, so that its lines are read as they came.
    const std::u16string_view end =
        FindText(text, kLineEnd) == text.npos && text.find(u'\n') != text.npos ? u"\n" : kLineEnd;
    text = text.substr(0, text.find_last_not_of(u"\r\n") + 1);
    return UnicodeString(text) + UnicodeString(end) + UnicodeString(kDamageLine) + UnicodeString(end);
}

std::optional<CProtokoll> FindRecordInStartBlock(const UnicodeString& startBlock) {
    // From its start on, the record names its test number and item, by which the user can look it up, also when none
    // of its lines bears a mark. A line that nothing claims keeps it damaged in its text too, as the data file holds
    // it.
    if (const std::size_t start = startBlock.view().find(kRecordStart); start != std::u16string_view::npos) {
        return CProtokoll{
            .Text = WithDamageLine(startBlock.view().substr(start)), .Damaged = true, .Flaw = EFlaw::CutOff};
    }
    // The stand-in for a record without its start has no date, which keeps it from being written either way.
    for (const char16_t mark : {kFailMark, kPassMark}) {
        if (HasLineMarked(startBlock, mark)) {
            return CProtokoll{
                .Text = UnicodeString(u"? ") + mark + kLineEnd, .Damaged = true, .Flaw = EFlaw::NoRecordId};
        }
    }
    return std::nullopt;
}

bool IsStartBlockLine(std::u16string_view line) {
    return std::ranges::any_of(kStartLabels, [&](std::u16string_view label) { return IsLabelledLine(line, label); });
}

void ParseModel(const UnicodeString& startBlock, UnicodeString& model) {
    model = StartValue(startBlock.view(), kModelLabel).value_or(model);
}

std::size_t FindStartBlockLine(std::u16string_view text) {
    std::size_t found = std::u16string_view::npos;
    ForEachLine(text, [&](std::u16string_view line) {
        if (found == std::u16string_view::npos && IsStartBlockLine(line)) {
            found = static_cast<std::size_t>(line.data() - text.data());
        }
    });
    return found;
}

std::size_t FindStartBlock(std::u16string_view text) {
    const std::size_t line = FindStartBlockLine(text);
    if (line == std::u16string_view::npos || line == 0) {
        return line;
    }
    // The line before, which the restart broke: the start block's first line may be glued to it.
    const std::size_t lineEnd = text.find_last_not_of(u"\r\n", line - 1);
    if (lineEnd == std::u16string_view::npos) {
        return line;
    }
    const std::size_t before = text.find_last_of(u"\r\n", lineEnd);
    const std::size_t lineStart = before == std::u16string_view::npos ? 0 : before + 1;
    const std::u16string_view broken = text.substr(lineStart, lineEnd + 1 - lineStart);
    std::size_t glued = std::u16string_view::npos;
    for (const std::u16string_view label : kStartLabels) {
        for (std::size_t at = broken.find(label, 1); at != broken.npos; at = broken.find(label, at + 1)) {
            if (IsLabelledLine(broken.substr(at), label)) {
                glued = std::min(glued, at);
                break;
            }
        }
    }
    return glued == std::u16string_view::npos ? line : lineStart + glued;
}

}  // namespace F6500
