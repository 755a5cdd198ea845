/*
 * Runs whole imports against a staged host and checks the verdicts, stored rows, settings and
 * messages that come out. A typical test builds an export with Record and ExportFile, feeds it
 * through host.Import or through host.Run with a file or folder, then queries the database or
 * compares a dump with one taken before. The fixture's host keeps its database, settings and
 * environment between the runs of one test, so later steps build on earlier ones. Where the same
 * records must go in again as new, ForgetReports has to come first. The last test stages its own
 * host for each language.
 */
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "platform/rtl/Encoding.h"
#include "platform/win/IniFiles.h"
#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;
using testing::HasSubstr;

using FileImport = ImportTest;

constexpr char kResults[] =
    "SELECT NAME, KIND, SIGN, VALUE, UNIT, LOWER_LIMIT, UPPER_LIMIT, RESULT "
    "FROM TEST_REPORT_ITEM JOIN TEST_RSLT USING (ITEM_ID) ";

// Pins the sample column by column, so a change in how any of these fields is mapped shows up here
// first.
TEST_F(FileImport, WritesTheSampleInFull) {
    const ProcessResult run = host.Run({"--command", "201", "--file", Sample("workshop.flk")});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_TRUE(Shows(run, "information", EIDS::MsgTransferEnded));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("warning")));
    EXPECT_EQ(Verdicts(), kWorkshopVerdicts);

    // The odd IDs pick three of the six devices. A-1003 has status 4 and is due again on the day
    // of its last test, 2025-03-03, while the two with status 3 are due a year after theirs.
    EXPECT_EQ(host.Query("SELECT DEV_NO, F_ACRONYM, TYPE_NAME, CLASS_EQUIP, LOCATION_NAME, SERIAL_NO, STATUS, "
                         "F_STATUS_OF_STANDARD_TEST, date(LAST_SAFETY_TEST), date(NEXT_SAFETY_TEST) FROM C_DEVICE "
                         "JOIN C_CUSTOMER USING (CUST_ID) JOIN C_DEV_TYPE USING (TYPE_ID) "
                         "JOIN C_LOCATION USING (LOCATION_ID) WHERE DEV_ID % 2 = 1 ORDER BY DEV_NO"),
              "A-1001|Hartig GmbH|Kettle WK-17|1|Kitchen|___|3|3|2025-03-03|2026-03-03\n"
              "A-1003|Hartig GmbH|Cable reel|1|Workshop|___|4|4|2025-03-03|2025-03-03\n"
              "B-2001|Café Sonne|Desk lamp|3|Office|___|3|3|2025-03-04|2026-03-04");
    // The test kind is stored as a number that LU_TEST_KIND turns into text, so F_TEST_KIND stays
    // empty. That column takes the text when the host has no such kind.
    EXPECT_EQ(host.Query("SELECT TESTER_NAME, F_TE_MANUFACTURER_1, F_TE_TYPE_1, F_TE_SERIAL_NO_1, F_USER_DEF_00, "
                         "(SELECT TEXT FROM LU_TEST_KIND WHERE LU_NO = TEST_KIND), F_TEST_KIND, F_PROTECTED, MEMO "
                         "FROM TEST_REPORT WHERE REPORT_ID IN (1, 6)"),
              "M. Keller|Zuzav|6500-2|4711023|K7|DIN EN 50678 (VDE 0701)||0|\n"
              "J. Brückner|Zuzav|6500-2|4711023||DIN EN 50678 (VDE 0701)||0|Cord frayed");
    // An insulation limit goes into LOWER_LIMIT, as the reading must not fall below it, while the
    // limits of currents and earth resistance go into UPPER_LIMIT. The PELV step has no reading:
    // it keeps its unit, its limit of 25.0 and its verdict, but neither kind nor value.
    EXPECT_EQ(host.Query(kResults + std::string("WHERE REPORT_ID IN (2, 3, 5)")),
              "i F6500 Sicht|2||1.0|||1.0|2\n"
              "i F6500 Function|2||1.0|||1.0|2\n"
              "i F6500 Riso|0|>|299.0|MOhm|2.0||2\n"
              "i F6500 Ib|0|<|0.02|mA||0.5|2\n"
              "i F6500 Id|0| |0.05|mA||0.5|2\n"
              "i F6500 Sicht|2||1.0|||1.0|2\n"
              "i F6500 Rpe|0| |0.24|Ohm||0.3|2\n"
              "i F6500 Rpe|0| |1.87|Ohm||0.3|3\n"
              "i F6500 Riso|0|>|299.0|MOhm|1.0||2\n"
              "i F6500 Sicht|2||1.0|||1.0|2\n"
              "i F6500 Function|2||1.0|||1.0|2\n"
              "i F6500 PELV||||V||25.0|2");
    // Trip current and phase angle have no columns of their own in this result; they are kept in
    // the caption, beside 24.0 ms measured against a limit of 300.0.
    EXPECT_EQ(host.Query("SELECT CAPTION, VALUE, UPPER_LIMIT FROM TEST_REPORT_ITEM JOIN TEST_RSLT USING (ITEM_ID) "
                         "WHERE UNIT = 'ms'"),
              "RCD trip time (30 mA, 180°)|24.0|300.0");

    // Puts eight row counts into one line, so that the state after the first run and after the
    // second can be compared with the same text.
    constexpr char kMasterData[] =
        "SELECT (SELECT count(*) FROM C_CUSTOMER), (SELECT count(*) FROM C_LOCATION), (SELECT count(*) FROM "
        "C_DEV_TYPE),"
        "(SELECT count(*) FROM C_DEVICE), (SELECT count(*) FROM FUNC_ELEC_SAFETY), (SELECT count(*) FROM "
        "WS_ELEC_SAFETY),"
        "(SELECT count(*) FROM FUNC_VISUAL_TEST), (SELECT count(*) FROM WS_VISUAL_TEST)";
    EXPECT_EQ(host.Query(kMasterData), "3|3|11|6|9|9|1|1");
    // No ForgetReports here: the sample meets its own customers, locations, types and devices, and
    // none of the counts may rise.
    ASSERT_TRUE(Succeeded(host.Run({"--command", "201", "--file", Sample("workshop.flk")})));
    EXPECT_EQ(host.Query(kMasterData), "3|3|11|6|9|9|1|1") << "a second run finds what the first made";
}

