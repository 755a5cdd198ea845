// A run of records judged as a whole, over the line and from files: copies of one record, restarts, and what follows
// an end mark.

#include "addin/base/F6500_messages.h"
#include "addin/shell/F6500_addin.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

/// ';' stands for CR LF.
std::string Bytes(std::string lines) {
    for (std::size_t at = lines.find(';'); at != lines.npos; at = lines.find(';', at + 2)) {
        lines.replace(at, 1, "\r\n");
    }
    return lines;
}

const std::string kStart = "ZUZAV TEST RECORDS;MODEL 6500-02;SN 4711023;;";
const std::string kFirst = "TEST NUMBER 1;DATE 03-MAR-25;ITEM A;SITE Acme;USER Ann;VISUAL P;;";
/// Record 2 as a tester that restarts after its first test sends it, and as it is.
const std::string kCut = "TEST NUMBER 2;DATE 03-MAR-25;ITEM B;SITE Acme;USER Ann;VISUAL P;;";
const std::string kFailed =
    "TEST NUMBER 2;DATE 03-MAR-25;ITEM B;SITE Acme;USER Ann;VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM;;";
const std::string kPassed =
    "TEST NUMBER 2;DATE 03-MAR-25;ITEM B;SITE Acme;USER Ann;VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM;;";
const std::string kThird = "TEST NUMBER 3;DATE 03-MAR-25;ITEM C;SITE Acme;USER Ann;VISUAL F;;";
const std::string kEnd = "END OF DATA;";

/// One import into a new database.
class CleanRun {
public:
    /// With `folder`, a file import takes all files of a folder.
    explicit CleanRun(bool folder = false) {
        linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
        linked.Write("UserData/Ini/AddIn_TESMARO.ini",
                     "[COMMUNICATION]\r\nUsed port=0\r\n[SPECIFIC]\r\nPause=0\r\nUse task kinds=0\r\n"
                     "Import from Divers ESCAP File=" +
                         std::string(folder ? "1" : "0") + "\r\n");
    }

    /// The reports as "item|P or F|tester", the devices as "item|P or F", and the records that the warning names.
    std::string Import(ECommand command) {
        user.messages.clear();
        addIn.OnCommand(command);
        linked.host.EndCommand();
        const UnicodeString text = Text(EIDS::MsgRecordsNotWritten);
        const UnicodeString head = text.SubString(1, text.Pos(u"%1") - 1);
        std::string named;
        for (const platform::Message& message : user.messages) {
            if (message.text.view().starts_with(head.view())) {
                const UnicodeString list = message.text.SubString(head.Length() + 1);
                named = ToUtf8(list.SubString(1, list.Pos(u". ") - 1));
            }
        }
        return linked.Query(
                   "SELECT group_concat(ifnull(DEV_NO, '') || '|' || CASE FINAL_RSLT WHEN 0 THEN 'P' WHEN 3 THEN 'F' "
                   "ELSE FINAL_RSLT END || '|' || ifnull(F_TE_SERIAL_NO_1, ''), ' ') FROM "
                   "(SELECT * FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) ORDER BY REPORT_ID)") +
               "; " +
               linked.Query(
                   "SELECT group_concat(ifnull(DEV_NO, '') || '|' || CASE STATUS WHEN 3 THEN 'P' WHEN 4 THEN 'F' ELSE "
                   "ifnull(STATUS, '') END, ' ') FROM (SELECT * FROM C_DEVICE WHERE "
                   "DEV_ID > 0 ORDER BY DEV_NO)") +
               "; " + named;
    }

    std::string FromTester(const std::string& bytes) {
        linked.Write("tester.flk", bytes);
        const test::TesterSim tester({"--as-is", "--records", linked.Native("tester.flk")});
        return Import(kCmdImportFromTester);
    }

    std::string FromFile(const std::string& bytes) {
        user.file = linked.Write("export.flk", bytes);
        return Import(kCmdImportFromFile);
    }

    std::string FromFolder(const std::vector<std::string>& files) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            linked.Write("in/" + std::string(1, static_cast<char>('a' + i)) + ".flk", files[i]);
        }
        user.folder = platform::FromNativePath(linked.Native("in"));
        return Import(kCmdImportFromFile);
    }

private:
    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
    test::ScriptedUser user;
};

