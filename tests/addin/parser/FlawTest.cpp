// Why a record is refused, as the reading finds it, on the road from the line and on that from the data file.

#include <string>
#include <vector>

#include "addin/parser/F6500_cutting.h"
#include "tests/addin/parser/Fixture.h"

namespace F6500 {
namespace {

// The parts of a record that the cases compare. A Line of 0 means that no line is expected, as
// with CutOff, and an entry of an ID alone, such as {u"2"}, expects a sound record because Flaw
// defaults to None.
struct CFound {
    std::u16string RecordId;
    EFlaw Flaw = EFlaw::None;
    std::int32_t Line = 0;
    bool operator==(const CFound&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CFound.
// The flaw prints as its number.
void PrintTo(const CFound& found, std::ostream* out) {
    *out << ToUtf8(UnicodeString(found.RecordId)) << ":" << static_cast<int>(found.Flaw) << ":" << found.Line;
}

// Boils the records down, in their order, and checks each on the way. A failed check does not stop
// the loop, so the lists are still compared after it.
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
        // "F;;" becomes F, CR LF, CR LF, whose second pair is the empty line that ends a record.
        // Other characters pass unchanged, so a case can put a lone LF inside.
        bytes += character == ';' ? std::string("\r\n") : std::string(1, character);
    }
    return bytes;
}

constexpr char kHead[] = "TEST NUMBER 1;DATE 05-MAR-21;ITEM A;";

// Each case goes through the cutter once. Its blocks are converted as they come, and again after
// being rebuilt from their text alone; both results must match the case's lists in number, order,
// ID, flaw and line. The sound twin takes the first road only and must yield no flaw.
TEST(Flaw, EachDamagedRecordSaysWhyOnBothRoadsAndItsSoundTwinSaysNothing) {
    const std::string longItem(2 * kMaxBlockLength, 'X');
    // A std::string, because two character arrays cannot be joined with +.
    const std::string head = kHead;
    const struct {
        const char* what;
        std::string bytes;
        std::string twin;  ///< Its sound twin: every record of it is read whole.
        std::vector<CFound> records;
        /// The data file keeps the text alone, and tells less of some.
        std::vector<CFound> fromFile = {};
    } cases[] = {
        {"a typed line holds a test",
         Bytes(head + "USER P. RobeEARTH OL OHM F;;"),
         Bytes(head + "USER P. Robe;EARTH OL OHM F;;"),
         {{u"1", EFlaw::SecondLabel, 4}}},
        {"a header label in a test's line",
         Bytes(head + "VISUAL PSITE Acme;;"),
         Bytes(head + "VISUAL P;SITE Acme;;"),
         {{u"1", EFlaw::SecondLabel, 4}}},
        {"a test line joined to the test number",
         Bytes("TEST NUMBER 0001 F;DATE 05-MAR-21;ITEM A;VISUAL P;;"),
         Bytes("TEST NUMBER 0001;DATE 05-MAR-21;ITEM A;VISUAL F;;"),
         {{u"0001 F", EFlaw::SecondLabel, 1}}},
        {"a limit below a check",
         Bytes(head + "VISUAL P;LIMIT 0.30 OHM;;"),
         Bytes(head + "EARTH 0.1 OHM P;LIMIT 0.30 OHM;;"),
         {{u"1", EFlaw::Unclaimed, 5}}},
        {"a label amid a line",
         Bytes(head + "VISUAL P;MAINS 230;;"),
         Bytes(head + "VISUAL P;POLARITY OK P;;"),
         {{u"1", EFlaw::Unclaimed, 5}}},
        {"a measurement without its unit",
         Bytes(head + "EARTH 9;;"),
         Bytes(head + "EARTH 9 R P;;"),
         {{u"1", EFlaw::Unclaimed, 4}}},
        {"a limit without its unit",
         Bytes(head + "EARTH 0.1 OHM P;LIMIT 0.30;;"),
         Bytes(head + "EARTH 0.1 OHM P;LIMIT 0.30OHM;;"),
         {{u"1", EFlaw::Unclaimed, 5}}},
        {"a control character in a name",
         Bytes(head + "SITE \xA9\x03mega;VISUAL P;;"),
         Bytes(head + "SITE \xA9 Omega;VISUAL P;;"),
         {{u"1", EFlaw::Unclaimed, 4}}},
        {"a second date",
         Bytes(head + "VISUAL P;DATE 06-MAR-21;;"),
         Bytes(head + "VISUAL P;NOTE1 06-MAR-21;;"),
         {{u"1", EFlaw::Repeated, 5}}},
        {"a lone LF",
         Bytes("TEST NUMBER 1;DATE 05-MAR-21;ITEM A\nSITE B;VISUAL P;;"),
         Bytes("TEST NUMBER 1;DATE 05-MAR-21;ITEM A;SITE B;VISUAL P;;"),
         {{u"1", EFlaw::LineEnd, 3}}},
        {"line ends of a CR alone",
         "TEST NUMBER 1\rDATE 05-MAR-21\rITEM A\rVISUAL P\r\rTEST NUMBER 2\rDATE 05-MAR-21\rITEM B\rVISUAL F\r\r",
         Bytes(head + "VISUAL P;;TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL F;;"),
         {{u"1", EFlaw::LineEnd, 1}, {u"2", EFlaw::LineEnd, 1}}},
        {"cut off by a restart between the CR and LF of its first line",
         "TEST NUMBER 1\rZUZAV TEST RECORDS\r\nMODEL 6500-02\r\nSN 12\r\n\r\n",
         Bytes(head + "VISUAL F;;"),
         {{u"1", EFlaw::CutOff}}},
        {"a garbled start",
         Bytes("TEXT NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;;"),
         Bytes(head + "VISUAL P;;"),
         {{u"", EFlaw::NoRecordId}}},
        {"cut off at a line end", Bytes(head + "VISUAL F;"), Bytes(head + "VISUAL F;;"), {{u"1", EFlaw::CutOff}}},
        {"cut off in a line",
         Bytes(head + "VISUAL P;EART"),
         Bytes(head + "VISUAL P;EARTH 0.1 OHM P;;"),
         {{u"1", EFlaw::CutOff}}},
        {"an item line longer than any record",
         Bytes("TEST NUMBER 1;DATE 05-MAR-21;ITEM " + longItem + ";VISUAL P;;"),
         Bytes(head + "VISUAL P;;"),
         {{u"1", EFlaw::TooLong}},
         {{u"1", EFlaw::CutOff}}},
        {"tests parted by an empty line",
         Bytes(head + "VISUAL P;;EARTH 1.87 OHM F;LIMIT 0.30 OHM;;"),
         Bytes(head + "VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM;;"),
         {{u"1", EFlaw::Parted}, {u"", EFlaw::PartedOff}}},
        {"tests parted by an empty line, behind a start block",
         Bytes(head + "VISUAL P;;;MODEL 6500-02;SN 12;;EARTH 1.87 OHM F;LIMIT 0.30 OHM;;"),
         Bytes(head + "VISUAL P;;;MODEL 6500-02;SN 12;;" + head + "EARTH 1.87 OHM F;LIMIT 0.30 OHM;;"),
         {{u"1", EFlaw::Parted}, {u"", EFlaw::PartedOff}}},
        {"a lone F parted by an empty line, right before a start block",
         Bytes(head + "VISUAL P;;F;MODEL 6500-02;SN 12;;"),
         Bytes(head + "VISUAL P;;MODEL 6500-02;SN 12;;"),
         {{u"1", EFlaw::Parted}, {u"", EFlaw::PartedOff}}},
        {"tests parted by an empty line, before the next record's start",
         Bytes(head + "VISUAL P;;EARTH 1.87 OHM F;TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;;"),
         Bytes(head + "VISUAL P;;TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;;"),
         {{u"1", EFlaw::Parted}, {u"", EFlaw::PartedOff}, {u"2"}}},
        {"two records without the empty line between",
         Bytes(head + "VISUAL P;TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;;"),
         Bytes(head + "VISUAL P;;TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;;"),
         {{u"1", EFlaw::CutOff}, {u"2"}}},
        {"a second header without its test number",
         Bytes(head + "VISUAL P;DATE 06-MAR-21;ITEM B;VISUAL P;;"),
         Bytes(head + "VISUAL P;;TEST NUMBER 2;DATE 06-MAR-21;ITEM B;VISUAL P;;"),
         {{u"1", EFlaw::CutOff}, {u"", EFlaw::NoRecordId}}},
    };
    const auto cut = [](const std::string& bytes) {
        // A new cutter for each call, so that nothing left from one case reaches the next.
        CRecordCutter cutter;
        cutter.Feed(bytes);
        // Finish comes after the last byte, so that the cases that stop amid a record yield their
        // remainder too.
        return cutter.Finish();
    };
    for (const auto& c : cases) {
        const std::vector<CProtokoll> raw = cut(c.bytes);
        std::vector<CProtokoll> stored;
        for (const CProtokoll& block : raw) {
            // Only the text crosses over, so what the cutter noted beside it is lost. The overlong
            // item line shows this: TooLong on the first road, CutOff on the second.
            stored.push_back(RawRecord(AnsiString(block.Text).view()));
        }
        EXPECT_EQ(Found(ConvertRecords(raw, Rules())), c.records) << c.what;
        // An empty fromFile means the same outcome as on the first road, so it cannot stand for an
        // expected empty list.
        EXPECT_EQ(Found(ConvertRecords(stored, Rules())), c.fromFile.empty() ? c.records : c.fromFile)
            << c.what << ", from the data file";
        for (const CFound& found : Found(ConvertRecords(cut(c.twin), Rules()))) {
            EXPECT_EQ(found.Flaw, EFlaw::None) << c.what << ", sound";
            // A start block between records, such as MODEL 6500-02 and SN 12, must not come out as
            // a record without an ID.
            EXPECT_FALSE(found.RecordId.empty()) << c.what << ", sound";
        }
    }
}

}  // namespace
}  // namespace F6500