// Each record hides a failure in another way: behind a test without a number, in a second reading
// of the same kind, under an unknown label, or in a line without a verdict. Whatever is stored
// must come out as 3, never as passed.
TEST_F(FileImport, NoFailureIsLost) {
    const ProcessResult run = host.Import(ExportFile({
        Record("NoNumber", "05-MAR-21", "EARTH OPEN R P;LIMIT ---- R;LOAD 12 A F;LIMIT 10 A"),
        Record("Surplus", "05-MAR-21", "POWER 9 VA P;LIMIT 10 VA;POWER 11 VA F"),
        Record("Unknown", "05-MAR-21", "VISUAL P;POLARITY F"),
        Record("NoVerdict", "05-MAR-21", "EARTH 0.1 R"),
        // A note with the whole line of a failed test has swallowed that line: no report rather than a passed one.
        Record("Typed", "05-MAR-21", "NOTE1 EARTH 9 R F;EARTH 0.1 R P"),
    }));
    // A record that is left out does not fail the run. It ends well and tells of the record in a
    // warning.
    ASSERT_TRUE(Succeeded(run));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "5 (Typed) – line 6 holds a second label."));
    EXPECT_EQ(Verdicts(), "NoNumber|3\nSurplus|3\nUnknown|3\nNoVerdict|3");
    // EARTH OPEN keeps its verdict 2 with an empty value. The second POWER gets a row of its own
    // and shares the limit of the first, so 9 VA passes and 11 VA fails against 10. The unknown
    // POLARITY is stored under its own label, with 0.0 for failed where a pass has 1.0.
    EXPECT_EQ(host.Query(kResults + std::string("WHERE REPORT_ID <= 3")),
              "i F6500 Rpe|0| ||Ohm|||2\n"
              "i F6500 Il|0| |12.0|A||10.0|3\n"
              "i F6500 P|0| |9.0|VA||10.0|2\n"
              "i F6500 P|0| |11.0|VA||10.0|3\n"
              "i F6500 Sicht|2||1.0|||1.0|2\n"
              "POLARITY|2||0.0|||1.0|3");
}

