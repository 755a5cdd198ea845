#include "addin/parser/F6500_cutting.h"
#include "platform/rtl/Encoding.h"
#include "tests/addin/parser/Fixture.h"

namespace F6500 {
namespace {

std::string Bytes(const UnicodeString& lines) {
    return std::string(AnsiString(Lines(lines)).view());
}

/// The file in UTF-16 after its mark.
std::string Utf16(const TEncoding* encoding, const std::string& ansi) {
    return std::string(encoding->GetPreamble().view()) +
           std::string(encoding->GetBytes(UnicodeString(AnsiString(ansi))).view());
}

class ExportFile : public testing::Test {
protected:
    std::vector<CProtokoll> Read(const std::string& bytes) {
        return ReadExport(folder.Write("in/tests.flk", bytes), folder.Path(), rules);
    }

    const test::TempFolder folder;
    const CConversionRules rules = Rules();
    const std::string header = Bytes(u"MODEL 6500;SN 1;;");
    const std::string first = Bytes(u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;EARTH 0.9 R F;LIMIT 0.3 R;;");
    const std::string second = Bytes(u"TEST NUMBER 2;DATE 06-MAR-21;ITEM B;NOTE1 x;VISUAL F;LOAD 1 A P;;");
};

TEST_F(ExportFile, ReadsEitherLineEndAndLeavesAWorkingCopy) {
    std::string bytes = header + first + Bytes(u";;") + second + Bytes(u"END OF DATA;");
    for (int pass = 0; pass < 2; ++pass) {
        const auto records = Read(bytes);
        ASSERT_EQ(records.size(), 2U);
        EXPECT_EQ(Summary(records[0]), "VISUAL 0/0 P|EARTH 0.9/0.3 F");
        EXPECT_EQ(records[1].DeviceNo, u"B");
        EXPECT_TRUE(GetsReport(records[0]) && GetsReport(records[1]));
        EXPECT_EQ(folder.Read("ZUZAV6500_FLK.flk"), bytes);
        std::ranges::replace(bytes, '\r', '\0');
    }
    EXPECT_TRUE(Read(Bytes(u"MODEL 6200;;") + first).empty());
}

TEST_F(ExportFile, AnEndlessRecordIsDamagedAndNamedByItsHead) {
    std::string bytes = header + first.substr(0, first.size() - 2);
    while (bytes.size() < 2 * kMaxBlockLength) {
        bytes += "VISUAL F\r\n";
    }
    const auto records = Read(bytes + "\r\n" + second);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_TRUE(records[0].Damaged);
    EXPECT_EQ(records[0].RecordId + u" " + records[0].DeviceNo, u"1 A");
    EXPECT_TRUE(GetsReport(records[1]));
}

TEST_F(ExportFile, ABlockTooLongToKeepNamesEachOfItsRecords) {
    // Records that lost the empty lines between them, and records too long to judge that others ran into: every record
    // is named by its test number and item, and only the last, which ends with the empty line, is judged.
    const auto record = [](int number, const std::string& lines) {
        const std::string text = std::to_string(number);
        return "TEST NUMBER " + text + "\r\nDATE 05-MAR-21\r\nITEM D" + text + "\r\n" + lines;
    };
    const auto tooLong = [&](int number) {
        std::string notes;
        while (notes.size() < 2 * kMaxBlockLength) {
            notes += "NOTE1 x\r\n";
        }
        return record(number, "VISUAL P\r\n" + notes);
    };
    std::string run;
    for (int number = 1; number <= 2000; ++number) {
        run += record(number, number % 7 == 0 ? "EARTH 9 R F\r\n" : "VISUAL P\r\n");
    }
    const std::string longOnes = tooLong(1) + record(2, "VISUAL P\r\n") + tooLong(3) + record(4, "VISUAL F\r\n");
    for (const auto& [block, count] : {std::pair{run, 2000U}, std::pair{longOnes, 4U}}) {
        const auto records = Read(header + block + "\r\n" + second);
        ASSERT_EQ(records.size(), count + 1);
        // The data file keeps only the texts of the parts, which must not let any more of them pass.
        CRecordCutter cutter;
        cutter.Feed(block + "\r\n");
        std::vector<CProtokoll> texts;
        for (CProtokoll& part : cutter.Finish()) {
            texts.push_back({.Text = std::move(part.Text)});
        }
        const auto again = ConvertRecords(std::move(texts), rules);
        ASSERT_EQ(again.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const UnicodeString number = IntToStr(static_cast<int>(i + 1));
            ASSERT_EQ(records[i].RecordId + u" " + records[i].DeviceNo, number + u" D" + number);
            ASSERT_EQ(GetsReport(records[i]), i + 1 == count) << i;
            ASSERT_EQ(GetsReport(again[i]), i + 1 == count) << i;
        }
        EXPECT_TRUE(GetsReport(records[count]));
    }
}

TEST_F(ExportFile, ARecordThatBeginsAtTheEndOfAPartIsReadWhole) {
    // A block that is too long to keep is parted a little before kMaxBlockLength, where a record begins. A record that
    // lost its empty line runs into the next one, whose start falls at each place around that edge, and far before it.
    constexpr auto kBlock = static_cast<std::size_t>(kMaxBlockLength);
    const std::string head = "TEST NUMBER 1\r\nDATE 05-MAR-21\r\nITEM D1\r\nVISUAL P\r\n";
    const std::string next = "TEST NUMBER 2\r\nDATE 05-MAR-21\r\nITEM D2\r\nVISUAL F\r\n\r\n";
    std::vector<std::size_t> starts = {kBlock / 2, kBlock - 1000};
    for (std::size_t start = kBlock - 40; start <= kBlock + 8; ++start) {
        starts.push_back(start);
    }
    for (const std::size_t start : starts) {
        SCOPED_TRACE(start);
        constexpr std::size_t kNoteLength = 70;
        const std::string note = "NOTE1 ";
        std::string first = head;
        while (start - first.size() >= 2 * kNoteLength) {
            first += note + std::string(kNoteLength - note.size() - 2, 'x') + "\r\n";
        }
        first += note + std::string(start - first.size() - note.size() - 2, 'x') + "\r\n";
        ASSERT_EQ(first.size(), start);
        const auto records = Read(header + first + next + second);
        ASSERT_EQ(records.size(), 3U);
        // The first has lost its end, and is named; the one that ran into it ends with its empty line.
        EXPECT_EQ(records[0].RecordId + u" " + records[0].DeviceNo, u"1 D1");
        EXPECT_FALSE(GetsReport(records[0]));
        EXPECT_EQ(records[1].RecordId + u" " + records[1].DeviceNo, u"2 D2");
        EXPECT_TRUE(GetsReport(records[1]) && !HasPassed(records[1]));
        EXPECT_TRUE(GetsReport(records[2]));
    }
}

TEST_F(ExportFile, AFirstRecordWithASpoiltStartIsReadAsAnyOther) {
    // The start block ends with its empty line: what follows is a record, whether its TEST NUMBER line can be read.
    for (const char16_t* const spoilt : {
             u"TEST NUMBR 3;DATE 07-MAR-21;ITEM C;EARTH 0.9 R;;",
             u"TEST NUMBR 3;DATE 07-MAR-21;ITEM C;VISUAL P;EARTH 0.9 R F;;",
             u"DATE 07-MAR-21;ITEM C;EARTH 0.9 R;;",
             u"DATE 07-MAR-21;ITEM C;VISUAL P;;",
             u"TEST NUMBR 3;DATE 07-MAR-21;ITEM C;;",
         }) {
        const auto atStart = Read(header + Bytes(spoilt) + second);
        const auto inMiddle = Read(header + first + Bytes(spoilt) + second);
        // A file with no other record holds it all the same.
        const auto alone = Read(header + Bytes(spoilt) + "END OF DATA\r\n");
        ASSERT_EQ(atStart.size(), 2U) << ToUtf8(spoilt);
        ASSERT_EQ(inMiddle.size(), 3U) << ToUtf8(spoilt);
        ASSERT_EQ(alone.size(), 1U) << ToUtf8(spoilt);
        const auto outcome = [](const CProtokoll& record) {
            return ToUtf8(record.DeviceNo) + " " + Summary(record) + (GetsReport(record) ? " reported" : " refused") +
                   (HasPassed(record) ? " passed" : "");
        };
        EXPECT_EQ(outcome(atStart[0]), outcome(inMiddle[1])) << ToUtf8(spoilt);
        EXPECT_EQ(outcome(alone[0]), outcome(inMiddle[1])) << ToUtf8(spoilt);
        EXPECT_EQ(atStart[0].DeviceNo, u"C") << ToUtf8(spoilt);
        EXPECT_TRUE(GetsReport(atStart[1])) << ToUtf8(spoilt);
    }
    // A stray empty line inside the start block parts no record from it.
    for (const UnicodeString& start :
         {UnicodeString(u"ZUZAV;;MODEL 6500;SN 1;;"), UnicodeString(u"MODEL 6500;;SN 1;;")}) {
        CFlkFileData file(folder.Write("in/parted.flk", Bytes(start) + first + second), folder.Path());
        EXPECT_EQ(ParseStartBlock(file.ReadHeader()), u"1") << ToUtf8(start);
        const std::vector<CProtokoll> records = file.ReadRecords();
        ASSERT_EQ(records.size(), 2U) << ToUtf8(start);
        EXPECT_TRUE(records[0].Text.view().starts_with(u"TEST NUMBER 1")) << ToUtf8(start);
    }
}

TEST_F(ExportFile, RecordsThatAllLostTheirStartAreReadHoweverLongTheFile) {
    // Far more than a block: the search for the first record start runs through the whole file.
    std::string spoilt;
    int count = 0;
    while (spoilt.size() < 2 * kMaxBlockLength) {
        const std::string number = std::to_string(++count);
        spoilt += "TEST NUMBR " + number + "\r\nDATE 07-MAR-21\r\nITEM C" + number + "\r\nVISUAL F\r\n\r\n";
    }
    std::string withZeros = header + spoilt;
    std::ranges::replace(withZeros, '\r', '\0');
    const struct {
        std::string bytes;
        std::size_t records;
    } cases[] = {
        {header + spoilt, static_cast<std::size_t>(count)},
        {"\xEF\xBB\xBF" + header + spoilt + "END OF DATA\r\n", static_cast<std::size_t>(count)},
        {withZeros, static_cast<std::size_t>(count)},
        // One record start at the end: the records before it are read all the same.
        {header + spoilt + second, count + 1U},
        {"\xEF\xBB\xBF" + header + spoilt + second, count + 1U},
        {Utf16(TEncoding::getUnicode(), header + spoilt + second), count + 1U},
        {Utf16(TEncoding::getBigEndianUnicode(), header + spoilt + second), count + 1U},
        // Nothing but a start block, with a note or a second start block after it, or text that is no export, holds
        // no record.
        {header, 0},
        {header + "END OF DATA\r\n\r\n", 0},
        {header + Bytes(u"Saved 3 March;"), 0},
        {header + Bytes(u"ZUZAV;MODEL 6500;SN 1;;END OF DATA;"), 0},
        {Bytes(u"MODEL 6200;;") + spoilt, 0},
        {Bytes(u"A letter;;about the 6500;;"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        const auto records = Read(c.bytes);
        ASSERT_EQ(records.size(), c.records);
        for (std::size_t i = 0; i < std::min<std::size_t>(records.size(), count); ++i) {
            EXPECT_EQ(records[i].DeviceNo, u"C" + IntToStr(static_cast<std::int64_t>(i + 1)));
            EXPECT_FALSE(HasPassed(records[i]));
        }
    }
}

TEST_F(ExportFile, ALongRecordHarmsNoNeighbour) {
    const std::string longRecord = "TEST NUMBER 9\r\n" + std::string(kMaxBlockLength, 'x') + "\r\n\r\n";
    const auto records = Read(header + first + longRecord + second);
    ASSERT_EQ(records.size(), 3U);
    EXPECT_TRUE(GetsReport(records[0]) && GetsReport(records[2]));
    EXPECT_TRUE(records[1].Damaged);
}

TEST_F(ExportFile, HonoursAUtf8Mark) {
    const std::string record = "TEST NUMBER 1\r\nDATE 05-MAR-21\r\nITEM A\r\nUSER J. Br";
    EXPECT_EQ(Read("\xEF\xBB\xBF" + header + record +
                   "\xC3\xBC"
                   "ckner\r\nVISUAL P\r\n\r\n")
                  .at(0)
                  .TesterName,
              u"J. Brückner");
    EXPECT_EQ(Read(header + record +
                   "\xFC"
                   "ckner\r\nVISUAL P\r\n\r\n")
                  .at(0)
                  .TesterName,
              u"J. Brückner");
}

TEST_F(ExportFile, ReadsUtf16ByItsMarkOrItsZeroBytesInEitherByteOrder) {
    // A character of two halves ends the reader's first piece of the file, where the title runs up to it.
    constexpr std::size_t kPieceUnits = 64 * 1024 / 2;
    const UnicodeString name = u"ZUZAV ";
    const UnicodeString title = name + UnicodeString(std::u16string(kPieceUnits - 2 - name.Length(), u'x')) + u"𝛀";
    const UnicodeString record = Lines(u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;SITE Ωmega;USER J. Brückner;VISUAL P;;");
    for (const TEncoding* encoding :
         {TEncoding::getUTF8(), TEncoding::getUnicode(), TEncoding::getBigEndianUnicode()}) {
        // UTF-8 without its mark is read as Windows-1252; UTF-16 is told by its bytes of value 0.
        const std::vector<bool> marks = encoding == TEncoding::getUTF8() ? std::vector{true} : std::vector{true, false};
        for (const bool marked : marks) {
            for (const UnicodeString& start :
                 {Lines(u"MODEL 6500-02;SN 1;;"), title + Lines(u";MODEL 6500-02;SN 1;;")}) {
                SCOPED_TRACE(std::to_string(encoding->GetPreamble().Length()) + " " + std::to_string(start.Length()) +
                             (marked ? " marked" : " unmarked"));
                const std::string bytes = std::string(marked ? encoding->GetPreamble().view() : "") +
                                          std::string(encoding->GetBytes(start + record).view());
                CFlkFileData file(folder.Write("in/tests.flk", bytes), folder.Path());
                EXPECT_EQ(file.ReadHeader(), start);
                const std::vector<CProtokoll> records = ConvertBlocks(start, file.ReadRecords(), rules);
                EXPECT_FALSE(file.HeadUnreadable());
                ASSERT_EQ(records.size(), 1U);
                EXPECT_EQ(records[0].Customer, u"Ωmega");
                EXPECT_EQ(records[0].TesterName, u"J. Brückner");
                EXPECT_TRUE(GetsPassedReport(records[0]));
            }
        }
    }
    // Windows-1252 with a stray byte of value 0, or padded with them, is no UTF-16.
    const std::string latin =
        Bytes(u"MODEL 6500-02;SN 1;;TEST NUMBER 1;DATE 05-MAR-21;ITEM A;SITE Caf\u00E9;VISUAL P;;");
    for (const std::string& bytes :
         {latin, latin.substr(0, 20) + '\0' + latin.substr(20), latin + std::string(latin.size(), '\0'),
          latin.substr(0, 20) + std::string(latin.size(), '\0') + latin.substr(20)}) {
        const std::vector<CProtokoll> records = Read(bytes);
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records[0].Customer, u"Caf\u00E9");
        EXPECT_TRUE(GetsPassedReport(records[0]));
    }
    // Bytes of value 0 at both places, as four-byte characters have them, tell no byte order: the file is refused
    // by name, and nothing of it is read into a name.
    std::string wide;
    for (const char letter : latin) {
        wide += std::string(1, letter) + std::string(3, '\0');
    }
    CFlkFileData file(folder.Write("in/tests.flk", wide), folder.Path());
    file.ReadHeader();
    EXPECT_TRUE(file.ReadRecords().empty());
    EXPECT_TRUE(file.HeadUnreadable());
}

TEST_F(ExportFile, OnlyTheEndMarkEndsTheFile) {
    // What follows the last empty line: the end mark, whole or cut, is dropped; anything else is a damaged record.
    // Tests there may have been parted from the record before, which then cannot pass either.
    const struct {
        std::string last;
        bool isRecord;
        bool holdsTests;
    } cases[] = {
        {"END OF DATA\r\n", false, false},
        {"END OF", false, false},
        {"\r\n", false, false},
        // Saved once more, or copied by a program that ends a text with the end-of-file character.
        {"END OF DATA\r\n\r\n", false, false},
        {"END OF DATA\r\n\r\n\r\n", false, false},
        {"END OF DATA\r\n\x1A", false, false},
        {"END OF DATA\n\n\x1A", false, false},
        {"DATE 07-MAR-21\r\n", true, false},
        {"ITEM C\r\n", true, false},
        {"TEST NUM", true, false},
        {"VISUAL P\r\n", true, true},
        {"EARTH 1.87 OHM\r\n", true, true},
    };
    for (const auto& [last, isRecord, holdsTests] : cases) {
        const auto records = Read(header + first + second + last);
        ASSERT_EQ(records.size(), isRecord ? 3U : 2U) << last;
        EXPECT_TRUE(GetsReport(records[0])) << last;
        EXPECT_EQ(GetsReport(records[1]), !holdsTests) << last;
        EXPECT_TRUE(!isRecord || records[2].Damaged) << last;
    }
}

TEST_F(ExportFile, AnEndMarkThatEndsABlockIsDroppedOnlyWhenWhole) {
    // A block that holds more than the whole end mark is kept, to be refused and named.
    for (const std::string last :
         {"END OF DATA\r\nVISUAL F\r\n\r\n", "END OF DAT\r\n\r\n", "\x1A\r\nVISUAL F\r\n\r\n"}) {
        const auto records = Read(header + first + second + last);
        ASSERT_EQ(records.size(), 3U) << last;
        EXPECT_TRUE(GetsReport(records[0])) << last;
        EXPECT_FALSE(GetsReport(records[2])) << last;
    }
}

TEST(RecordCutter, ACutOffRecordStaysRefusedWhenReadFromItsTextAlone) {
    // Cut at a line end, the record reads as whole: its failed test may be what was lost. Cut inside a line, it keeps
    // its text, whose last line cannot be read.
    for (const std::string_view cut : {"VISUAL P\r\n", "VISUAL P\r", "VISUAL P"}) {
        CRecordCutter cutter;
        cutter.Feed("TEST NUMBER 5\r\nDATE 07-MAR-21\r\nITEM C\r\n");
        cutter.Feed(cut);
        const std::vector<CProtokoll> raw = cutter.Finish();
        ASSERT_EQ(raw.size(), 1U) << cut;
        ASSERT_TRUE(raw[0].Damaged) << cut;
        // The data file keeps the text, and nothing else.
        const std::vector<CProtokoll> records = ConvertRecords({{.Text = raw[0].Text}}, Rules());
        ASSERT_EQ(records.size(), 1U) << cut;
        EXPECT_TRUE(records[0].Damaged) << cut;
        EXPECT_EQ(records[0].RecordId, u"5") << cut;
        EXPECT_EQ(records[0].DeviceNo, u"C") << cut;
    }
    // Its whole twin, ended by its empty line, passes from the cutter and from its text alone.
    CRecordCutter cutter;
    cutter.Feed("TEST NUMBER 5\r\nDATE 07-MAR-21\r\nITEM C\r\nVISUAL P\r\n\r\n");
    const std::vector<CProtokoll> whole = cutter.Finish();
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_FALSE(whole[0].Damaged);
    const std::vector<CProtokoll> records = ConvertRecords({{.Text = whole[0].Text}}, Rules());
    ASSERT_EQ(records.size(), 1U);
    EXPECT_TRUE(GetsReport(records[0]));
}

TEST(RecordCutter, CutsTheSameRecordsHoweverTheBytesArrive) {
    // Both empty lines, an empty line split between two pieces, a zero byte, a record too long to keep, and the mark.
    const std::string bytes = "\r\n\r\nTEST NUMBER 1\r\nVISUAL P\r\n\r\nTEST NUMBER 2\nVISUAL F\n\nTEST NUM" +
                              std::string(1, '\0') + "BER 3\r\nVISUAL P\r\n\nTEST NUMBER 4\r\n" +
                              std::string(kMaxBlockLength, 'x') + "\r\n\r\nTEST NUMBER 5\r\nLOAD 1 A P\r\n\r\nEND OF";
    const auto cut = [&](std::size_t pieceLength) {
        CRecordCutter cutter;
        for (std::size_t at = 0; at < bytes.size(); at += pieceLength) {
            cutter.Feed(std::string_view(bytes).substr(at, pieceLength));
        }
        std::vector<std::pair<UnicodeString, bool>> records;
        for (const CProtokoll& record : cutter.Finish()) {
            records.emplace_back(record.Text, record.Damaged);
        }
        return records;
    };
    const auto whole = cut(bytes.size());
    ASSERT_EQ(whole.size(), 5U);
    EXPECT_EQ(whole[1].first, u"TEST NUMBER 2\nVISUAL F\n");
    EXPECT_EQ(whole[2].first, u"TEST NUMBER 3\r\nVISUAL P\r\n");
    EXPECT_TRUE(whole[3].second && whole[3].first.view().starts_with(u"TEST NUMBER 4\r\n"));
    // Only the record that is too long is damaged; its neighbours pass whole.
    for (const std::size_t sound : {0U, 1U, 2U, 4U}) {
        EXPECT_FALSE(whole[sound].second) << sound;
    }
    EXPECT_EQ(whole[4].first, u"TEST NUMBER 5\r\nLOAD 1 A P\r\n");
    for (const std::size_t pieceLength : {1, 2, 3, 4, 5, 7, 64}) {
        EXPECT_EQ(cut(pieceLength), whole) << pieceLength;
    }
}

}  // namespace
}  // namespace F6500
