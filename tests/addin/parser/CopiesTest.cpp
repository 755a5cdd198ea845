#include "addin/parser/F6500_copies.h"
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
        // Another tester's record 2, or a record 2 of another day, is another record.
        {{{u"4711023", {kFailed}}, {u"4711587", {kCut}}}, "2F4711023 2P4711587"},
        {{{u"", {kFailed, u"TEST NUMBER 2;DATE 06-MAR-21;ITEM B;VISUAL P;"}}}, "2F 2P"},
        {{{u"", {kFailed, u"TEST NUMBER 2;DATE 05-MAR-21;ITEM C;VISUAL P;"}}}, "2F 2P"},
    };
    for (const auto& [sources, records] : cases) {
        EXPECT_EQ(Joined(sources), records) << ToUtf8(sources.front().second.front());
    }
}

}  // namespace
}  // namespace F6500