TEST_F(FileImport, UnsoundRecordsLeaveNothingAndAreListed) {
    // The name Ghost stands for customer, type and department in each record that uses this text,
    // so that one search of the dump finds anything that was created for a record which was then
    // left out.
    const std::string unsound = "ITEM X;SITE Ghost;TYPE1 Ghost;DEPT1 Ghost;USER Ann;VISUAL P";
    std::string bytes = ExportFile({
        "DATE 05-MAR-21;" + unsound + ";EARTH 9",
        Record("Sound", "05-MAR-21", "VISUAL F"),
        "DATE 05-XYZ-21;" + unsound,
        Record("NoValues", "05-MAR-21", "NOTE1 none"),
        Record("OnlySettings", "05-MAR-21", "RCD 30 mA 0 DEG"),
        "DATE 05-MAR-21;" + unsound,
    });
    // Two bytes less at the end of the file are enough to make the sixth record count as cut off,
    // although its readable lines are those of a sound one.
    bytes.resize(bytes.size() - 2);

    const ProcessResult run = host.Import(bytes);
    // The warning lists the records in file order, each with its position from 1, its item and its
    // own reason. The second one is sound and therefore missing from the list.
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten,
                      "1 (X) – line 9 cannot be read; 3 (X) – no readable date; 4 (NoValues) – no tests; "
                      "5 (OnlySettings) – line 6 cannot be read; 6 (X) – cut off."));
    EXPECT_EQ(Verdicts(), "Sound|3");
    EXPECT_THAT(host.Dump(), testing::Not(HasSubstr("Ghost")));
    // The log counts from 0, so its record 0 is the one that the message calls 1.
    EXPECT_THAT(host.Read("UserData/Log/AddIn_TESMARO.log"), HasSubstr("RECORD NR 0 HAS DAMAGED RECORD DATA"));
}

TEST_F(FileImport, AFolderKeepsEachFilesSerialNumberAndAsksForAMissingName) {
    host.Set("Import from Divers ESCAP File", "1");
    // This file brings a serial number but no tester, and c.FLK a tester but no serial number.
    // Each answer given below must therefore fill one gap and leave the other file's own entry
    // alone.
    host.Write("in/a.escap", ExportFile({"DATE 05-MAR-21;ITEM A;SITE Acme;VISUAL P"}, "MODEL 6500-02;SN 111"));
    host.Write("in/b.flk", "");
    host.Write("in/c.FLK", ExportFile({Record("C", "05-MAR-21", "VISUAL F")}, "MODEL 6500-02"));
    // A sound record in a file whose extension is not one of the exports. Were it read, the query
    // below would return a third row.
    host.Write("in/d.txt", ExportFile({Record("D", "05-MAR-21", "VISUAL P")}));
    constexpr char kReports[] = "SELECT F_TE_SERIAL_NO_1, TESTER_NAME, F_TEST_SESSION FROM TEST_REPORT";

    // OK without a name says what is missing.
    const ProcessResult run =
        host.Run({"--command", "201", "--folder", host.Native("in"), "--do", "fEdit_SerNr=333", "--do",
                  "DLG_Pruefer.B_OK", "--do", "E_Pruefer=Bob", "--do", "E_TestSession=Spring"});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_TRUE(Shows(run, "warning", EIDS::TesterNameMissing));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgFilesWithoutRecords, "b.flk."));
    // The typed 333 goes to the file without a serial number and Bob to the record without a
    // tester, while 111 and Ann stay. The test session applies to both.
    EXPECT_EQ(host.Query(kReports), "111|Bob|Spring\n333|Ann|Spring");
    EXPECT_EQ(host.Setting("Last tester"), "Bob");

    // Only the tester's own files, after the hint, and with the serial number that was entered last. The host would
    // hold the record already.
    ForgetReports();
    // No serial number is typed this time, so 333 can only come from what the earlier run kept.
    // The test session is not kept, as its column is empty.
    ASSERT_TRUE(Succeeded(host.Run({"--command", "202", "--folder", host.Native("in"), "--do", "fCB_DisplayHint"})));
    EXPECT_EQ(host.Query(kReports), "333|Ann|");
    EXPECT_EQ(host.Setting("Display hint"), "0");

    // The option is still on, so a folder dialog opens and the --file answer stays unused. The
    // host has to explain that, or a wrong argument would look like a failed import.
    EXPECT_THAT(host.Run({"--command", "201", "--file", host.Native("in/c.FLK")}).output,
                HasSubstr("host: no file dialog took the answer --file " + host.Native("in/c.FLK") +
                          ": a folder dialog asked in its place, as the add-in does while it offers to import all "
                          "files of a folder; give --folder, or switch that option off\n"));
    // With the option off the add-in asks for a file, and the host says so of the folder that it was given.
    host.Set("Import from Divers ESCAP File", "0");
    EXPECT_THAT(host.Run({"--command", "201", "--folder", host.Native("in")}).output,
                HasSubstr("host: no folder dialog took the answer --folder " + host.Native("in") +
                          ": a file dialog asked in its place, as the add-in does unless it offers to import all "
                          "files of a folder; give --file, or switch that option on\n"));
    host.Set("Import from Divers ESCAP File", "1");
    // The folder is not empty, but a .txt file does not count. The message therefore speaks of a
    // folder without files, not of a file without records.
    host.Write("none/d.txt", "");
    EXPECT_TRUE(Shows(host.Run({"--command", "201", "--folder", host.Native("none")}), "information",
                      EIDS::FolderWithoutFiles));
}

