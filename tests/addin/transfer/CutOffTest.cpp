// The whole import, in the real host, of input that ends at every byte in turn.

#include "addin/base/F6500_messages.h"
#include "addin/shell/F6500_addin.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Clock.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

const std::string kHeader = "MODEL 6500-02\r\nSN 7\r\n\r\n";
// Without its last line the first would give another report, and the second would pass.
const std::string kRecords[] = {
    "TEST NUMBER 1\r\nDATE 05-MAR-21\r\nITEM A\r\nSITE Acme\r\nUSER Ann\r\nEARTH 0.1 R P\r\nLIMIT 0.3 R\r\n\r\n",
    "TEST NUMBER 2\r\nDATE 06-MAR-21\r\nITEM B\r\nSITE Acme\r\nUSER Ann\r\nVISUAL P\r\nLOAD 12 A F\r\n\r\n",
};
const std::string kWhole = kHeader + kRecords[0] + kRecords[1] + "END OF DATA\r\n";

/// By the number of whole records.
const std::string kReports[] = {
    "",
    "A|Acme|2021-03-05|Ann|7|0|0.1|0.3|2",
    "A|Acme|2021-03-05|Ann|7|0|0.1|0.3|2\nB|Acme|2021-03-06|Ann|7|3|1.0|1.0|2\nB|Acme|2021-03-06|Ann|7|3|12.0|0.0|3",
};

/// Each test runs this many times, and takes its share of the bytes.
constexpr std::size_t kShards = 4;

class CutOff : public testing::TestWithParam<std::size_t> {
protected:
    CutOff() {
        linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
        linked.Write("UserData/Ini/AddIn_TESMARO.ini",
                     "[COMMUNICATION]\r\nUsed port=0\r\n[SPECIFIC]\r\nPause=0\r\nUse task kinds=0\r\n");
    }

    /// The reports that the command wrote, with a row for each of their values. Those of earlier commands are removed
    /// first, as the host would hold the records of each again.
    std::string Import(ECommand command) {
        linked.Query("DELETE FROM TEST_RSLT; DELETE FROM TEST_REPORT_ITEM; DELETE FROM TEST_REPORT");
        const std::string last = linked.Query("SELECT ifnull(max(REPORT_ID), 0) FROM TEST_REPORT");
        user.messages.clear();
        addIn.OnCommand(command);
        linked.host.EndCommand();
        return linked.Query(
            "SELECT DEV_NO, F_ACRONYM, date(TEST_DATE), TESTER_NAME, F_TE_SERIAL_NO_1, FINAL_RSLT, VALUE, UPPER_LIMIT, "
            "RESULT FROM TEST_REPORT LEFT JOIN C_DEVICE USING (DEV_ID) LEFT JOIN C_CUSTOMER USING (CUST_ID) "
            "LEFT JOIN TEST_REPORT_ITEM USING (REPORT_ID) LEFT JOIN TEST_RSLT USING (ITEM_ID) WHERE REPORT_ID > " +
            last + " ORDER BY REPORT_ID, ITEM_ID");
    }

    std::string ImportFromTester(std::vector<std::string> fault) {
        linked.Write("tester.flk", kWhole);
        fault.insert(fault.end(), {"--records", linked.Native("tester.flk")});
        const test::TesterSim tester(fault);
        return Import(kCmdImportFromTester);
    }

    /// Nothing at all has been written so far, and the next import works.
    void ExpectRecovery() {
        EXPECT_EQ(linked.host.storage.Commits(), commitsAtStart);
        platform::SetClockSpeed(1);
        EXPECT_EQ(ImportFromTester({}), kReports[2]);
    }

    /// The warning names the record by its test number and the item as far as they came, or by its position where the
    /// number was lost, and says that it was cut off.
    bool SawRefusalOf(std::size_t number) const {
        const UnicodeString text = Text(EIDS::MsgRecordsNotWritten);
        const UnicodeString head = text.SubString(1, text.Pos(u"%1") - 1);
        const UnicodeString digits = IntToStr(static_cast<int>(number));
        const UnicodeString item = UnicodeString(u" (") + u"AB"[number - 1] + u")";
        const UnicodeString cutOff = u" \u2013 " + Text(EIDS::ReasonCutOff) + u".";
        return std::ranges::any_of(
            std::vector<UnicodeString>{digits, digits + item,
                                       StringReplace(Text(EIDS::MsgRecordOfTheRun), u"%1", digits, {})},
            [&](const UnicodeString& name) { return user.Saw(head + name + cutOff); });
    }

    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
    test::ScriptedUser user;
    const int commitsAtStart = linked.host.storage.Commits();
};

TEST_P(CutOff, AFileGivesItsWholeRecordsAndNamesTheOneThatIsCut) {
    const std::size_t firstStartRead = kHeader.size() + std::string_view("TEST NUMBER").size();
    const std::size_t firstEnd = kHeader.size() + kRecords[0].size();
    const std::size_t secondEnd = firstEnd + kRecords[1].size();
    for (std::size_t length = GetParam(); length <= kWhole.size(); length += kShards) {
        SCOPED_TRACE(length);
        user.file = linked.Write("cut.flk", kWhole.substr(0, length));
        const std::size_t whole = (length >= firstEnd ? 1 : 0) + (length >= secondEnd ? 1 : 0);
        ASSERT_EQ(Import(kCmdImportFromFile), kReports[whole]);
        ASSERT_EQ(user.Saw(Text(EIDS::MsgNothingRead)), length < firstStartRead);
        ASSERT_EQ(SawRefusalOf(whole + 1), length >= firstStartRead && length != firstEnd && length < secondEnd);
    }
}

TEST_P(CutOff, ATesterThatFallsSilentWritesNothingAndReportsNoSuccess) {
    platform::SetClockSpeed(200);
    for (std::size_t length = GetParam(); length < kWhole.size(); length += kShards) {
        SCOPED_TRACE(length);
        ASSERT_EQ(ImportFromTester({"--stop-at", std::to_string(length)}), "");
        ASSERT_FALSE(user.Saw(Text(EIDS::MsgTransferEnded)));
    }
    ExpectRecovery();
}

TEST_P(CutOff, ATesterThatIsUnpluggedWritesNothingAndSaysSo) {
    const UnicodeString lost = StringReplace(Text(EIDS::MsgTesterLineLost), u"%PORTNR%", u"1", {});
    ASSERT_FALSE(lost.IsEmpty());
    for (std::size_t length = GetParam(); length < kWhole.size(); length += kShards) {
        SCOPED_TRACE(length);
        ASSERT_EQ(ImportFromTester({"--hang-up-at", std::to_string(length)}), "");
        ASSERT_TRUE(user.Saw(lost)) << testing::PrintToString(user.messages);
        ASSERT_FALSE(user.Saw(Text(EIDS::MsgTransferEnded)));
    }
    ExpectRecovery();
}

INSTANTIATE_TEST_SUITE_P(EveryByte, CutOff, testing::Range<std::size_t>(0, kShards));

}  // namespace
}  // namespace F6500
