#include "tests/support/SerialPorts.h"
#include "tests/system/Imports.h"
#include "tests/system/harness/Display.h"

namespace test {
namespace {

using F6500::EIDS;
using testing::HasSubstr;
using testing::Not;

constexpr char kDataFile[] = "UserData/Temp/AddIn_TESMARO.dat";

class TesterImport : public ImportTest {
protected:
    ProcessResult ImportFrom(const Arguments& tester, Arguments further = {},
                             const std::string& command = "200") const {
        const TesterSim sim(tester);
        further.insert(further.end(), {"--port", sim.PortOption(), "--command", command});
        return host.Run(further);
    }

    const Arguments workshop = {"--records", Sample("workshop.flk")};
};

TEST_F(TesterImport, GivesWhatTheFileGives) {
    TesterSim sim({"--records", Sample("workshop.flk"), "--trace"});
    const ProcessResult run = host.Run({"--port", sim.PortOption(), "--command", "200"});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_THAT(run.output, HasSubstr("COM 1"));
    EXPECT_EQ(sim.ReceivedKeys(5), "\x0E\x12\r\r\r");

    const StagedHost fromFile;
    ASSERT_TRUE(Succeeded(fromFile.Run({"--command", "201", "--file", Sample("workshop.flk")})));
    EXPECT_EQ(host.Dump(), fromFile.Dump());
}

TEST_F(TesterImport, DeviceTypesAlone) {
    ASSERT_TRUE(Succeeded(ImportFrom(workshop, {}, "203")));
    EXPECT_EQ(host.Query("SELECT count(*), (SELECT count(*) FROM C_DEVICE) FROM C_DEV_TYPE"), "11|0");
}

TEST_F(TesterImport, WaitsForAManualStart) {
    host.Set("Transfer", "2");
    const ProcessResult run = ImportFrom({"--records", Sample("workshop.flk"), "--manual"});
    EXPECT_TRUE(Shows(run, "confirmation", EIDS::MsgAskManualStart));
    EXPECT_EQ(Verdicts(), kWorkshopVerdicts);

    const std::string dataFile = host.Read(kDataFile);
    host.Set("Transfer", "1");
    const ProcessResult cancelled = ImportFrom(workshop, {"--do", "FButton_Cancel"});
    EXPECT_TRUE(Shows(cancelled, "information", EIDS::MsgTransferCancelled));
    EXPECT_FALSE(Shows(cancelled, "information", EIDS::MsgNothingRead));
    EXPECT_EQ(host.Read(kDataFile), dataFile);
}

TEST_F(TesterImport, FollowsTheDataFileMode) {
    const auto reports = [&] {
        return host.Query("SELECT count(*) FROM TEST_REPORT WHERE F_TE_SERIAL_NO_1 = '4711023'");
    };
    host.Set("Data file mode", "none", "IMPORT");
    ImportFrom(workshop);
    EXPECT_EQ(reports(), "6");
    EXPECT_FALSE(host.Exists(kDataFile));

    // Each import below holds the same records, which the host would hold already.
    ForgetReports();
    host.Set("Data file mode", "log", "IMPORT");
    ImportFrom(workshop);
    EXPECT_EQ(reports(), "6");
    EXPECT_THAT(host.Read(kDataFile), HasSubstr("B-2002"));

    ForgetReports();
    host.Write(kDataFile, "");
    host.Set("Data file mode", "into", "IMPORT");
    EXPECT_TRUE(Shows(ImportFrom(workshop), "information", EIDS::MsgStoredInDataFile));
    EXPECT_EQ(reports(), "0");

    host.Set("Data file mode", "from", "IMPORT");
    ASSERT_TRUE(Succeeded(host.Run({"--command", "200"})));
    EXPECT_EQ(reports(), "6");

    ForgetReports();
    const std::string whole = host.Read(kDataFile);
    host.Write(kDataFile, whole.substr(0, whole.find("B-2002")));
    EXPECT_TRUE(Shows(host.Run({"--command", "200"}), "warning", EIDS::MsgRecordsNotWritten,
                      host.Text(static_cast<int>(EIDS::MsgRecordOfTheRun)) + "6 "));
    EXPECT_EQ(reports(), "5");
}

TEST_F(TesterImport, ThroughTheDataFileTheRunKeepsTheSerialNumberItWasGiven) {
    // The second start block lost its serial number, which the run asks for once.
    for (const std::string header : {"MODEL 6500-02;SN 4711", "MODEL 6500-02"}) {
        SCOPED_TRACE(header);
        host.Write("tester.flk", ExportFile({Record("A", "05-MAR-21", "VISUAL F")}, header));
        for (const char* mode : {"log", "via"}) {
            SCOPED_TRACE(mode);
            host.Set("Data file mode", mode, "IMPORT");
            ForgetReports();
            const ProcessResult run = ImportFrom({"--records", host.Native("tester.flk")});
            EXPECT_TRUE(Succeeded(run));
            EXPECT_FALSE(Shows(run, "warning", EIDS::MsgNoSerialNo));
            EXPECT_EQ(Verdicts(), "A|3");
        }
    }
}

TEST_F(TesterImport, TheDataFileGivesBackTheRecordsAsTheLineGaveThem) {
    // This model prints the site's name before its customer, which the firmware setting alone would join.
    host.Write("tester.flk", ExportFile({"DATE 05-MAR-21;ITEM A;SITE Hall 3;SITE1 Acme Ltd;USER Ann;VISUAL F"},
                                        "MODEL 6500;SN 4711"));
    const auto reports = [&] {
        return host.Query(
            "SELECT DEV_NO, F_ACRONYM, FINAL_RSLT, F_TE_SERIAL_NO_1 FROM TEST_REPORT JOIN C_DEVICE "
            "USING (DEV_ID) JOIN C_CUSTOMER USING (CUST_ID) ORDER BY REPORT_ID");
    };
    host.Set("Data file mode", "log", "IMPORT");
    ASSERT_TRUE(Succeeded(ImportFrom({"--records", host.Native("tester.flk")})));
    const std::string fromLine = reports();
    EXPECT_EQ(fromLine, "A|Acme Ltd|3|4711");
    host.Set("Data file mode", "from", "IMPORT");
    ForgetReports();
    ASSERT_TRUE(Succeeded(host.Run({"--command", "200"})));
    EXPECT_EQ(reports(), fromLine);

    // Without its header or device block the file may hold any number of records, which could not be named.
    const std::string whole = host.Read(kDataFile);
    for (const std::string_view label : {"\tVersion ", "\tModus ", "\tSerNr.:", "\tFirmware:", "~\r\n"}) {
        SCOPED_TRACE(label);
        std::string damaged = whole;
        damaged[damaged.find(label) + 1] ^= 1;
        host.Write(kDataFile, damaged);
        const ProcessResult run = host.Run({"--command", "200"});
        EXPECT_THAT(run.output, HasSubstr(host.Text(static_cast<int>(EIDS::MsgDataFileIncomplete))));
        EXPECT_FALSE(Shows(run, "information", EIDS::MsgTransferEnded));
    }
    EXPECT_EQ(reports(), fromLine);
}

TEST_F(TesterImport, ViaTheDataFileNothingIsWrittenThatTheFileGivesBackOtherwise) {
    // A line of dashes as long as those that end a block of the data file: alone on its line, the file parts the
    // failed record there, into one without tests and tests without their record.
    const std::string dashes(65, '-');
    const struct {
        std::string line;
        const char* verdicts;
    } cases[] = {
        {dashes, ""},
        {"NOTE1 " + dashes, "A|3\nB|0"},
    };
    host.Set("Data file mode", "via", "IMPORT");
    for (const auto& [line, verdicts] : cases) {
        SCOPED_TRACE(line);
        host.Write("tester.flk",
                   ExportFile({Record("A", "05-MAR-21", line + ";VISUAL F"), Record("B", "05-MAR-21", "VISUAL P")},
                              "MODEL 6500;SN 4711"));
        const ProcessResult run = ImportFrom({"--records", host.Native("tester.flk")});
        EXPECT_EQ(Succeeded(run), *verdicts != '\0');
        EXPECT_EQ(run.output.find(host.Text(static_cast<int>(EIDS::MsgDataFileIncomplete))) != std::string::npos,
                  *verdicts == '\0')
            << run;
        EXPECT_EQ(Verdicts(), verdicts);
    }
}

TEST_F(TesterImport, NoRecordVanishesInAGarbledByte) {
    const std::string bytes = ExportFile({Record("A", "05-MAR-21", "VISUAL F"), Record("B", "05-MAR-21", "VISUAL F"),
                                          Record("C", "05-MAR-21", "VISUAL F")});
    host.Write("tester.flk", bytes);
    const auto garbled = [&](std::size_t offset) {
        return ImportFrom({"--records", host.Native("tester.flk"), "--garble-at", std::to_string(offset)});
    };
    garbled(bytes.find("TEST NUMBER 2"));
    EXPECT_EQ(Verdicts(), "A|3\nB|3\nC|3");
    ForgetReports();

    // The start block loses its end, and swallows the first record, which is named as the tester printed it.
    EXPECT_TRUE(
        Shows(garbled(bytes.find("TEST NUMBER 1") - 1), "warning", EIDS::MsgRecordsNotWritten, "1 (A) – cut off."));
    EXPECT_EQ(Verdicts(), "B|3\nC|3");
    // So is one that bears no mark: its test lost it, or it holds none.
    for (const char* lines : {"EARTH 9 R", "NOTE1 none"}) {
        host.Write("tester.flk", ExportFile({Record("D", "05-MAR-21", lines), Record("E", "05-MAR-21", "VISUAL F")}));
        EXPECT_TRUE(
            Shows(garbled(bytes.find("TEST NUMBER 1") - 1), "warning", EIDS::MsgRecordsNotWritten, "1 (D) – cut off."))
            << lines;
    }
}

/// The port's own exception says no more than "PortError".
constexpr char kLineLost[] =
    "error: The connection to the tester on COM 1 was lost. Nothing was imported. Check the "
    "cable and that the tester is switched on; then repeat the import.";

TEST_F(TesterImport, ABadLineWritesNothing) {
    host.Run();
    const std::string before = host.Dump();
    const auto failing = [&](const Arguments& tester) {
        const ProcessResult run = ImportFrom(tester);
        EXPECT_TRUE(Failed(run));
        EXPECT_EQ(host.Dump(), before);
        return run;
    };
    EXPECT_TRUE(Shows(failing({}), "information", EIDS::MsgNothingRead));
    EXPECT_THAT(failing({"--records", Sample("workshop.flk"), "--hang-up-at", "700"}).output, HasSubstr(kLineLost));
    EXPECT_THAT(failing({"--noise"}).output, HasSubstr(host.Text(static_cast<int>(EIDS::MsgLineNoise))));

    host.environment["TESMARO_CLOCK_SPEED"] = "20";
    for (const char* silentAfter : {"0", "700"}) {
        const ProcessResult run = failing({"--records", Sample("workshop.flk"), "--stop-at", silentAfter});
        EXPECT_FALSE(Shows(run, "information", EIDS::MsgTransferEnded));
    }
}

TEST_F(TesterImport, PullingThePlugEndsTheManualWait) {
    host.Set("Transfer", "1");
    PseudoTerminal line;
    Process program({host.Native("Bin/host"), "--batch", "--port", line.PortOption(), "--command", "200"});
    // The request to connect the tester comes once the port is open.
    ASSERT_TRUE(Eventually([&] { return program.Output().find("confirmation: ") != std::string::npos; }));
    line.HangUp();
    const ProcessResult run = program.Wait();
    EXPECT_TRUE(Failed(run));
    EXPECT_THAT(run.output, HasSubstr(kLineLost));
}

TEST_F(TesterImport, AManualStartTakesShortPausesInWhatTheTesterSends) {
    // The waiting dialog reads the port from within the event loop, which may then hand on a notice of bytes that are
    // gone already: that is no line that is gone. After a pause the bytes come once that notice has been taken.
    host.Set("Transfer", "1");
    for (const char* pause : {"20,200", "50,120", "100,120", "100,200", "150,120", "150,200"}) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            const ProcessResult run =
                ImportFrom({"--records", Sample("workshop.flk"), "--manual", "--pause-at", pause});
            EXPECT_THAT(run.output, Not(HasSubstr(kLineLost))) << pause;
            EXPECT_FALSE(Shows(run, "warning", EIDS::MsgTesterFellSilent)) << pause;
        }
    }
}