TEST_F(FileImport, DeviceTypesAlone) {
    ASSERT_TRUE(Succeeded(host.Run({"--command", "204", "--file", Sample("office.escap")})));
    // The condition leaves out the host's own unknown type, whose ID is not positive. The four
    // placeholders, one for an unknown class and one for each class 1 to 3, come before the two
    // types of the sample.
    EXPECT_EQ(host.Query("SELECT TYPE_NAME, CLASS_EQUIP, TEST_INTERVAL FROM C_DEV_TYPE WHERE TYPE_ID > 0"),
              "Unbekannt SK ?|0|3\nUnbekannt SK 1|1|3\nUnbekannt SK 2|2|3\nUnbekannt SK 3|3|3\n"
              "Monitor 24|1|3\nFan heater|1|3");
    EXPECT_EQ(host.Query("SELECT count(*) FROM C_DEVICE"), "0");
}

// Each record isolates one source of the class, and T2 shows that a named type takes the class
// from its tests as well.
TEST_F(FileImport, ARecordWithoutATypeTakesThePlaceholderOfTheClassThatItsTestsShow) {
    // The insulation and the substitute leakage print the class, and a PELV test is made on class 3 alone.
    ASSERT_TRUE(Succeeded(host.Import(ExportFile({
        Record("A0", "05-MAR-21", "EARTH 0.08 OHM P;LIMIT 0.30 OHM"),
        Record("A1", "05-MAR-21", "INS 500V;INS 1 >299 MOHM P;LIMIT 1.00 MOHM"),
        Record("A2", "05-MAR-21", "INS 500V;INS 2 >299 MOHM P;LIMIT 2.00 MOHM"),
        Record("A3", "05-MAR-21", "INS 1 9 MOHM P;PELV P;LIMIT 25 V"),
        Record("B2", "05-MAR-21", "SUBST 2 0.21 mA P;LIMIT 3.50 mA"),
        Record("T2", "05-MAR-21", "TYPE1 Drill;INS 500V;INS 2 >299 MOHM P;LIMIT 2.00 MOHM"),
    }))));
    // An earth test alone says nothing of the class, so A0 gets class 0. A3 prints class 1 in its
    // insulation line but also has a PELV test, which wins and gives class 3.
    EXPECT_EQ(host.Query("SELECT DEV_NO, TYPE_NAME, CLASS_EQUIP FROM C_DEVICE JOIN C_DEV_TYPE USING (TYPE_ID) "
                         "ORDER BY DEV_NO"),
              "A0|Unbekannt SK ?|0\nA1|Unbekannt SK 1|1\nA2|Unbekannt SK 2|2\nA3|Unbekannt SK 3|3\n"
              "B2|Unbekannt SK 2|2\nT2|Drill|2");
}

TEST_F(FileImport, CancellingAQuestionWritesNothing) {
    // The first start sets up the database. Without it the dump taken next would lack what any
    // start creates, and the comparison in the loop would blame the cancelled import for it.
    host.Run();
    const std::string before = host.Dump();
    for (const char* cancel : {"DLG_TaskKind.fB_Cancel", "DLG_SerialNo.fB_Cancel", "DLG_Pruefer.fB_Cancel"}) {
        // The head carries no serial number and the record no tester, so both of those questions
        // really come up and can be cancelled. A step that names a dialog that never opens would
        // prove nothing.
        const ProcessResult run = host.Import(ExportFile({"DATE 05-MAR-21;VISUAL P"}, "MODEL 6500"), {"--do", cancel});
        EXPECT_TRUE(Failed(run));
        EXPECT_FALSE(Shows(run, "information", EIDS::MsgTransferEnded));
        EXPECT_EQ(host.Dump(), before) << cancel;
    }
}

// An empty file and pure noise have to end in a plain notice. Neither may leave a trace in the
// database or bring the import down.
TEST_F(FileImport, FilesThatAreNoExportsWriteNothing) {
    host.Run();
    const std::string before = host.Dump();
    std::string noise(5'000'000, '\0');
    // The generator starts from its default seed, so the noise is the same in every run and a
    // failure can be repeated. The shift by 8 takes bits 8 to 15 of each number as the byte.
    std::ranges::generate(noise, [random = std::minstd_rand()]() mutable { return static_cast<char>(random() >> 8); });

    for (const std::string& bytes : {std::string(), noise}) {
        EXPECT_TRUE(Shows(host.Import(bytes), "information", EIDS::MsgNothingRead));
    }
    // With a readable head in front, the same noise is no longer a file without an export. The
    // import now reports records that it could not write, beginning with the undated first one.
    EXPECT_TRUE(Shows(host.Import(ExportFile({"VISUAL P"}) + noise), "warning", EIDS::MsgRecordsNotWritten, "1"));
    EXPECT_EQ(host.Dump(), before);
}

