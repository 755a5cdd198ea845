#include "addin/parser/F6500_copies.h"
#include "addin/parser/F6500_cutting.h"
#include "tests/addin/parser/Fixture.h"

namespace F6500 {
namespace {

const UnicodeString kHead = u"TEST NUMBER 2;DATE 05-MAR-21;ITEM B;";
const UnicodeString kCut = kHead + u"VISUAL P;";
const UnicodeString kFailed = kHead + u"VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM;";
const UnicodeString kPassed = kHead + u"VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM;";
const UnicodeString kFirst = u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;";
/// The tester prints the function test after the power, which the record holds in the order of the kinds of test.
const UnicodeString kBeforeFunction = kPassed + u"POWER 1980 VA P;LIMIT 2200 VA;";

/// A block as a reader gives it: "serial:lines", with a '?' in front for one that has lost its end.
CProtokoll Block(const UnicodeString& block) {
    const bool cutOff = block.view().starts_with(u"?");
    const UnicodeString text = Lines(block.SubString(cutOff ? 2 : 1));
    return cutOff ? CProtokoll{.Text = WithDamageLine(text.view()), .Damaged = true} : CProtokoll{.Text = text};
}

/// Each record of the run as test number and P, F, - for damaged, or ! where its copies differ, after its tester.
std::string Joined(const std::vector<std::pair<UnicodeString, std::vector<UnicodeString>>>& sources) {
    std::vector<CProtokoll> run;
    for (const auto& [serialNo, blocks] : sources) {
        std::vector<CProtokoll> raw;
        for (const UnicodeString& block : blocks) {
            raw.push_back(Block(block));
        }
        for (CProtokoll& record : ConvertRecords(raw, Rules())) {
            record.TesterSerialNo = serialNo;
            record.Pos = static_cast<std::int32_t>(run.size());
            run.push_back(std::move(record));
        }
    }
    JoinCopies(run);
    std::string joined;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const CProtokoll& record = run[i];
        EXPECT_EQ(record.Pos, static_cast<std::int32_t>(i));
        const char outcome = record.Flaw == EFlaw::CopiesDiffer ? '!'
                             : !GetsReport(record)              ? '-'
                             : HasPassed(record)                ? 'P'
                                                                : 'F';
        joined += (joined.empty() ? "" : " ") + ToUtf8(record.RecordId) + outcome + ToUtf8(record.TesterSerialNo);
    }
    return joined;
}

TEST(Copies, OneRecordSentTwiceIsOneRecordInItsMostCompleteForm) {
    const struct {
        std::vector<std::pair<UnicodeString, std::vector<UnicodeString>>> sources;
        const char* records;
    } cases[] = {
        // The sound twins: each record once.
        {{{u"", {kFirst, kFailed}}}, "1P 2F"},
        {{{u"", {kFirst, kPassed}}}, "1P 2P"},
        // A restart after the first test sends the record's head again, whole this time; or the cut copy comes last.
        {{{u"", {kFirst, kCut, kFirst, kFailed}}}, "1P 2F"},
        {{{u"", {kFirst, kFailed, kCut}}}, "1P 2F"},
        {{{u"", {kCut}}, {u"", {kFailed}}}, "2F"},
        {{{u"", {kPassed, kCut}}}, "2P"},
        {{{u"", {kHead, kFailed}}}, "2F"},
        // Cut after a line whose kind of test the record holds after that of a later line.
        {{{u"", {kBeforeFunction, kBeforeFunction + u"FUNCTION P;"}}}, "2P"},
        {{{u"", {kBeforeFunction, kBeforeFunction + u"FUNCTION F;"}}}, "2F"},
        {{{u"",
           {kHead + u"VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM;POWER 1980 VA F;LIMIT 2200 VA;",
            kBeforeFunction + u"FUNCTION P;"}}},
         "2!"},
        {{{u"", {u"TEST NUMBER 2;DATE 05-MAR-21;", kFailed}}}, "2F"},
        // Cut between a measurement and its limit, in either order.
        {{{u"", {kHead + u"VISUAL P;EARTH 0.08 OHM P;", kPassed}}}, "2P"},
        {{{u"", {kFailed, kHead + u"VISUAL P;EARTH 1.87 OHM F;"}}}, "2F"},
        // Cut before its limit, a value still tells its own mark.
        {{{u"", {kHead + u"VISUAL P;EARTH 0.08 OHM F;", kPassed}}}, "2!"},
        {{{u"", {kPassed, kHead + u"VISUAL P;EARTH 0.08 OHM F;"}}}, "2!"},
        {{{u"",
           {kBeforeFunction + u"FUNCTION P;", kHead + u"VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM;POWER 1980 VA P;"}}},
         "2P"},
        // A tester that sends its memory twice, and overlapping files.
        {{{u"", {kFirst, kPassed, kFirst, kPassed}}}, "1P 2P"},
        {{{u"", {kFirst, kFailed}}, {u"", {kFirst, kFailed}}}, "1P 2F"},
        // A copy that lost its end is cut short where another holds more; the whole one counts, unless it is
        // damaged itself. One that holds as much may have held more, and is named.
        {{{u"", {u"?" + kCut, kPassed}}}, "2P"},
        {{{u"", {u"?" + kFailed, kFailed}}}, "2-"},
        {{{u"", {kPassed, u"?" + kPassed}}}, "2-"},
        {{{u"", {kCut, u"?" + kPassed}}}, "2-"},
        // Copies that differ otherwise: nothing of the record is written, and it is named once.
        {{{u"", {kFirst, kFailed, kPassed}}}, "1P 2!"},
        {{{u"", {kPassed}}, {u"", {kFailed}}}, "2!"},
        {{{u"", {kPassed, kHead + u"VISUAL P;EARTH 0.09 OHM P;LIMIT 0.30 OHM;"}}}, "2!"},
        {{{u"", {kPassed, kHead + u"VISUAL F;"}}}, "2!"},
        {{{u"", {kPassed, kHead + u"VISUAL P;EARTH 0.09 OHM P;"}}}, "2!"},
        {{{u"", {kBeforeFunction, kHead + u"VISUAL P;EARTH 0.08 OHM P;POWER 1980 VA P;"}}}, "2!"},
        {{{u"", {kCut, kPassed, kFailed}}}, "2!"},
        {{{u"", {kPassed, kFailed, kCut}}}, "2!"},
        {{{u"", {kFailed, kCut, kPassed}}}, "2!"},
        {{{u"", {kPassed, u"?" + kPassed, kFailed}}}, "2!"},
        {{{u"", {kPassed, kFailed, u"?" + kCut}}}, "2!"},
        // Another tester's record 2, or a record 2 of another day, is another record.
        {{{u"4711023", {kFailed}}, {u"4711587", {kCut}}}, "2F4711023 2P4711587"},
        {{{u"", {kFailed, u"TEST NUMBER 2;DATE 06-MAR-21;ITEM B;VISUAL P;"}}}, "2F 2P"},
        {{{u"", {kFailed, u"TEST NUMBER 2;DATE 05-MAR-21;ITEM C;VISUAL P;"}}}, "2F 2P"},
        // A copy whose head lacks its item although it holds tests is another record: it has stopped nowhere.
        {{{u"", {kFailed, u"TEST NUMBER 2;DATE 05-MAR-21;VISUAL P;"}}}, "2F 2P"},
        // One record printed two ways is one record: its date, its number and its tester's serial number.
        {{{u"", {kPassed, u"TEST NUMBER 0002;DATE 05-MAR-2021;ITEM B;VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM;"}}},
         "2P"},
        {{{u"", {kFailed, u"TEST NUMBER 0002;DATE 05-MAR-2021;ITEM B;VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM;"}}},
         "2!"},
        {{{u"4711023", {kFailed}}, {u"04711023", {kCut}}}, "2F4711023"},
        {{{u"4711023", {kFailed}}, {u"04711023", {kPassed}}}, "2!4711023"},
        // A copy whose tester could not be read is held against every tester's.
        {{{u"4711023", {kFailed}}, {u"", {kCut}}}, "2F4711023"},
        {{{u"4711023", {kFailed}}, {u"", {kPassed}}}, "2!4711023"},
        {{{u"", {kPassed}}, {u"4711023", {kFailed}}, {u"4711587", {kFailed}}}, "2! 2F4711587"},
        // A copy that lacks a memo line of the other's is the less complete one where it tells the same verdict.
        {{{u"", {kFailed, kHead + u"NOTE1 dented;VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM;"}}}, "2F"},
        {{{u"", {kHead + u"NOTE1 dented;VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM;", kFailed}}}, "2F"},
        {{{u"", {kHead + u"NOTE1 dented;VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM;", kPassed}}}, "2!"},
        {{{u"", {kPassed, kHead + u"NOTE1 dented;VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM;"}}}, "2!"},
        // Records without a test number are held against none.
        {{{u"", {u"DATE 05-MAR-21;ITEM B;VISUAL P;", u"DATE 05-MAR-21;ITEM B;VISUAL P;EARTH 1.87 OHM F;"}}}, "P F"},
        // Whatever else the first copy lacks, copies that differ are told so.
        {{{u"", {u"?" + kCut, kPassed, kFailed}}}, "2!"},
        // The test number is read whole, past the cut of its line.
        {{{u"",
           {u"TEST NUMBER 1234567;DATE 05-MAR-21;ITEM B;VISUAL F;",
            u"TEST NUMBER 1234568;DATE 05-MAR-21;ITEM B;VISUAL P;"}}},
         "1234567F 1234568P"},
    };
    for (const auto& [sources, records] : cases) {
        EXPECT_EQ(Joined(sources), records) << ToUtf8(sources.front().second.front());
    }
}

}  // namespace
}  // namespace F6500

