/*
 * Feeds small tester exports to the host and compares its database with tables of expected
 * results. ImportInTurn clears the database, writes each run's files to a folder and starts the
 * host on it, directly or through the import review. The stored verdicts, the devices and the
 * warning in the last run's output then show what was kept. Both tests walk their table once for
 * each road and expect the same result.
 */
#include <filesystem>

#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;
using testing::HasSubstr;

/// A record that names no item.
std::string Unnamed(const std::string& date, const std::string& tests, const std::string& site = "Acme") {
    // Unnamed("04-MAR-25", "VISUAL P") gives "DATE 04-MAR-25;SITE Acme;USER Ann;VISUAL P".
    return "DATE " + date + ";SITE " + site + ";USER Ann;" + tests;
}

struct ExportedFile {
    std::string name;
    std::string bytes;
};
/// The files of one import, read together from one folder.
using Folder = std::vector<ExportedFile>;

/// Each case starts from an empty host, and runs its imports in turn over both roads.
class Appliances : public ImportTest {
protected:
    Appliances() {
        host.Set("Import from Divers ESCAP File", "1");
        host.Set("Use task kinds", "0");
        host.Set("Display hint", "0");
    }

    /// The last import's output.
    ProcessResult ImportInTurn(const std::vector<Folder>& runs, bool grid) const {
        // The host object outlives a case, so its database goes before each one; a missing file is
        // no error here.
        std::filesystem::remove(host.Native("UserData/DB/host.db"));
        host.Set("Use Importinterface", grid ? "1" : "0");
        ProcessResult last;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string folder = "in" + std::to_string(i);
            // Folder names repeat from case to case: a b.flk left in in0 would be imported again
            // with the next case's files.
            std::filesystem::remove_all(host.Native(folder));
            for (const ExportedFile& file : runs[i]) {
                host.Write(folder + "/" + file.name, file.bytes);
            }
            Arguments arguments = {"--command", "201", "--folder", host.Native(folder)};
            if (grid) {
                arguments.insert(arguments.end(),
                                 {"--do", "fUmSetCheckImportForAllDev", "--do", "fM_DataImport", "--do", "fM_Close"});
            }
            last = host.Run(arguments);
            // Codes 0 and 1 both pass, as the caller judges the import by the database and the
            // warning. After a higher code the remaining runs still go on.
            EXPECT_LE(last.exitCode, 1) << last;
        }
        return last;
    }

    /// The warning of the records that were not written, or nothing.
    std::string RecordsNotWritten(const ProcessResult& run) const {
        const std::string start = "warning: " + host.Text(static_cast<int>(EIDS::MsgRecordsNotWritten));
        const std::size_t at = run.output.find(start);
        // Cuts the warning at the end of its line. Without a newline, the length exceeds the rest,
        // and substr stops at the end of the output.
        return at == std::string::npos ? "" : run.output.substr(at, run.output.find('\n', at) - at);
    }

    /// "device number|customer|status" of each device.
    std::string Devices() const {
        // The fixed order allows comparison with a literal string; the acronym decides between
        // equal numbers, as when InvNr 03-MAR-25-1 exists at both Acme and Other. The inner join
        // leaves out a device without a customer.
        return host.Query(
            "SELECT DEV_NO, F_ACRONYM, STATUS FROM C_DEVICE JOIN C_CUSTOMER USING (CUST_ID) ORDER BY DEV_NO, "
            "F_ACRONYM");
    }
};

