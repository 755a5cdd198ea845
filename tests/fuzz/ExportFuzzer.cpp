// The checks look at the file's bytes by themselves, and share no code with the parser.

#include "tests/fuzz/ExportFuzzer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "addin/parser/F6500_types.h"
#include "platform/rtl/Encoding.h"
#include "tests/addin/parser/Reading.h"

namespace F6500 {
namespace {

using Text = std::u16string_view;

constexpr std::size_t kFirmwareCount = 3;

void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        std::abort();
    }
}

template <class Predicate>
std::size_t CountLines(Text text, Predicate matches) {
    std::size_t count = 0;
    while (!text.empty()) {
        const Text line = text.substr(0, text.find_first_of(u"\r\n"));
        count += matches(line) ? 1 : 0;
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return count;
}

bool HasFailedTest(Text text, const CLabels& labels) {
    return CountLines(text, [&](Text line) {
               return line.ends_with(u" F") &&
                      std::ranges::any_of(kTestLabels, [&](EIDS id) { return line.starts_with(labels[id].view()); });
           }) > 0;
}

/// How many letters must change to make one word the other.
std::size_t EditDistance(Text one, Text other) {
    std::vector<std::size_t> row(other.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= one.size(); ++i) {
        std::size_t diagonal = std::exchange(row[0], i);
        for (std::size_t j = 1; j <= other.size(); ++j) {
            diagonal =
                std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (one[i - 1] != other[j - 1])}));
        }
    }
    return row.back();
}

/// Whether a line of `text` begins with a few letters of the record start changed, or with the label of a date or an
/// item, before `until`.
bool HoldsGarbledStart(Text text, std::size_t from, std::size_t until, const CLabels& labels) {
    text = text.substr(0, std::min(until, text.size()));
    for (std::size_t at = from; at < text.size(); at = text.find(u'\n', at) + 1) {
        const Text line = text.substr(at, text.find_first_of(u"\r\n", at) - at);
        const Text start = labels[EIDS::LabelRecordId].view();
        // The words before the number count, however long the number has grown.
        if (line.starts_with(labels[EIDS::LabelDate].view()) || line.starts_with(labels[EIDS::LabelDeviceNo].view()) ||
            EditDistance(line.substr(0, std::min(line.rfind(u' '), line.size())), start) <= 3) {
            return true;
        }
        if (text.find(u'\n', at) == text.npos) {
            break;
        }
    }
    return false;
}

/// Where the first line at or after `from` names a tester's model or serial number, as a start block's do: the tester
/// has begun a transmission there, whose lines are no part of a record before it.
std::size_t FindStartBlockLine(Text text, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at) {
        const bool lineBegins = at == 0 || text[at - 1] == u'\n' || text[at - 1] == u'\r';
        const Text rest = text.substr(at);
        if (lineBegins && (rest.starts_with(u"MODEL ") || rest.starts_with(u"SN ") || rest.starts_with(u"SerNr "))) {
            return at;
        }
    }
    return text.npos;
}

/// Whether the record stands somewhere in the file with no failed test in it, nor after it before the next record or
/// start block. A record whose start is garbled is known by its date or item, or by most of the letters of its start.
bool IsFreeOfFailures(const CProtokoll& record, Text file, const CLabels& labels) {
    const Text text = record.Text.view();
    for (auto start = file.find(text); start != file.npos; start = file.find(text, start + 1)) {
        const std::size_t end = start + text.size();
        const UnicodeString& label = labels[EIDS::LabelRecordId];
        const std::size_t nextStart = file.find((u"\n" + label).view(), end - 1);
        const bool garbledRecordFollows = file.find(labels[EIDS::LabelDate].view(), end) < nextStart ||
                                          HoldsGarbledStart(file, end, nextStart, labels);
        const std::size_t next =
            std::min(garbledRecordFollows ? end : file.find(label.view(), end), FindStartBlockLine(file, end));
        if (!HasFailedTest(file.substr(start, next - start), labels)) {
            return true;
        }
    }
    return false;
}

void CheckRecords(const std::vector<CProtokoll>& records, Text file, const CLabels& labels) {
    if (records.empty()) {
        return;  // The user is told that nothing was read.
    }
    const auto beginsRecord = [&](Text line) { return line.starts_with(labels[EIDS::LabelRecordId].view()); };
    Require(records.size() >= CountLines(file, beginsRecord), "no record start vanishes");
    Require(!HasFailedTest(file, labels) || !std::ranges::all_of(records, GetsPassedReport), "no failed test vanishes");
    for (const CProtokoll& record : records) {
        Require(!GetsPassedReport(record) || IsFreeOfFailures(record, file, labels),
                "a record with a failed test never passes");
        Require(record.Damaged || record.Flaw == EFlaw::None, "a record that may be written is given no reason");
    }
}

/// An exception here would roll the whole import back.
void ReadNumbers(const CProtokoll& record) {
    for (const CMesswerte& value : record.Values) {
        TryTextToDouble(value.Value);
        TryTextToDouble(value.Limit);
        ValuePrecision(value.Value);
        ValueDigits(value.Value);
    }
}

void Check(std::string bytes) {
    static const test::TempFolder folder;
    static CConversionRules rules = Rules();
    // The length picks the setting, so that an input stays a plain export file.
    rules.Firmware = static_cast<EFirmware>(bytes.size() % kFirmwareCount);

    const std::vector<CProtokoll> records = ReadExport(folder.Write("input", bytes), folder.Path(), rules);
    // The reader takes a file that begins with a mark of UTF-8 or UTF-16 for such, one whose bytes of value 0 show
    // UTF-16 for that, and any other for ANSI. It drops bytes of value 0 before it reads 8-bit text, and the
    // characters of value 0 after it decodes UTF-16. One whose bytes of value 0 tell no byte order gives nothing.
    const TEncoding* encoding = TEncoding::Detect(AnsiString(bytes));
    if (encoding == TEncoding::getANSI()) {
        const EUnmarkedUtf16 order = UnmarkedUtf16(bytes);
        Require(order != EUnmarkedUtf16::Unknown || records.empty(), "a file of no encoding gives no record");
        encoding = order == EUnmarkedUtf16::LittleEndian ? TEncoding::getUnicode()
                   : order == EUnmarkedUtf16::BigEndian  ? TEncoding::getBigEndianUnicode()
                                                         : encoding;
    }
    const bool isWide = encoding == TEncoding::getUnicode() || encoding == TEncoding::getBigEndianUnicode();
    if (!isWide) {
        std::erase(bytes, '\0');
    }
    std::u16string text(encoding->GetString(AnsiString(bytes)).view());
    std::erase(text, u'\0');
    CheckRecords(records, text, rules.Labels);
    std::ranges::for_each(records, ReadNumbers);
}

}  // namespace
}  // namespace F6500

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    F6500::Check(std::string(data, data + size));
    return 0;
}