namespace F6500 {
namespace {

/// A run as the export file gives it to the transfer: the records after its start block, with the file's serial
/// number on those that no later start block named.
std::vector<CProtokoll> ReadRun(const std::string& bytes) {
    const std::size_t end = bytes.find("\r\n\r\n") + 4;
    CRecordCutter cutter;
    cutter.Feed(bytes.substr(end));
    const UnicodeString header{AnsiString(bytes.substr(0, end))};
    std::vector<CProtokoll> run = ConvertBlocks(header, cutter.Finish(), Rules());
    for (CProtokoll& record : run) {
        if (record.TesterSerialNo.IsEmpty()) {
            record.TesterSerialNo = ParseStartBlock(header).value_or(u"");
        }
    }
    JoinCopies(run);
    return run;
}

std::string Outcomes(const std::vector<CProtokoll>& run) {
    std::string outcomes;
    for (const CProtokoll& record : run) {
        outcomes += (outcomes.empty() ? "" : " ") + ToUtf8(record.RecordId) +
                    (!GetsReport(record) ? "-"
                     : HasPassed(record) ? "P"
                                         : "F");
    }
    return outcomes;
}

/// ';' stands for the line end.
std::string WithLineEnd(std::string lines, const std::string& lineEnd) {
    for (std::size_t at = lines.find(';'); at != lines.npos; at = lines.find(';', at + lineEnd.size())) {
        lines.replace(at, 1, lineEnd);
    }
    return lines;
}

TEST(Copies, ARestartAtAnyByteOfARecordKeepsItsWholeCopy) {
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        const std::string start = WithLineEnd("ZUZAV TEST RECORDS;MODEL 6500-02;SN 4711023;;", lineEnd);
        const std::string first = WithLineEnd("TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;;", lineEnd);
        for (const char* mark : {"P", "F"}) {
            const std::string second =
                WithLineEnd(std::string("TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;EARTH ") +
                                (*mark == 'P' ? "0.08" : "1.87") + " OHM " + mark + ";LIMIT 0.30 OHM;;",
                            lineEnd);
            for (std::size_t cut = 0; cut <= second.size(); ++cut) {
                SCOPED_TRACE(testing::PrintToString(second.substr(0, cut)));
                const std::string outcomes =
                    Outcomes(ReadRun(start + first + second.substr(0, cut) + start + first + second + "END OF DATA\n"));
                // Cut inside its first line, the copy cannot tell its test number, and it is named where it stands.
                const bool beforeNumber = cut < WithLineEnd("TEST NUMBER 2", lineEnd).size();
                const std::string whole = std::string("1P 2") + mark;
                const auto keptWhole = [&](const std::string& run) {
                    const bool namedPart = run.starts_with("1P ") && run.ends_with("- " + whole.substr(3)) &&
                                           std::ranges::count(run, ' ') == 2;
                    return run == whole || (beforeNumber && namedPart);
                };
                EXPECT_TRUE(keptWhole(outcomes)) << outcomes;
                // A broken copy of the other verdict gives way only while it is the start of this one's text. Past
                // that it differs, and nothing of the record is written, whatever the restart glued to it.
                const std::string other =
                    WithLineEnd(std::string("TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;EARTH ") +
                                    (*mark == 'P' ? "1.87 OHM F" : "0.08 OHM P") + ";LIMIT 0.30 OHM;;",
                                lineEnd);
                const std::size_t same =
                    static_cast<std::size_t>(std::ranges::mismatch(other, second).in1 - other.begin());
                const std::string against =
                    Outcomes(ReadRun(start + first + other.substr(0, cut) + start + first + second + "END OF DATA\n"));
                if (cut <= same) {
                    EXPECT_TRUE(keptWhole(against)) << against;
                } else {
                    EXPECT_EQ(against, "1P 2-") << other.substr(0, cut);
                }
                // The sound twin: where no whole copy follows, the copy that the restart broke off is refused.
                if (!beforeNumber && cut < second.size()) {
                    const std::vector<CProtokoll> run =
                        ReadRun(start + first + second.substr(0, cut) + start + first + "END OF DATA\n");
                    const std::string alone = Outcomes(run);
                    // Nor by an item that the restart broke.
                    EXPECT_TRUE(run.at(1).DeviceNo.IsEmpty() || run.at(1).DeviceNo == u"B")
                        << ToUtf8(run.at(1).DeviceNo);
                    // It is named by its test number, never by the bytes of the start block glued to it.
                    EXPECT_EQ(alone, "1P 2-");
                }
            }
        }
    }
}

}  // namespace
}  // namespace F6500
