// How the import ends when the tester's transmission does not end as it should.

#include "tests/support/SerialPorts.h"
#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;

constexpr char kDataFile[] = "UserData/Temp/AddIn_TESMARO.dat";

class Transmission : public ImportTest {
protected:
    Transmission() { host.Write("tester.flk", bytes); }

    ProcessResult ImportFrom(Arguments tester) const {
        tester.insert(tester.begin(), {"--records", host.Native("tester.flk")});
        const TesterSim sim(tester);
        return host.Run({"--port", sim.PortOption(), "--command", "200"});
    }

    const std::string header = "MODEL 6500-02;SN 4711";
    const std::string bytes = ExportFile({Record("A", "05-MAR-21", "VISUAL P"), Record("B", "05-MAR-21", "VISUAL F"),
                                          Record("C", "05-MAR-21", "VISUAL P")},
                                         header);
    const std::string allVerdicts = "A|0\nB|3\nC|0";
};

TEST_F(Transmission, ATesterThatFallsSilentSaysAfterHowManyRecords) {
    host.environment["TESMARO_CLOCK_SPEED"] = "20";
    const std::size_t startBlockEnd = bytes.find("TEST NUMBER 1");
    const struct {
        std::size_t silentAfter;
        const char* records;  // Null where nothing of a record came: then the port is named instead.
    } cases[] = {
        {0, nullptr},
        {startBlockEnd - 3, nullptr},
        {startBlockEnd, nullptr},
        {startBlockEnd + 1, "0"},
        {bytes.find("TEST NUMBER 2") - 1, "0"},
        {bytes.find("TEST NUMBER 2"), "1"},
        {bytes.find("TEST NUMBER 3") + 5, "2"},
        {bytes.size(), "3"},
    };
    for (const auto& [silentAfter, records] : cases) {
        SCOPED_TRACE(silentAfter);
        const ProcessResult run = ImportFrom({"--stop-at", std::to_string(silentAfter)});
        EXPECT_TRUE(Failed(run));
        EXPECT_EQ(Verdicts(), "");
        EXPECT_EQ(Shows(run, "warning", EIDS::MsgTesterFellSilent), records != nullptr);
        if (records) {
            EXPECT_TRUE(Shows(run, "warning", EIDS::MsgTesterFellSilent, records + std::string(" ")));
        }
        EXPECT_EQ(Shows(run, "warning", EIDS::MsgTesterSentNothing, "1 "), records == nullptr);
        EXPECT_FALSE(Shows(run, "information", EIDS::MsgTransferEnded));
    }
    // The transfer can be repeated.
    ASSERT_TRUE(Succeeded(ImportFrom({})));
    EXPECT_EQ(Verdicts(), allVerdicts);
}

