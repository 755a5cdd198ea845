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
        // A cut end mark is no end.
        {bytes.size() + 5, "3"},
        {bytes.size() + 11, "3"},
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

    ForgetReports();
    const ProcessResult twice = ImportFrom({"--twice"});
    ASSERT_TRUE(Succeeded(twice));
    EXPECT_FALSE(Shows(twice, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts);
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
        ForgetReports();
        const std::string last = host.Query("SELECT ifnull(max(REPORT_ID), 0) FROM TEST_REPORT");
        const ProcessResult run = ImportFrom({"--twice", "--garble-at", std::to_string(offset)});
        ASSERT_TRUE(Succeeded(run));
        EXPECT_EQ(host.Query("SELECT DEV_NO, FINAL_RSLT FROM TEST_REPORT LEFT JOIN C_DEVICE USING (DEV_ID) "
                             "WHERE REPORT_ID > " +
                             last + " ORDER BY REPORT_ID"),
                  offset < endMark ? "A|0\nB|3" : allVerdicts);
        EXPECT_EQ(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "3 (C) – cut off."), offset < endMark) << run;
    }
}

/// A fresh host's reports after an import of these bytes, as "item|result|serial number": over the line (command 200),
/// where the tester sends them as they are, or from a file (201).
std::string ReportsAfterImport(const std::string& sent, const char* command, ProcessResult& run) {
    const StagedHost fresh;
    fresh.Write("tester.flk", sent);
    if (command == std::string("200")) {
        const TesterSim sim({"--records", fresh.Native("tester.flk"), "--as-is"});
        run = fresh.Run({"--port", sim.PortOption(), "--command", command});
    } else {
        run = fresh.Run({"--command", command, "--file", fresh.Native("tester.flk")});
    }
    return fresh.Query(
        "SELECT DEV_NO, FINAL_RSLT, F_TE_SERIAL_NO_1 FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) "
        "ORDER BY REPORT_ID");
}

TEST_F(Transmission, WhatFollowsTheEndMarkAndIsNoRecordFailsNothingOnEitherRoad) {
    using namespace std::string_literals;
    const std::string end = "END OF DATA\r\n";
    const struct {
        std::string sent;
        const char* tail;  ///< As the warning names it; null where nothing follows the end mark.
    } cases[] = {
        {bytes + end + "READY\r\n", "READY"},
        {bytes + end + "> ", ">"},
        {bytes + end + "\x04", "<EOT>"},
        {bytes + end + "\r\n\x03\r\n", "<ETX>"},
        {bytes + end + "READY\r\n\r\n> ", "READY >"},
        // The sound twins: a tester that restarts after its end mark, also behind a prompt, sends its records again,
        // which are read; and one whose start block has no empty line after it.
        {bytes + end + bytes + end, nullptr},
        {bytes + end + "READY\r\n" + bytes + end, nullptr},
        {bytes.substr(0, bytes.find("TEST NUMBER 1") - 2) + bytes.substr(bytes.find("TEST NUMBER 1")) + end, nullptr},
    };
    for (const auto& [sent, tail] : cases) {
        SCOPED_TRACE(sent);
        for (const char* command : {"200", "201"}) {
            SCOPED_TRACE(command);
            ProcessResult run;
            EXPECT_EQ(ReportsAfterImport(sent, command, run), "A|0|4711\nB|3|4711\nC|0|4711");
            EXPECT_TRUE(Succeeded(run));
            EXPECT_FALSE(Shows(run, "warning", EIDS::MsgRecordsNotWritten));
            const bool line = command == std::string("200");
            const std::string named = line ? std::string(tail ? tail : "") : "tester.flk: "s + (tail ? tail : "");
            EXPECT_EQ(Shows(run, "warning", line ? EIDS::MsgTailAfterDataEnd : EIDS::MsgTailsInFiles, named),
                      tail != nullptr);
        }
    }
}

TEST_F(Transmission, OneTransferIsOneTesterWhateverItsStartBlocksSay) {
    using namespace std::string_literals;
    // A restart sends the memory again behind a start block whose serial number a stray byte has changed. A NUL
    // stands for nothing, in the first start block as in a later one.
    std::string sent = bytes + "END OF DATA\r\n" + bytes + "END OF DATA\r\n";
    sent.insert(sent.find("SN 4711") + 5, "\0"s);
    sent.replace(sent.rfind("SN 4711"), 7,
                 "SN 4\0"
                 "731"s);
    // The same bytes from a file give the same rows.
    for (const char* command : {"200", "201"}) {
        SCOPED_TRACE(command);
        ProcessResult run;
        EXPECT_EQ(ReportsAfterImport(sent, command, run), "A|0|4711\nB|3|4711\nC|0|4711");
        EXPECT_TRUE(Succeeded(run));
        EXPECT_FALSE(Shows(run, "warning", EIDS::MsgRecordsNotWritten));
    }
}