// The model line is what makes the head readable: a serial number alone is not enough. The record
// itself is sound and failed, so dropping it silently would hide a failure.
TEST_F(FileImport, AFileWhoseHeadIsLostIsRefusedAndSaysSo) {
    const std::string failed = Record("A", "05-MAR-21", "VISUAL F");
    const ProcessResult lost = host.Import(ExportFile({failed}, "SN 4711"));
    EXPECT_TRUE(Shows(lost, "warning", EIDS::MsgFileHeadUnreadable, "import.flk."));
    // The notice that nothing was read must not appear as well, as it would suggest an empty file
    // where there are records to rescue.
    EXPECT_FALSE(Shows(lost, "information", EIDS::MsgNothingRead));
    EXPECT_EQ(Verdicts(), "");
    // The same record with the model line restored is stored, which shows that the head alone
    // caused the refusal.
    ASSERT_TRUE(Succeeded(host.Import(ExportFile({failed}, "MODEL 6500-02;SN 4711"))));
    EXPECT_EQ(Verdicts(), "A|3");

    // In a folder the other files go in, and the file is named for its head, not as one without records.
    host.Set("Import from Divers ESCAP File", "1");
    host.Write("in/a.flk", ExportFile({Record("B", "05-MAR-21", "VISUAL P")}));
    host.Write("in/b.flk", ExportFile({failed}, "SN 4711"));
    host.Write("in/c.flk", "");
    const ProcessResult folder = host.Run({"--command", "201", "--folder", host.Native("in")});
    EXPECT_TRUE(Shows(folder, "warning", EIDS::MsgFileHeadUnreadable, "b.flk."));
    EXPECT_TRUE(Shows(folder, "warning", EIDS::MsgFilesWithoutRecords, "c.flk."));
    // A comes from the single import before, B from a.flk. The refused file and the empty one did
    // not keep their neighbour out.
    EXPECT_EQ(Verdicts(), "A|3\nB|0");
}

TEST_F(FileImport, ReadsAFileInUtf16ByItsMarkInEitherByteOrder) {
    // Builds a whole file in the given encoding: the text is made in UTF-8, converted, and put
    // behind the encoding's own byte order mark. The item doubles as a label for the encoding, so
    // each expected row tells which file it came from.
    const auto file = [](const TEncoding* encoding, const std::string& item, const std::string& verdict) {
        // The omega has no place in Windows-1252 and the ü takes different bytes in each encoding,
        // so a file read by the wrong one cannot yield these names.
        const std::string utf8 =
            ExportFile({"DATE 05-MAR-21;ITEM " + item + ";SITE Ωmega;USER J. Brückner;VISUAL " + verdict});
        return std::string(encoding->GetPreamble().view()) + std::string(encoding->GetBytes(FromUtf8(utf8)).view());
    };
    constexpr char kRecords[] =
        "SELECT DEV_NO, FINAL_RSLT, F_ACRONYM, TESTER_NAME FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) "
        "JOIN C_CUSTOMER USING (CUST_ID) ORDER BY DEV_NO";
    ASSERT_TRUE(Succeeded(host.Import(file(TEncoding::getUnicode(), "LE", "F"))));
    EXPECT_EQ(host.Query(kRecords), "LE|3|Ωmega|J. Brückner");

    // In a folder, each file by its own mark, an export of the data management software too.
    host.Set("Import from Divers ESCAP File", "1");
    host.Write("in/a.flk", file(TEncoding::getUTF8(), "U8", "P"));
    host.Write("in/b.flk", file(TEncoding::getUnicode(), "LE2", "P"));
    // Big-endian text in an .escap file, beside a little-endian one in d.escap: extension and byte
    // order must not be tied to each other.
    host.Write("in/c.escap", file(TEncoding::getBigEndianUnicode(), "BE", "F"));
    host.Write("in/d.escap", file(TEncoding::getUnicode(), "LE3", "P"));
    const ProcessResult run = host.Run({"--command", "201", "--folder", host.Native("in")});
    ASSERT_TRUE(Succeeded(run));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("warning")));
    // LE is still there from the single import. The other four rows come from the folder, one for
    // each file.
    EXPECT_EQ(host.Query(kRecords),
              "BE|3|Ωmega|J. Brückner\nLE|3|Ωmega|J. Brückner\nLE2|0|Ωmega|J. Brückner\nLE3|0|Ωmega|J. Brückner\n"
              "U8|0|Ωmega|J. Brückner");
    // Five imported files name the same customer in three encodings. One row proves that they were
    // decoded to the very same text, as any difference would have created a second customer.
    EXPECT_EQ(host.Query("SELECT count(*) FROM C_CUSTOMER WHERE F_ACRONYM = 'Ωmega'"), "1");
}

