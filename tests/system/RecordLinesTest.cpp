// Records that have lost a line, each beside its sound twin, through the whole import from a file and from the tester.

#include "tests/support/SerialPorts.h"
#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;

/// The lines after the date. The damaged record must give no report, and its twin must give a passed one.
const struct {
    const char* damaged;
    const char* sound;
    const char* reason;               ///< What the warning says of the damaged one.
    const char* alsoNamed = nullptr;  ///< A record that had run into the damaged one, named after it.
    const char* alsoNamedReason = nullptr;
} kTwins[] = {
    // A line that no rule claims.
    {"ITEM U1;VISUAL P;MAINS 230", "ITEM U2;VISUAL P;POLARITY OK P", "line 5 cannot be read"},
    {"ITEM U3;VISUAL P;LIMIT 0.30 OHM", "ITEM U4;EARTH 0.11 OHM P;LIMIT 0.30 OHM", "line 5 cannot be read"},
    {"ITEM U5;INS 500V;EARTH 0.11 OHM P", "ITEM U6;INS 500V;INS 1 >299 MOHM P;EARTH 0.11 OHM P",
     "line 4 cannot be read"},
    {"ITEM U7;RCD 30 mA 180 DEG;VISUAL P", "ITEM U8;RCD 30 mA 180 DEG;RCD 24 ms P;VISUAL P", "line 4 cannot be read"},
    {"ITEM U9;VISUAL P;DATE 06-MAR-21;ITEM U10;VISUAL P", "ITEM U11;VISUAL P;NOTE1 a;NOTE1 b", "cut off", "(U10)",
     "test number cannot be read"},
    // A typed field that has swallowed a test.
    {"ITEM J1;USER P. RobeEARTH OL OHM F", "ITEM J2;USER P. Robe;EARTH 0.11 OHM P", "line 4 holds a second label"},
    {"ITEM EARTH 1.9 R F", "ITEM J3;EARTH 1.9 OHM P", "line 3 holds a second label"},
    {"ITEM J4;CODE EARTH 1.9 OHM F", "ITEM J5;CODE K7;EARTH 1.9 OHM P", "line 4 holds a second label"},
    {"ITEM J6;NOTE1 dentedVISUAL F", "ITEM J7;NOTE1 dented;VISUAL P", "line 4 holds a second label"},
    {"ITEM J8;DEPT1 HallINS 1 --- MOHM P", "ITEM J9;DEPT1 MAINS HALL F;INS 1 >299 MOHM P",
     "line 4 holds a second label"},
    {"ITEM J10;TYPE1 LampTOUCH >19.99 mA P", "ITEM J11;TYPE1 POWER SUPPLY 12V;TOUCH <0.02 mA P",
     "line 4 holds a second label"},
    // A test line that holds a second line.
    {"ITEM K1;VISUAL PEARTH 0.11 OHM P", "ITEM K2;VISUAL P;EARTH 0.11 OHM P", "line 4 holds a second label"},
    {"ITEM K3;EARTH 0.11 OHM PLIMIT 0.30 OHM", "ITEM K4;EARTH 0.11 OHM P;LIMIT 0.30 OHM",
     "line 4 holds a second label"},
    {"ITEM K9;VISUAL F LEAD OK P", "ITEM K10;VISUAL P;LEAD OK P", "line 4 holds a second label"},
    // A limit line that holds the line below, which lost its mark or whose label the id files lack.
    {"ITEM K5;EARTH 0.11 OHM P;LIMIT 0.30 OHMPOLARITY BAD F", "ITEM K6;EARTH 0.11 OHM P;LIMIT 0.30 OHM;POLARITY OK P",
     "line 5 holds a second label"},
    {"ITEM K7;PELV P;LIMIT 25 VFUNCTION", "ITEM K8;PELV P;LIMIT 25 V;FUNCTION P", "line 5 holds a second label"},
    // A half line end, or none, between two header lines.
    {"ITEM F-FUNC\nSITE A;VISUAL P", "ITEM F-FUNC;SITE A;VISUAL P", "line 3 has a damaged line end"},
    {"ITEM H1;SITE Acme\nUSER Ann;VISUAL P", "ITEM H2;SITE Acme;USER Ann;VISUAL P", "line 4 has a damaged line end"},
    {"ITEM H3;VISUAL P\rEARTH 0.11 OHM P", "ITEM H4;VISUAL P;EARTH 0.11 OHM P", "line 4 has a damaged line end"},
    {"ITEM H5;SITE AcmeUSER Ann;VISUAL P", "ITEM H6;SITE Acme;USER Ann;VISUAL P", "line 4 holds a second label"},
    {"ITEM F-FUNCSITE A;VISUAL P", "ITEM BARCODE 1;CODE K7;VISUAL P", "line 3 holds a second label"},
    // A date that the cut at 18 characters would shorten to another year.
    {"ITEM D1;VISUAL P;DATE     03-MAR-20x5", "ITEM D2;VISUAL P", "line 5 comes a second time"},
};

class RecordLines : public ImportTest {
protected:
    /// Most of the records name no tester.
    const Arguments askedName = {"--do", "E_Pruefer=Bob"};

    /// What the "ITEM" line holds, which names a record in the warning.
    static std::string Item(std::string_view lines) {
        const std::size_t start = lines.find("ITEM ") + std::string_view("ITEM ").size();
        return std::string(lines.substr(start, lines.find_first_of(";\r\n", start) - start));
    }