/// Each case over the line and from a file, each in a new database.
TEST(RunOfRecords, CopiesRestartsAndWhatFollowsTheEndGiveOneRecordEachOnBothRoads) {
    const struct {
        std::string bytes;
        const char* outcome;
    } cases[] = {
        // The sound twins.
        {kStart + kFirst + kFailed + kEnd, "A|P|4711023 B|F|4711023; A|P B|F; "},
        {kStart + kFirst + kPassed + kThird + kEnd, "A|P|4711023 B|P|4711023 C|F|4711023; A|P B|P C|F; "},
        // A tester that restarts after the first test of record 2 sends it again, whole.
        {kStart + kCut + kStart + kFailed + kEnd, "B|F|4711023; B|F; "},
        {kStart + kFirst + kCut + kStart + kFirst + kFailed + kThird + kEnd,
         "A|P|4711023 B|F|4711023 C|F|4711023; A|P B|F C|F; "},
        {kStart + kPassed + kStart + kCut + kEnd, "B|P|4711023; B|P; "},
        // A restart between a measurement and its limit, or before the record's tester, which its copy then lacks.
        {kStart + kFirst + kCut.substr(0, kCut.size() - 1) + "EARTH 0.08 OHM P;;" + kStart + kFirst + kPassed + kEnd,
         "A|P|4711023 B|P|4711023; A|P B|P; "},
        {kStart + kFirst + kCut.substr(0, kCut.size() - 1) + "EARTH 1.87 OHM F;;" + kStart + kFirst + kFailed + kEnd,
         "A|P|4711023 B|F|4711023; A|P B|F; "},
        {kStart + "TEST NUMBER 2;DATE 03-MAR-25;;" + kStart + kPassed + kEnd, "B|P|4711023; B|P; "},
        {kStart + "TEST NUMBER 2;DATE 03-MAR-25;ITEM B;;" + kStart + kFailed + kEnd, "B|F|4711023; B|F; "},
        // A failed record followed by a copy of itself cut off after its first test.
        {kStart + kFailed + kCut + kEnd, "B|F|4711023; B|F; "},
        // A tester that sends its memory twice, or restarts right after the end.
        {kStart + kFirst + kFailed + kEnd + kStart + kFirst + kFailed + kEnd, "A|P|4711023 B|F|4711023; A|P B|F; "},
        {kStart + kFirst + kEnd + kStart + kThird + kEnd, "A|P|4711023 C|F|4711023; A|P C|F; "},
        {kStart + kFirst + kEnd + "ZUZAV TEST RECORDS;MODEL 6500-02;SN 4711023;;" + kFirst + kThird + kEnd,
         "A|P|4711023 C|F|4711023; A|P C|F; "},
        // A stray end mark between two records, and what may follow the end without beginning anything.
        {kStart + kFirst + kEnd + kFailed + kEnd, "A|P|4711023 B|F|4711023; A|P B|F; "},
        {kStart + kFirst + kEnd + ";" + kFailed + kEnd, "A|P|4711023 B|F|4711023; A|P B|F; "},
        {kStart + kFirst + kFailed + ";" + kEnd, "A|P|4711023 B|F|4711023; A|P B|F; "},
        {kStart + kFirst + ";;" + kPassed + kThird + ";;" + kEnd, "A|P|4711023 B|P|4711023 C|F|4711023; A|P B|P C|F; "},
        {kStart + kFirst + kEnd + Bytes(" ;\x1A;") + std::string(1, '\0') + "\x1A", "A|P|4711023; A|P; "},
        // Copies that differ otherwise: nothing of the record is written, and it is named once.
        {kStart + kPassed + kStart + kFailed + kEnd, "; ; 2 (B) – its copies differ"},
        {kStart + kFirst + kFailed + kEnd + kStart + kFirst + kPassed + kEnd,
         "A|P|4711023; A|P; 2 (B) – its copies differ"},
        // One transfer over the line, and one file, is one tester's, whatever a later start block says.
        {kStart + kFirst + "MODEL 6500-02;SN 4711587;;" +
             "TEST NUMBER 1;DATE 03-MAR-25;ITEM D;SITE Acme;USER Ann;VISUAL F;;" + kEnd,
         "A|P|4711023 D|F|4711023; A|P D|F; "},
        {"ZUZAV TEST RECORDS SNAPSHOT 2;MODEL 6500-02;SN 4711023;;" + kFirst + kEnd, "A|P|4711023; A|P; "},
    };
    for (const auto& [bytes, outcome] : cases) {
        SCOPED_TRACE(testing::PrintToString(Bytes(bytes)));
        for (const bool line : {true, false}) {
            CleanRun run;
            EXPECT_EQ(line ? run.FromTester(Bytes(bytes)) : run.FromFile(Bytes(bytes)), outcome)
                << (line ? "over the line" : "from a file");
        }
    }
}

/// The files of a folder make one run, in which each tester's records are held against each other.
TEST(RunOfRecords, TheFilesOfAFolderAreOneRun) {
    const std::string other = "ZUZAV TEST RECORDS;MODEL 6500-02;SN 4711587;;";
    const struct {
        std::vector<std::string> files;
        const char* outcome;
    } cases[] = {
        {{kStart + kFirst + kEnd, kStart + kFailed + kEnd}, "A|P|4711023 B|F|4711023; A|P B|F; "},
        // Two exports of one memory, the first cut short by a restart.
        {{kStart + kFirst + kCut + kEnd, kStart + kFirst + kFailed + kEnd}, "A|P|4711023 B|F|4711023; A|P B|F; "},
        {{kStart + kFirst + kPassed + kEnd, kStart + kFailed + kEnd},
         "A|P|4711023; A|P; a.flk: 2 (B) – its copies differ"},
        // Record 2 of two testers.
        {{kStart + kPassed + kEnd, other + "TEST NUMBER 2;DATE 03-MAR-25;ITEM E;SITE Acme;USER Ann;VISUAL F;;" + kEnd},
         "B|P|4711023 E|F|4711587; B|P E|F; "},
    };
    for (const auto& [files, outcome] : cases) {
        SCOPED_TRACE(testing::PrintToString(files));
        CleanRun run(/*folder=*/true);
        std::vector<std::string> bytes;
        for (const std::string& file : files) {
            bytes.push_back(Bytes(file));
        }
        EXPECT_EQ(run.FromFolder(bytes), outcome);
    }
}

}  // namespace
}  // namespace F6500