/// A message names a file by the path that the system shows, never in the form in which the add-in keeps it.
TEST_F(FileImport, NamesEachFileByItsOwnPathAndShowsNoFailureAfterASuccess) {
    host.Set("Import from Divers ESCAP File", "1");
    host.Write("in/a.flk", ExportFile({Record("A", "05-MAR-21", "VISUAL P")}));
    // Opened like any file, it fails at the first read.
    std::filesystem::create_symlink("/proc/self/mem", host.Native("in/b.flk"));
    const ProcessResult folder = host.Run({"--command", "201", "--folder", host.Native("in")});
    EXPECT_TRUE(Shows(folder, "error", EIDS::MsgFolderFileUnreadable, host.Native("in/b.flk")));
    // The path with the drive letter is the form that the add-in keeps, and it must not leak into
    // any message of the run.
    EXPECT_THAT(folder.output, testing::Not(HasSubstr("Z:\\"))) << folder;
    // The record in a.flk is sound, yet it is not stored either: one unreadable file stops the
    // import of the whole folder.
    EXPECT_EQ(Verdicts(), "");

    // The settings cannot keep such a name, which needs no error after a success.
    const std::string name = "in/line\nfeed.flk";
    // A line feed is allowed in a Linux file name, but an INI value ends with its line.
    host.Write(name, ExportFile({Record("C", "05-MAR-21", "VISUAL F")}));
    host.Set("Import from Divers ESCAP File", "0");
    const ProcessResult run = host.Run({"--command", "201", "--file", host.Native(name)});
    EXPECT_TRUE(Shows(run, "information", EIDS::MsgTransferEnded));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("error:"))) << run;
    EXPECT_THAT(run.output, testing::Not(HasSubstr("Z:\\"))) << run;
    EXPECT_EQ(Verdicts(), "C|3");
    // The setting stays empty rather than holding the part of the path before the line feed, which
    // would name another place.
    EXPECT_EQ(host.Setting("Import path"), "");
}

/// A device or a pipe would be read for ever. A backslash in a name is no separator: the file is itself, not the one
/// that the same path with a slash names.
TEST_F(FileImport, AFileThatNeverEndsIsRefusedByNameAndABackslashSeparatesNothing) {
    // Both paths would be the same if a backslash counted as a separator. Opposite verdicts and
    // different items show which of the two files was read.
    host.Write("in/a/b.flk", ExportFile({Record("Slash", "05-MAR-21", "VISUAL P")}));
    host.Write("in/a\\b.flk", ExportFile({Record("Backslash", "05-MAR-21", "VISUAL F")}));
    std::filesystem::create_symlink("/dev/zero", host.Native("in/zero.flk"));
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. The
    // import must therefore find out what the file is before it opens it in the usual way, or the
    // test would hang.
    ASSERT_EQ(mkfifo(host.Native("in/pipe.flk").c_str(), 0600), 0);
    for (const char* name : {"in/zero.flk", "in/pipe.flk"}) {
        const ProcessResult run = host.Run({"--command", "201", "--file", host.Native(name)});
        EXPECT_TRUE(Failed(run));
        EXPECT_TRUE(Shows(run, "error", EIDS::MsgNotAPlainFile, host.Native(name))) << run;
        EXPECT_EQ(Verdicts(), "");
    }
    const ProcessResult run = host.Run({"--command", "201", "--file", host.Native("in/a\\b.flk")});
    EXPECT_TRUE(Shows(run, "information", EIDS::MsgTransferEnded)) << run;
    // Had the backslash been turned into a slash, this would read Slash|0.
    EXPECT_EQ(Verdicts(), "Backslash|3");
}