TEST_F(Transmission, ASecondTransmissionIsReadAndItsCopiesAreOneRecordEach) {
    const ProcessResult once = ImportFrom({});
    ASSERT_TRUE(Succeeded(once));
    EXPECT_FALSE(Shows(once, "warning", EIDS::MsgRecordsNotWritten));

    const ProcessResult twice = ImportFrom({"--twice"});
    ASSERT_TRUE(Succeeded(twice));
    EXPECT_FALSE(Shows(twice, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts + "\n" + allVerdicts);
}

TEST_F(Transmission, RecordsAfterAStartBlockAmidTheTransferAreRead) {
    const std::size_t secondRecord = bytes.find("TEST NUMBER 2");
    const std::string inserted[] = {
        "MODEL 6500-02\r\n\r\n",
        "ZUZAV TEST RECORDS\r\nMODEL 6500-02\r\nSN 4711\r\n\r\n",
        // The copy of what came before it is no record of its own.
        "MODEL 6500-02\r\nSN 4711\r\n\r\n" +
            bytes.substr(bytes.find("TEST NUMBER 1"), secondRecord - bytes.find("TEST NUMBER 1")),
        "",
    };
    for (const std::string& start : inserted) {
        SCOPED_TRACE(start);
        const StagedHost fresh;
        std::string sent = bytes;
        fresh.Write("tester.flk", sent.insert(secondRecord, start));
        const TesterSim sim({"--records", fresh.Native("tester.flk")});
        const ProcessResult run = fresh.Run({"--port", sim.PortOption(), "--command", "200"});
        ASSERT_TRUE(Succeeded(run));
        EXPECT_EQ(fresh.Query("SELECT DEV_NO, FINAL_RSLT FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) "
                              "ORDER BY REPORT_ID"),
                  allVerdicts);
        EXPECT_FALSE(Shows(run, "warning", EIDS::MsgRecordsNotWritten));
    }
}

TEST_F(Transmission, ASecondTransmissionBehindAGarbledEndIsNotImportedAgain) {
    // On the line the records are followed by the end mark, and then by the second transmission's start block.
    const std::size_t endMark = bytes.size();
    const std::size_t secondStart = endMark + std::string_view("END OF DATA\r\n").size();
    std::vector<std::size_t> garbled;
    for (std::size_t offset = endMark; offset < secondStart; ++offset) {
        garbled.push_back(offset);
    }
    for (const std::string_view line : {"MODEL", "SN"}) {
        garbled.push_back(secondStart + bytes.find(line));
    }
    // Where the empty line before the end mark is garbled, the last record runs into the end: it may have held more
    // than its second copy shows, and is refused.
    garbled.push_back(endMark - 2);
    host.Run();
    for (const std::size_t offset : garbled) {
        SCOPED_TRACE(offset);
        const std::string last = host.Query("SELECT ifnull(max(REPORT_ID), 0) FROM TEST_REPORT");
        const ProcessResult run = ImportFrom({"--twice", "--garble-at", std::to_string(offset)});
        ASSERT_TRUE(Succeeded(run));
        EXPECT_EQ(host.Query("SELECT DEV_NO, FINAL_RSLT FROM TEST_REPORT LEFT JOIN C_DEVICE USING (DEV_ID) "
                             "WHERE REPORT_ID > " +
                             last + " ORDER BY REPORT_ID"),
                  offset < endMark ? "A|0\nB|3" : allVerdicts);
        EXPECT_EQ(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "3 (C)."), offset < endMark);
    }
}

TEST_F(Transmission, AnEmptyBlockOfTheDataFileIsListedAndTheReadingGoesOn) {
    host.Set("Data file mode", "into", "IMPORT");
    ASSERT_TRUE(Shows(ImportFrom({}), "information", EIDS::MsgStoredInDataFile));
    const std::string stored = host.Read(kDataFile);
    host.Set("Data file mode", "from", "IMPORT");

    const ProcessResult whole = host.Run({"--command", "200"});
    ASSERT_TRUE(Succeeded(whole));
    EXPECT_FALSE(Shows(whole, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts);

    const std::string blockEnd = "\r\n" + std::string(65, '-') + "\r\n";
    const std::size_t firstEnd = stored.find(blockEnd, stored.find("TEST NUMBER 1")) + blockEnd.size();
    host.Write(kDataFile, stored.substr(0, firstEnd) + blockEnd + stored.substr(firstEnd));
    const ProcessResult holed = host.Run({"--command", "200"});
    EXPECT_TRUE(Shows(holed, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts + "\n" + allVerdicts);
}

TEST_F(Transmission, ALongRecordIsRefusedAloneOnEitherRoad) {
    const std::string longRecord = "TEST NUMBER 9\r\n" + std::string(70'000, 'x') + "\r\n\r\n";
    const std::string withLong =
        bytes.substr(0, bytes.find("TEST NUMBER 2")) + longRecord + bytes.substr(bytes.find("TEST NUMBER 2"));
    host.Write("tester.flk", withLong + "END OF DATA\r\n");
    const ProcessResult line = ImportFrom({});
    EXPECT_TRUE(Shows(line, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts);

    const ProcessResult file = host.Run({"--command", "201", "--file", host.Native("tester.flk")});
    EXPECT_TRUE(Shows(file, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts + "\n" + allVerdicts);
}

}  // namespace
}  // namespace test