TEST_F(TesterImport, ATesterThatFallsSilentAmidItsStartBlockHasBrokenItsTransmission) {
    // Waiting on would take the rest of the block for a start block of its own.
    host.Set("Transfer", "1");
    host.environment["TESMARO_CLOCK_SPEED"] = "20";
    const ProcessResult run = ImportFrom({"--records", Sample("workshop.flk"), "--manual", "--stop-at", "30"});
    EXPECT_TRUE(Failed(run));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgStartBlockBroken));
    EXPECT_FALSE(Shows(run, "warning", EIDS::MsgTesterSentNothing, "1 "));
    EXPECT_EQ(Verdicts(), "");
}

TEST_F(TesterImport, SaysWhatIsWrongWithThePort) {
    host.Set("Used port", "6", "COMMUNICATION");
    EXPECT_THAT(ImportFrom(workshop).output, HasSubstr("COM 7 cannot be used. The port does not exist."));

    host.Set("Used port", "-1", "COMMUNICATION");
    EXPECT_TRUE(Shows(ImportFrom(workshop), "confirmation", EIDS::MsgNoPortChosen));
    EXPECT_EQ(Verdicts(), "");
    EXPECT_EQ(host.Setting("Used port", "COMMUNICATION"), "0") << "the options were opened and confirmed";
}

}  // namespace
}  // namespace test