/// Without its settings the import would go straight into the database although the review is on: it stops, and says
/// so once. Where they can be read, the same records go to the review.
TEST_F(FileImport, SettingsThatCannotBeReadStopTheImportWithOneBox) {
    host.Set("Use Importinterface", "1");
    const std::string settings = host.Native("UserData/Ini/AddIn_TESMARO.ini");
    // The content is kept for the second half of the test, which needs the same settings, with the
    // review switched on, at the same path.
    const std::string kept = host.Read("UserData/Ini/AddIn_TESMARO.ini");
    std::filesystem::remove(settings);
    // Root reads a file of any mode, but no one reads a folder as a file.
    std::filesystem::create_directories(settings);
    const ProcessResult refused = host.Run({"--command", "201", "--file", Sample("workshop.flk")});
    EXPECT_TRUE(Failed(refused));
    EXPECT_TRUE(Shows(refused, "error", EIDS::MsgSettingsUnreadable, settings)) << refused;
    // The start tells that they cannot be read, and the import that it stops; no box speaks of saving.
    const auto count = [&](const std::string& part) {
        std::size_t found = 0;
        // Goes on one character after each hit until nothing more is found, so the result is the
        // number of places where the text begins.
        for (std::size_t at = refused.output.find(part); at != std::string::npos;
             at = refused.output.find(part, at + 1)) {
            ++found;
        }
        return found;
    };
    // One error belongs to the start and one to the import that it stops. A third would mean that
    // the same trouble is told twice.
    EXPECT_EQ(count("error: "), 2U) << refused;
    // The quotation mark closes the file name in the message, so this counts that one wording and
    // not other sentences that happen to say "cannot be read".
    EXPECT_EQ(count("\" cannot be read"), 1U) << refused;
    EXPECT_EQ(count("saved in"), 0U) << refused;
    EXPECT_EQ(Verdicts(), "");

    // The folder has to go before a file of the same name can be written. It is removed without
    // its content, so this also relies on nothing having been stored in it.
    std::filesystem::remove(settings);
    host.Write("UserData/Ini/AddIn_TESMARO.ini", kept);
    // The steps tick every device in the review, start the import from there and close the window.
    // Without the middle one the records would wait in the review and the verdicts below would be
    // missing.
    const ProcessResult reviewed =
        host.Run({"--command", "201", "--file", Sample("workshop.flk"), "--do", "fUmSetCheckImportForAllDev", "--do",
                  "fM_DataImport", "--do", "fM_Close"});
    EXPECT_TRUE(Succeeded(reviewed));
    EXPECT_TRUE(Shows(reviewed, "information", EIDS::MsgReportsStored, "6")) << "the review stored them";
    EXPECT_EQ(Verdicts(), kWorkshopVerdicts);
}

// Lets the first write fail, then the second, and so on, until a run has no write left to fail.
// That covers each write of the import without a list of them, and new ones are covered as they
// are added.
TEST_F(FileImport, AFailureAtAnyWriteLeavesTheDatabaseAsItWasAndIsShown) {
    // These two options widen the import: the department gets a record of its own, and data of a
    // known device are changed. Each adds writes that can fail.
    host.Set("Save department as location", "0");
    host.Set("update device data", "1");
    // The place is named after the task kind, so the second round brings a new location and a new
    // department for the known device instead of finding those of the first.
    const auto records = [](const std::string& place) {
        return ExportFile({Record("A", "05-MAR-21", "SITE1 " + place + ";DEPT1 " + place + ";EARTH 9 R F;PELV P")});
    };
    // First a new device in the standard test, then a known one with a due date.
    for (const char* taskKind : {"*Standard*", "Maintenance"}) {
        // The preparing start must run without the fault of the round before, so the environment
        // is emptied first.
        host.environment.clear();
        host.Run();
        // The known device would hold the report already.
        ForgetReports();
        const std::string before = host.Dump();
        int write = 1;
        for (;; ++write) {
            host.environment["TESMARO_FAIL_WRITE"] = std::to_string(write);
            const ProcessResult run = host.Import(
                records(taskKind), {"--do", std::string("fCB_TaskKind=") + taskKind, "--deny", "GLOBAL.TESTING.8"});
            // Success means that the number lies past the last write, which ends the loop. If the
            // output still speaks of the requested failure, a write did fail and the import
            // carried on as if nothing had happened.
            if (run.exitCode == 0) {
                ASSERT_THAT(run.output, testing::Not(HasSubstr("fails on request")))
                    << "write " << write << " was lost";
                break;
            }
            ASSERT_TRUE(Failed(run));
            ASSERT_THAT(run.output, HasSubstr("error: "));
            ASSERT_FALSE(Shows(run, "information", EIDS::MsgTransferEnded));
            // This check also keeps the loop sound: each attempt starts from the same state as the
            // one before, so the number of a write means the same write in every run.
            ASSERT_EQ(host.Dump(), before) << "write " << write;
        }
        // A loop that ends at once would pass all checks above without testing anything, for
        // example if the fault were never triggered. More than 10 here means that at least ten
        // writes have failed and been undone.
        EXPECT_GT(write, 10);
    }
    // Both rounds have stored their data in the end. The two departments are one for each place,
    // and the two results are the EARTH and PELV rows of the second round's report.
    EXPECT_EQ(host.Query("SELECT STATUS, F_STATUS_OF_STANDARD_TEST, F_STATUS, F_NAME, LAST_REPORT_ID, "
                         "(SELECT count(*) FROM TEST_RSLT), (SELECT count(*) FROM C_DEPARTMENT) FROM C_DEVICE "
                         "JOIN DEVICE_DUE_DATE USING (DEV_ID) JOIN C_DEPARTMENT d ON d.K_ID = K_DEPARTMENT_ID"),
              "4|4|4|Maintenance|1|2|2");
}

