// Why a record is refused, as the reading finds it, on the road from the line and on that from the data file.

#include <string>
#include <vector>

#include "addin/parser/F6500_cutting.h"
#include "tests/addin/parser/Fixture.h"

namespace F6500 {
namespace {

struct CFound {
    std::u16string RecordId;
    EFlaw Flaw = EFlaw::None;
    std::int32_t Line = 0;
    bool operator==(const CFound&) const = default;
};

void PrintTo(const CFound& found, std::ostream* out) {
    *out << ToUtf8(UnicodeString(found.RecordId)) << ":" << static_cast<int>(found.Flaw) << ":" << found.Line;
}

std::vector<CFound> Found(const std::vector<CProtokoll>& records) {
    std::vector<CFound> found;
    for (const CProtokoll& record : records) {
        // A record that is not damaged must carry no flaw: the warning would give it a reason that it does not have.
        EXPECT_EQ(record.Damaged, record.Flaw != EFlaw::None) << ToUtf8(record.RecordId);
        found.push_back({std::u16string(record.RecordId.view()), record.Flaw, record.FlawLine});
    }
    return found;
}

/// ';' stands for CR LF.
std::string Bytes(const std::string& lines) {
    std::string bytes;
    for (const char character : lines) {
        bytes += character == ';' ? std::string("\r\n") : std::string(1, character);
    }
    return bytes;
}

constexpr char kHead[] = "TEST NUMBER 1;DATE 05-MAR-21;ITEM A;";

TEST(Flaw, EachDamagedRecordSaysWhyOnBothRoadsAndItsSoundTwinSaysNothing) {
    const std::string longItem(2 * kMaxBlockLength, 'X');
    const struct {
        const char* what;
        std::string bytes;
        std::vector<CFound> records;
        /// The data file keeps the text alone, and tells less of some.
        std::vector<CFound> fromFile = {};
    } cases[] = {
        {"sound", Bytes(std::string(kHead) + "VISUAL P;;"), {{u"1"}}},
        {"a typed line holds a test",
         Bytes(std::string(kHead) + "USER P. RobeEARTH OL OHM F;;"),
         {{u"1", EFlaw::SecondLabel, 4}}},
        {"a header label in a test's line",
         Bytes(std::string(kHead) + "VISUAL PSITE Acme;;"),
         {{u"1", EFlaw::SecondLabel, 4}}},
        {"a test line joined to the test number",
         Bytes("TEST NUMBER 0001 F;DATE 05-MAR-21;ITEM A;VISUAL P;;"),
         {{u"0001 F", EFlaw::SecondLabel, 1}}},
        {"a limit below a check",
         Bytes(std::string(kHead) + "VISUAL P;LIMIT 0.30 OHM;;"),
         {{u"1", EFlaw::Unclaimed, 5}}},
        {"a label amid a line", Bytes(std::string(kHead) + "VISUAL P;MAINS 230;;"), {{u"1", EFlaw::Unclaimed, 5}}},
        {"a measurement without its unit", Bytes(std::string(kHead) + "EARTH 9;;"), {{u"1", EFlaw::Unclaimed, 4}}},
        {"a second date", Bytes(std::string(kHead) + "VISUAL P;DATE 06-MAR-21;;"), {{u"1", EFlaw::Repeated, 5}}},
        {"a lone LF", Bytes("TEST NUMBER 1;DATE 05-MAR-21;ITEM A\nSITE B;VISUAL P;;"), {{u"1", EFlaw::LineEnd, 3}}},
        {"a garbled start", Bytes("TEXT NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;;"), {{u"", EFlaw::NoRecordId}}},
        {"cut off at a line end", Bytes(std::string(kHead) + "VISUAL F;"), {{u"1", EFlaw::CutOff}}},
        {"cut off in a line", Bytes(std::string(kHead) + "VISUAL P;EART"), {{u"1", EFlaw::CutOff}}},
        {"an item line longer than any record",
         Bytes("TEST NUMBER 1;DATE 05-MAR-21;ITEM " + longItem + ";VISUAL P;;"),
         {{u"1", EFlaw::TooLong}},
         {{u"1", EFlaw::CutOff}}},
        {"tests parted by an empty line",
         Bytes(std::string(kHead) + "VISUAL P;;EARTH 1.87 OHM F;LIMIT 0.30 OHM;;"),
         {{u"1", EFlaw::Parted}, {u"", EFlaw::PartedOff}}},
        {"two records without the empty line between",
         Bytes(std::string(kHead) + "VISUAL P;TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;;"),
         {{u"1", EFlaw::CutOff}, {u"2"}}},
        {"a second header without its test number",
         Bytes(std::string(kHead) + "VISUAL P;DATE 06-MAR-21;ITEM B;VISUAL P;;"),
         {{u"1", EFlaw::CutOff}, {u"", EFlaw::NoRecordId}}},
    };
    for (const auto& c : cases) {
        CRecordCutter cutter;
        cutter.Feed(c.bytes);
        const std::vector<CProtokoll> raw = cutter.Finish();
        std::vector<CProtokoll> stored;
        for (const CProtokoll& block : raw) {
            stored.push_back(RawRecord(AnsiString(block.Text).view()));
        }
        EXPECT_EQ(Found(ConvertRecords(raw, Rules())), c.records) << c.what;
        EXPECT_EQ(Found(ConvertRecords(stored, Rules())), c.fromFile.empty() ? c.records : c.fromFile)
            << c.what << ", from the data file";
    }
}

}  // namespace
}  // namespace F6500