// A record without an item gets a number made from its date and test number, such as InvNr
// 03-MAR-25-1, so two testers can arrive at the same one. In one folder at one customer, neither
// record is written and both are named in the warning. If the second comes in a later import, the
// first stays and only the second is refused. Another customer or day keeps them apart, and the
// same tester's repeated record adds no second report.
TEST_F(Appliances, AMadeNumberNeverJoinsTwoAppliances) {
    const struct {
        const char* what;
        std::vector<Folder> runs;
        // One line a report: a number and its verdict. In these cases VISUAL F gives verdict 3 and
        // device status 4, VISUAL P verdict 0 and status 3.
        std::string reports;
        std::string devices;
        std::vector<std::string> named;  ///< In the warning of the last import; none for no warning.
        /// What the review shows of the devices at its end, where it matters: a device is known only where it
        /// takes the row's report.
        std::string reviewed = {};
    } cases[] = {
        {"two testers with items",
         {{{"a.flk", ExportFile({Record("K-1", "03-MAR-25", "VISUAL F")}, kFirstTester)},
           {"b.flk", ExportFile({Record("K-2", "03-MAR-25", "VISUAL P")}, kSecondTester)}}},
         "K-1|3\nK-2|0",
         "K-1|Acme|4\nK-2|Acme|3",
         {}},
        {"two testers without items",
         {{{"a.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL F", "Ghost")}, kFirstTester)},
           {"b.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL P", "Ghost")}, kSecondTester)}}},
         "",
         "",
         {"a.flk: 1 (03-MAR-25", "b.flk: 1 (03-MAR-25"}},
        {"two testers without items, at two customers",
         {{{"a.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL F")}, kFirstTester)},
           {"b.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL P", "Other")}, kSecondTester)}}},
         "InvNr 03-MAR-25-1|3\nInvNr 03-MAR-25-1|0",
         "InvNr 03-MAR-25-1|Acme|4\nInvNr 03-MAR-25-1|Other|3",
         {}},
        {"two testers without items, on two days",
         {{{"a.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL F")}, kFirstTester)},
           {"b.flk", ExportFile({Unnamed("04-MAR-25", "VISUAL P")}, kSecondTester)}}},
         "InvNr 03-MAR-25-1|3\nInvNr 04-MAR-25-1|0",
         "InvNr 03-MAR-25-1|Acme|4\nInvNr 04-MAR-25-1|Acme|3",
         {}},
        {"the second tester imported later",
         {{{"a.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL F")}, kFirstTester)}},
          {{"b.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL P")}, kSecondTester)}}},
         "InvNr 03-MAR-25-1|3",
         "InvNr 03-MAR-25-1|Acme|4",
         {"1 (03-MAR-25"},
         "?|"},
        {"the same tester imported again",
         {{{"a.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL F")}, kFirstTester)}},
          {{"b.flk", ExportFile({Unnamed("03-MAR-25", "VISUAL F"), Unnamed("03-MAR-25", "VISUAL P")}, kFirstTester)}}},
         "InvNr 03-MAR-25-1|3\nInvNr 03-MAR-25-2|0",
         "InvNr 03-MAR-25-1|Acme|4\nInvNr 03-MAR-25-2|Acme|3",
         {},
         "X|InvNr 03-MAR-25-1\nX|InvNr 03-MAR-25-2"},
        // Without its test number, a record without item would share its number with every such record of its day.
        {"a test number and an item",
         {{{"a.flk", ExportFile({}, kFirstTester) + "TEST NUMBER\r\nDATE 03-MAR-25\r\nITEM K-1\r\nSITE Acme\r\n"
                                                    "USER Ann\r\nVISUAL F\r\n\r\n"}}},
         "K-1|3",
         "K-1|Acme|4",
         {}},
        {"neither test number nor item",
         {{{"a.flk", ExportFile({}, kFirstTester) + "TEST NUMBER\r\nDATE 03-MAR-25\r\nSITE Ghost\r\nUSER Ann\r\n"
                                                    "VISUAL F\r\n\r\n"}}},
         "",
         "",
         {host.Text(static_cast<int>(EIDS::MsgRecordOfTheRun)) + "1 "}},
    };
    for (const bool grid : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (grid ? ", through the review" : ""));
            const ProcessResult run = ImportInTurn(c.runs, grid);
            EXPECT_EQ(Verdicts(), c.reports);
            EXPECT_EQ(Devices(), c.devices);
            const std::string warning = RecordsNotWritten(run);
            // A warning must appear exactly when the case names records, so both a missing and a
            // surplus one fail.
            EXPECT_EQ(warning.empty(), c.named.empty()) << run;
            for (const std::string& name : c.named) {
                EXPECT_THAT(warning, HasSubstr(name));
            }
            // Ghost is the site only of records that must be refused, so a customer of that name
            // would be a leftover.
            EXPECT_THAT(host.Query("SELECT F_ACRONYM FROM C_CUSTOMER"), testing::Not(HasSubstr("Ghost")))
                << "nothing of a record that is not written";
            if (grid && !c.reviewed.empty()) {
                // ATTACH yields no rows, so only the SELECT is compared. "?|" is one row with no
                // device number.
                EXPECT_EQ(host.Query("ATTACH '" + host.Native("UserData/Temp/F6500.db") +
                                     "' AS review; SELECT DEV_EXIST_ICON, DEV_NO_APP FROM RecordTable"),
                          c.reviewed);
            }
        }
    }
}

// The longer names share their first 15 characters: KITCHEN-KETTLE-1 and KITCHEN-KETTLE-2 differ
// only in the 16th. Matched by a shortened name, the second record would land on the first one's
// device, and a line of the expected devices would be missing. The last case has one item, A-1, at
// two customers, and must give two devices.
TEST_F(Appliances, ANameIsNeverCutIntoAnothers) {
    const struct {
        const char* what;
        std::vector<std::string> records;
        std::string reports;
        std::string devices;
    } cases[] = {
        {"short items",
         {Record("KETTLE-1", "03-MAR-25", "VISUAL F"), Record("KETTLE-2", "04-MAR-25", "VISUAL P")},
         "KETTLE-1|3\nKETTLE-2|0",
         "KETTLE-1|Acme|4\nKETTLE-2|Acme|3"},
        {"items that differ past the cut",
         {Record("KITCHEN-KETTLE-1", "03-MAR-25", "VISUAL F"), Record("KITCHEN-KETTLE-2", "04-MAR-25", "VISUAL P")},
         "KITCHEN-KETTLE-1|3\nKITCHEN-KETTLE-2|0",
         "KITCHEN-KETTLE-1|Acme|4\nKITCHEN-KETTLE-2|Acme|3"},
        {"customers that differ past the cut",
         {"DATE 03-MAR-25;ITEM A-1;SITE Hartig Elektro Nord;USER Ann;VISUAL F",
          "DATE 04-MAR-25;ITEM A-1;SITE Hartig Elektro Sued;USER Ann;VISUAL P"},
         "A-1|3\nA-1|0",
         "A-1|Hartig Elektro Nord|4\nA-1|Hartig Elektro Sued|3"},
    };
    for (const bool grid : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (grid ? ", through the review" : ""));
            const ProcessResult run = ImportInTurn({{{"a.flk", ExportFile(c.records, kFirstTester)}}}, grid);
            // No record may be refused for resembling another.
            EXPECT_EQ(RecordsNotWritten(run), "");
            EXPECT_EQ(Verdicts(), c.reports);
            EXPECT_EQ(Devices(), c.devices);
        }
    }
}

}  // namespace
}  // namespace test