    /// The tester stand-in sends whole line ends only.
    static bool CanBeSent(const char* lines) {
        return std::string_view(lines).find_first_of("\r\n") == std::string::npos;
    }

    /// The damaged records first, then their twins, each dated. Returns the name of each damaged one with its reason.
    static std::map<std::string, std::string> Records(std::vector<std::string>& records, bool overTheLine) {
        std::map<std::string, std::string> reasons;
        for (const auto& twin : kTwins) {
            if (!overTheLine || CanBeSent(twin.damaged)) {
                records.push_back(std::string("DATE 05-MAR-21;") + twin.damaged);
                reasons[std::to_string(records.size()) + " (" + Item(twin.damaged) + ")"] = twin.reason;
                if (twin.alsoNamed) {
                    reasons[twin.alsoNamed] = twin.alsoNamedReason;
                }
            }
        }
        for (const auto& twin : kTwins) {
            if (!overTheLine || CanBeSent(twin.damaged)) {
                records.push_back(std::string("DATE 05-MAR-21;") + twin.sound);
            }
        }
        return reasons;
    }

    static std::string SoundVerdicts(bool overTheLine) {
        std::string verdicts;
        for (const auto& twin : kTwins) {
            if (!overTheLine || CanBeSent(twin.damaged)) {
                verdicts += (verdicts.empty() ? "" : "\n") + Item(twin.sound) + "|0";
            }
        }
        return verdicts;
    }
};

TEST_F(RecordLines, ADamagedRecordIsListedAndItsSoundTwinPasses) {
    std::vector<std::string> records;
    const std::map<std::string, std::string> damaged = Records(records, false);

    const ProcessResult run = host.Import(ExportFile(records), askedName);
    ASSERT_TRUE(Succeeded(run));
    EXPECT_EQ(RefusalReasons(run), damaged);
    EXPECT_EQ(Verdicts(), SoundVerdicts(false));
    EXPECT_EQ(host.Query("SELECT count(*) FROM C_DEVICE WHERE DEV_NO LIKE '%SITE%' OR DEV_NO LIKE '%EARTH%'"), "0");
    EXPECT_EQ(host.Query("SELECT count(*) FROM C_CUSTOMER WHERE F_ACRONYM LIKE '%USER%'"), "0");
    EXPECT_EQ(host.Query("SELECT count(*) FROM TEST_REPORT WHERE date(TEST_DATE) <> '2021-03-05'"), "0");
}

TEST_F(RecordLines, OverTheLineADamagedRecordIsListedAndItsSoundTwinPasses) {
    std::vector<std::string> records;
    const std::map<std::string, std::string> damaged = Records(records, true);
    host.Write("tester.flk", ExportFile(records) + "END OF DATA\r\n");
    const TesterSim sim({"--records", host.Native("tester.flk")});

    const ProcessResult run = host.Run({"--port", sim.PortOption(), "--command", "200", "--do", "E_Pruefer=Bob"});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_EQ(RefusalReasons(run), damaged);
    EXPECT_EQ(Verdicts(), SoundVerdicts(true));
}

TEST_F(RecordLines, TheUncutLineGivesTheMarkAndTheDate) {
    ASSERT_TRUE(Succeeded(host.Import(ExportFile({
                                          "DATE     03-MAR-2025;ITEM C1;LOAD   12.5000 AMP F;LIMIT 10 A",
                                          "DATE     03-MAR-2025;ITEM C2;LOAD   12.5000 AMP;LIMIT 10 A",
                                          "DATE     03-MAR-2025;ITEM C3;LOAD   8.5000 AMP P;LIMIT 10 A",
                                      }),
                                      askedName)));
    EXPECT_EQ(host.Query("SELECT DEV_NO, date(TEST_DATE), FINAL_RSLT, count(*), group_concat(RESULT) FROM TEST_REPORT "
                         "JOIN C_DEVICE USING (DEV_ID) JOIN TEST_REPORT_ITEM USING (REPORT_ID) JOIN TEST_RSLT "
                         "USING (ITEM_ID) GROUP BY REPORT_ID ORDER BY REPORT_ID"),
              "C1|2025-03-03|3|1|3\nC2|2025-03-03|3|1|1\nC3|2025-03-03|0|1|2");
}

TEST_F(RecordLines, AMarkAfterTheDateIsThatOfAJoinedLine) {
    const ProcessResult run = host.Import(
        ExportFile({"DATE 05-MAR-21 POLARITY BAD F;ITEM M1;VISUAL P", "DATE 05-MAR-21 10:30;ITEM M2;VISUAL P"}),
        askedName);
    ASSERT_TRUE(Succeeded(run));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "1 (M1) – line 2 holds a second label."));
    EXPECT_EQ(Verdicts(), "M2|0");
}

TEST_F(RecordLines, AFileWithLineFeedsAloneIsReadAsWell) {
    std::string file = ExportFile({"DATE 05-MAR-21;ITEM L1;SITE Acme;EARTH 0.11 OHM P;LIMIT 0.30 OHM",
                                   "DATE 05-MAR-21;ITEM F-FUNCSITE A;VISUAL P"});
    std::erase(file, '\r');
    const ProcessResult run = host.Import(file, askedName);
    ASSERT_TRUE(Succeeded(run));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "2 (F-FUNCSITE A) – line 3 holds a second label."));
    EXPECT_EQ(Verdicts(), "L1|0");
}

}  // namespace
}  // namespace test