/// Each refused record is named by its test number and item and told its own reason, over the line, from a file, and
/// from the data file that keeps what the line gave. Each stands before its sound twin, which is written as passed.
TEST_F(Transmission, EachRefusedRecordIsToldItsReasonOnEveryRoad) {
    const std::string longItem(70'000, 'X');
    const struct {
        std::string damaged;
        std::string twin;
        const char* name;
        const char* reason;
        const char* fromDataFile = nullptr;  ///< Where the data file, which keeps the text alone, tells less.
    } cases[] = {
        // The mark of a test line that ran into it is no part of the number that the user looks up.
        {"TEST NUMBER 0001 F;DATE 05-MAR-21;ITEM M1;VISUAL P", "TEST NUMBER 0002;DATE 05-MAR-21;ITEM M2;VISUAL P",
         "0001 (M1)", "line 1 holds a second label"},
        {"TEST NUMBER 3;DATE 05-MAR-21;ITEM " + longItem + ";VISUAL P", "TEST NUMBER 4;DATE 05-MAR-21;ITEM L4;VISUAL P",
         "3", "too long for a record of the tester", "cut off"},
        {"TEST NUMBER 5;DATE 05-MAR-21;ITEM N5;USER P. RobeEARTH OL OHM F",
         "TEST NUMBER 6;DATE 05-MAR-21;ITEM N6;USER P. Robe;EARTH 0.1 OHM P", "5 (N5)", "line 4 holds a second label"},
        {"TEST NUMBER 7;DATE 05-MAR-21;ITEM N7;NOTE1 none", "TEST NUMBER 8;DATE 05-MAR-21;ITEM N8;NOTE1 none;VISUAL P",
         "7 (N7)", "no tests"},
        {"TEST NUMBER 9;DATE never;ITEM N9;VISUAL F", "TEST NUMBER 10;DATE 05-MAR-21;ITEM N10;VISUAL P", "9 (N9)",
         "no readable date"},
        {"TEST NUMBER 11;DATE 05-MAR-21;ITEM N11;VISUAL P;EARTH 9",
         "TEST NUMBER 12;DATE 05-MAR-21;ITEM N12;EARTH 9 R P", "11 (N11)", "line 5 cannot be read"},
    };
    // ';' stands for a line end.
    std::string sent = "MODEL 6500-02;SN 4711;;";
    std::string passed;
    for (const auto& c : cases) {
        sent += c.damaged + ";;" + c.twin + ";;";
        const std::string twinItem = c.twin.substr(c.twin.find("ITEM ") + 5);
        passed += (passed.empty() ? "" : "\n") + twinItem.substr(0, twinItem.find(';')) + "|0";
    }
    std::string bytes;
    for (const char character : sent) {
        bytes += character == ';' ? std::string("\r\n") : std::string(1, character);
    }
    host.Write("tester.flk", bytes + "END OF DATA\r\n");
    host.Set("Use Importinterface", "0");

    std::string last = "0";
    const auto expect = [&](const ProcessResult& run, bool fromDataFile) {
        std::map<std::string, std::string> reasons;
        for (const auto& c : cases) {
            reasons[c.name] = fromDataFile && c.fromDataFile ? c.fromDataFile : c.reason;
        }
        EXPECT_TRUE(Succeeded(run));
        EXPECT_EQ(RefusalReasons(run), reasons) << run;
        EXPECT_EQ(host.Query("SELECT group_concat(DEV_NO || '|' || FINAL_RSLT, char(10)) FROM (SELECT DEV_NO, "
                             "FINAL_RSLT FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) WHERE REPORT_ID > " +
                             last + " ORDER BY REPORT_ID)"),
                  passed);
        ForgetReports();
    };
    expect(host.Run({"--command", "201", "--file", host.Native("tester.flk"), "--do", "E_Pruefer=Bob"}), false);
    for (const char* mode : {"none", "via", "into", "from"}) {
        SCOPED_TRACE(mode);
        host.Set("Data file mode", mode, "IMPORT");
        const TesterSim sim({"--records", host.Native("tester.flk")});
        const ProcessResult run = host.Run({"--port", sim.PortOption(), "--command", "200", "--do", "E_Pruefer=Bob"});
        if (mode != std::string("into")) {
            expect(run, mode == std::string("from"));
        }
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
    ForgetReports();
    const ProcessResult holed = host.Run({"--command", "200"});
    EXPECT_TRUE(Shows(holed, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts);
}

TEST_F(Transmission, ALongRecordIsRefusedAloneOnEitherRoad) {
    const std::string longRecord = "TEST NUMBER 9\r\n" + std::string(70'000, 'x') + "\r\n\r\n";
    const std::string withLong =
        bytes.substr(0, bytes.find("TEST NUMBER 2")) + longRecord + bytes.substr(bytes.find("TEST NUMBER 2"));
    host.Write("tester.flk", withLong + "END OF DATA\r\n");
    const ProcessResult line = ImportFrom({});
    EXPECT_TRUE(Shows(line, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts);

    ForgetReports();
    const ProcessResult file = host.Run({"--command", "201", "--file", host.Native("tester.flk")});
    EXPECT_TRUE(Shows(file, "warning", EIDS::MsgRecordsNotWritten));
    EXPECT_EQ(Verdicts(), allVerdicts);
}

}  // namespace
}  // namespace test