/// Records that are left out are named as the tester printed them, so that they can be looked up there.
TEST(RefusedRecords, AreNamedByTestNumberItemAndFileInEitherLanguage) {
    // The exports are spelled out here instead of being built by the helpers, as the test numbers
    // have to be chosen freely.
    const std::string head = "MODEL 6500-02\r\nSN 7\r\n\r\n";
    const std::string undated = "TEST NUMBER 58\r\nDATE never\r\nITEM D2\r\nVISUAL F\r\n\r\n";
    const std::string sound = "TEST NUMBER 59\r\nDATE 05-MAR-21\r\nITEM D3\r\nUSER Ann\r\nVISUAL P\r\n\r\n";
    const std::string nameless = "TEST NUMBER 3\r\nDATE never\r\nVISUAL F\r\n\r\n";
    for (const char* language : {"en_GB", "de"}) {
        // A fresh host for each language, since the ID file is spoiled at the end of the round and
        // the reports would be held already.
        StagedHost host(language);
        const std::string text = host.Text(static_cast<int>(EIDS::MsgRecordsNotWritten));
        const std::string undatedReason = " – " + host.Text(static_cast<int>(EIDS::ReasonNoTestDate));
        ProcessResult run = host.Import(head + undated + sound);
        // The record is the first of the file but is called 58, the number that the tester gave
        // it, with its item in brackets.
        EXPECT_THAT(run.output, HasSubstr("warning: " + text + "58 (D2)" + undatedReason + ".")) << run;
        EXPECT_EQ(host.Query("SELECT DEV_NO FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID)"), "D3");

        host.Write("in/a.flk", head + sound + undated);
        host.Write("in/b.flk", head + nameless);
        host.Set("Import from Divers ESCAP File", "1");
        run = host.Run({"--command", "201", "--folder", host.Native("in")});
        // With several files the list names the file before its records. The record in b.flk has
        // no item, so its number 3 stands without brackets.
        EXPECT_THAT(run.output, HasSubstr("warning: " + text + "a.flk: 58 (D2)" + undatedReason + "; b.flk: 3" +
                                          undatedReason + "."))
            << run;

        // A record that shows neither is counted in its own file, where the user can find it.
        host.Write("in/c.flk", head + sound + "VISUAL F\r\n\r\n");
        run = host.Run({"--command", "201", "--folder", host.Native("in")});
        // The record has neither number nor item, so its position is all that is left. It is 2,
        // counted within c.flk; counted over the whole folder it would be 5, after two records in
        // a.flk, one in b.flk and one in c.flk.
        const std::string second = language == std::string("de") ? "Datensatz 2 der" : "record 2 of the transfer";
        EXPECT_THAT(run.output, HasSubstr("b.flk: 3" + undatedReason + "; c.flk: 59 (D3) – " +
                                          host.Text(static_cast<int>(EIDS::ReasonParted)) + "; " + second))
            << run;

        // A translation that lost its placeholder cannot hide the list.
        TIniFile ids(host.Path("AddIns/TESMARO/Data/IDS/AddIn_TESMARO_" + std::string(language) + ".ids"));
        // Replaces the translated text of the warning by one that has no place for the list.
        ids.WriteString(u"IDS", u"200000032", u"No list here.");
        host.Set("Import from Divers ESCAP File", "0");
        run = host.Import(head + undated);
        // The same English sentence is expected for both languages: the built-in text steps in for
        // the spoiled one, and the list is told after all.
        EXPECT_THAT(run.output,
                    HasSubstr("warning: These records were not stored as test reports: 58 (D2)" + undatedReason + "."))
            << run;
    }
}

}  // namespace
}  // namespace test
