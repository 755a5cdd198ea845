// Which of an appliance's tests counts, over several imports, files and testers, and what a second import does.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>

#include "tests/support/SerialPorts.h"
#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;
using testing::HasSubstr;

// The semicolons stand for line ends, which Export() puts in. The set differs from kFailed in the
// earth reading and its mark alone: 0.08 lies under the limit of 0.30.
constexpr char kPassed[] = "VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM";
// One failed line among passed ones is enough: the expected tables give such a report the result 3
// and its device the status 4, where kPassed gives 0 and 3.
constexpr char kFailed[] = "VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM";

/// A test of an appliance of a customer, by this number and on this day, with these lines.
struct Tested {
    // Printed as the TEST NUMBER, which orders the tests of one tester within a day. Records of
    // one file may carry them in any order.
    int number;
    // Printed as given, so that a case can choose between "05-MAR-24" and "05-MAR-2024" for the
    // same day.
    std::string date;
    // The test lines, separated by semicolons, with none at the end: Export() adds the last line
    // end itself.
    std::string lines;
    std::string person = "Ann";
    std::string item = "A1";  ///< None where empty.
    std::string site = "Acme";
    std::string head = {};  ///< Further lines of the head, after the test person.
};

/// An export file of one tester, whose records carry the numbers given, in the order given.
std::string Export(const std::vector<Tested>& tests, const std::string& header = kFirstTester) {
    // Called without records, for the head of the file alone. The records are put together below,
    // since each needs a number of its own.
    std::string bytes = ExportFile({}, header);
    for (const Tested& test : tests) {
        // An empty item leaves out its whole line, not just the value, and so does an empty head.
        // The number and the date come first, the test lines last.
        std::string lines = "TEST NUMBER " + std::to_string(test.number) + ";DATE " + test.date + ";" +
                            (test.item.empty() ? "" : "ITEM " + test.item + ";") + "SITE " + test.site + ";USER " +
                            test.person + ";" + (test.head.empty() ? "" : test.head + ";") + test.lines;
        // No value may hold a semicolon of its own, as it would become a line end here.
        for (char& c : lines) {
            if (c == ';') {
                c = '\n';
            }
        }
        // The insertion moves the line feed to at + 1, so the search goes on at at + 2. A step of
        // one would find the same line feed again and never end.
        for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 2) {
            lines.insert(at, "\r");
        }
        // The first line end closes the last line, and the second leaves the empty line after the
        // record.
        bytes += lines + "\r\n\r\n";
    }
    return bytes;
}

/// A day as the tester prints it, this many years from today.
std::string YearsFromToday(int years) {
    static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The day is the local one. Should midnight pass before the import runs, "today" has become
    // yesterday and is still not ahead.
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // The 28th is in every month of every year.
    const int day = years == 0 ? today.tm_mday : std::min(today.tm_mday, 28);
    char text[16];
    // tm_mon counts from 0, as the table does, and tm_year from 1900: 125 with one year ahead
    // gives 125 + 1900 + 1 = 2026. On 31 March the result for the next year is "28-MAR-2026",
    // still well after today.
    std::snprintf(text, sizeof text, "%02d-%s-%04d", day, kMonths[today.tm_mon], today.tm_year + 1900 + years);
    return text;
}

/// The value of the line `label value` as older imports stored it: cut with its line at the 18th character.
std::string CutAsStored(const std::string& label, const std::string& value) {
    // The label and its blank count towards the 18 characters. "SITE Hartig Elektro GmbH" is cut
    // to "SITE Hartig Elektr", which leaves "Hartig Elektr", 13 characters; a label of five
    // letters leaves 12. A value that fits comes back whole. The label must be shorter than 18
    // characters, or the second substr throws.
    return (label + " " + value).substr(0, 18).substr(label.size() + 1);
}

// Files of one folder are told apart by name alone, and some cases swap the names to show that
// they do not decide which test counts.
struct ExportedFile {
    std::string name;
    std::string bytes;
};
/// The files of one import, read together from one folder.
using Folder = std::vector<ExportedFile>;

/// How the records reach the host: from files, from files through the review, or over the serial line.
enum class Road { File, Review, Line };
// Each test runs its whole table over these, so a new road needs its branch in ImportInTurn() and
// its name in TraceOf().
constexpr Road kRoads[] = {Road::File, Road::Review, Road::Line};

// Names the case and its road in a failure message, as the same case runs up to three times.
std::string TraceOf(const char* what, Road road) {
    // Indexed by the value of the enumerator, so the order must be that of Road. Files read
    // without the review add nothing to the name.
    static constexpr const char* kRoadNames[] = {"", ", through the review", ", over the line"};
    return what + std::string(kRoadNames[static_cast<int>(road)]);
}

/// Each case starts from an empty host, and runs its imports in turn over each road.
class Reimport : public ImportTest {
protected:
    // These settings hold for every import of a test. ImportInTurn() changes only the one that
    // chooses the review.
    Reimport() {
        host.Set("Import from Divers ESCAP File", "1");
        host.Set("Use task kinds", "0");
        host.Set("Display hint", "0");
    }

    /// The last import's output; none where the road cannot take the runs, as the line gives one file at a time.
    /// `before` takes what the devices were before it, and `between` runs after each import but the last.
    std::optional<ProcessResult> ImportInTurn(const std::vector<Folder>& runs, Road road, std::string& before,
                                              const std::string& between = {}) const {
        // One run with no file or several is enough to leave out the whole case on this road. The
        // callers then go on to the next case, so a case with two files in a folder is checked on
        // two roads, not three.
        if (road == Road::Line && std::ranges::any_of(runs, [](const Folder& run) { return run.size() != 1; })) {
            return std::nullopt;
        }
        // The cases of one test share a host, so the reports of the case before would otherwise
        // count in this one. A database that does not exist yet is no error here.
        std::filesystem::remove(host.Native("UserData/DB/host.db"));
        // Set for each call, both ways, since the road before may have left the other value.
        host.Set("Use Importinterface", road == Road::Review ? "1" : "0");
        ProcessResult last;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string folder = "in" + std::to_string(i);
            // An earlier case may have left files under the same folder name. A leftover b.flk
            // would be read together with this run's a.flk.
            std::filesystem::remove_all(host.Native(folder));
            for (const ExportedFile& file : runs[i]) {
                host.Write(folder + "/" + file.name, file.bytes);
            }
            // Taken after `between` has run, so it holds what the last import really meets. For a
            // case with a single import there is no database yet, and `before` is empty.
            if (i + 1 == runs.size()) {
                before = DeviceRows();
            }
            if (road == Road::Line) {
                // A new tester for each import, which ends with this block. The check at the top
                // makes sure that front() exists and is the only file of the run.
                const TesterSim tester({"--records", host.Native(folder + "/" + runs[i].front().name)});
                last = host.Run({"--port", tester.PortOption(), "--command", "200"});
            } else {
                // Both roads from files read the whole folder in one call, which lets the tests of
                // several files be weighed against each other.
                Arguments arguments = {"--command", "201", "--folder", host.Native(folder)};
                if (road == Road::Review) {
                    // The steps work in this order: they are handed over one after the other, and
                    // the closing one comes last. Without the review none is passed.
                    arguments.insert(arguments.end(), {"--do", "fUmSetCheckImportForAllDev", "--do", "fM_DataImport",
                                                       "--do", "fM_Close"});
                }
                last = host.Run(arguments);
            }
            // Left out after the last import, so that the callers see what that import itself
            // stored. The text may hold several statements, and what the query returns is not
            // used.
            if (i + 1 < runs.size() && !between.empty()) {
                host.Query(between);
            }
        }
        // The results of the earlier imports are dropped, so the messages that a case expects are
        // those of its last import.
        return last;
    }

    /// Everything that the host holds of the devices, their references and due dates.
    std::string DeviceRows() const {
        // Before the first import there is no database to ask. Whole rows are compared, so a
        // change in any column of a device shows, not just one of its status.
        return host.Exists("UserData/DB/host.db") ? host.Query("SELECT * FROM C_DEVICE") : "";
    }

    /// "device number|status" of each device.
    std::string Devices() const {
        // The status is 3 after a passed test and 4 after a failed one. The order by number keeps
        // the text the same whichever device was stored first.
        return host.Query("SELECT DEV_NO, STATUS FROM C_DEVICE WHERE DEV_ID > 0 ORDER BY DEV_NO");
    }

    /// The report that the device follows, with its day and result.
    std::string Latest() const {
        // "2024-03-05|3|2024-03-05|4" reads: report of that day, failed; day kept with the device,
        // and its status, failed. The two halves must tell of the same test. The cases that use
        // this hold one device, so the rows need no order.
        return host.Query(
            "SELECT date(TEST_DATE), FINAL_RSLT, date(F_LAST_STANDARD_TEST), F_STATUS_OF_STANDARD_TEST FROM C_DEVICE "
            "JOIN TEST_REPORT ON REPORT_ID = LAST_REPORT_ID");
    }

    /// The warning's line of this kind, or nothing.
    std::string Warning(const ProcessResult& run, EIDS id) const {
        // The text runs from the start of the warning to the end of its line. Where no line feed
        // follows, the length is larger than what is left, and substr stops at the end of the
        // output.
        const std::string start = "warning: " + host.Text(static_cast<int>(id));
        const std::size_t at = run.output.find(start);
        return at == std::string::npos ? "" : run.output.substr(at, run.output.find('\n', at) - at);
    }
};

// The table sets out what makes two records the same. The way the year is printed, a leading zero
// in the tester's serial and the name of the file do not matter; another person, reading, tester
// or day makes a further report. A record already held is counted in an information, not refused.
TEST_F(Reimport, ARecordThatTheDatabaseHoldsIsNotStoredAgain) {
    // The failure has the higher number, so it decides: two reports, "A1|0" and "A1|3", and the
    // device at 4.
    const std::string both = Export({{5, "05-MAR-24", kPassed}, {6, "05-MAR-24", kFailed}});
    const struct {
        const char* what;
        std::vector<Folder> runs;
        std::string reports;
        // Tells which report decides, beside how many there are. Number 5 by another person is
        // stored as a third report, but the failure with number 6 still comes after it, so the
        // device stays at 4; a retest with number 7 brings it to 3.
        std::string devices;
        const char* alreadyStored;  ///< The count that the last import tells, or none.
        bool writesAnew = false;    ///< The last import holds a record that the host lacks.
    } cases[] = {
        {"a record imported once", {{{"a.flk", both}}}, "A1|0\nA1|3", "A1|4", nullptr},
        {"the same file twice", {{{"a.flk", both}}, {{"a.flk", both}}}, "A1|0\nA1|3", "A1|4", "2"},
        {"an older export after a newer one",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed}})}}},
         "A1|0\nA1|3",
         "A1|4",
         "1"},
        {"the same day printed in full",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-2024", kPassed}})}}},
         "A1|0\nA1|3",
         "A1|4",
         "1"},
        {"the tester's serial with a leading zero",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed}}, "MODEL 6500-02;SN 04711023")}}},
         "A1|0\nA1|3",
         "A1|4",
         "1"},
        {"a folder again, its files named the other way round",
         {{{"a.flk", Export({{5, "05-MAR-24", kPassed}})}, {"b.flk", Export({{6, "05-MAR-24", kFailed}})}},
          {{"a.flk", Export({{6, "05-MAR-24", kFailed}})}, {"b.flk", Export({{5, "05-MAR-24", kPassed}})}}},
         "A1|0\nA1|3",
         "A1|4",
         "2"},
        {"a retest beside the records held already",
         {{{"a.flk", both}},
          {{"a.flk", Export({{5, "05-MAR-24", kPassed}, {6, "05-MAR-24", kFailed}, {7, "05-MAR-24", kPassed}})}}},
         "A1|0\nA1|3\nA1|0",
         "A1|3",
         "2",
         true},
        {"another test person",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed, "Bob"}})}}},
         "A1|0\nA1|3\nA1|0",
         "A1|4",
         nullptr},
        {"another measured value",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", "VISUAL P;EARTH 0.09 OHM P;LIMIT 0.30 OHM"}})}}},
         "A1|0\nA1|3\nA1|0",
         "A1|4",
         nullptr},
        {"another tester",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed}}, kSecondTester)}}},
         "A1|0\nA1|3\nA1|0",
         "A1|4",
         nullptr},
        {"another day",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "06-MAR-24", kPassed}})}}},
         "A1|0\nA1|3\nA1|0",
         "A1|3",
         nullptr},
    };
    for (const Road road : kRoads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(TraceOf(c.what, road));
            std::string before;
            const std::optional<ProcessResult> imported = ImportInTurn(c.runs, road, before);
            if (!imported) {
                // Only the case with two files in a folder ends here, on the serial line.
                continue;
            }
            const ProcessResult& run = *imported;
            EXPECT_TRUE(Succeeded(run)) << "a second import that stores nothing new is no failure";
            EXPECT_EQ(Verdicts(), c.reports);
            EXPECT_EQ(Devices(), c.devices);
            // A record that is already stored must not appear among those that could not be
            // written, as nothing is lost.
            EXPECT_EQ(Warning(run, EIDS::MsgRecordsNotWritten), "") << run;
            // No count expected means that the information must be missing. The null pointer is
            // turned into an empty text first, as a std::string cannot be made from it.
            EXPECT_EQ(Shows(run, "information", EIDS::MsgReportsAlreadyStored, c.alreadyStored ? c.alreadyStored : ""),
                      c.alreadyStored != nullptr);
            // The case of the retest is left out: two of its records are held already, but the
            // third is new and rightly moves the device from 4 to 3.
            if (c.alreadyStored && !c.writesAnew) {
                EXPECT_EQ(DeviceRows(), before) << "a second import changes no device";
            }
        }
    }
}

// Within a day the higher number of one tester decides, whatever the order of records, files or
// imports. Where the numbers cannot settle it, the failure counts and a warning names the device:
// a lower number imported later, equal numbers, a stored test without number, or two testers that
// disagree. Two testers that agree need no warning.
TEST_F(Reimport, TheTestersOrderDecidesAmongOneDaysTests) {
    // This and the next one are the same pair in several cases, once in one folder and once in two
    // imports, so that only the way they arrive differs.
    const std::string failed7 = Export({{7, "05-MAR-24", kFailed}});
    const std::string passed8 = Export({{8, "05-MAR-24", kPassed}});
    const struct {
        const char* what;
        std::vector<Folder> runs;
        std::string devices;
        std::string latest;
        // Set where a failure and a pass stand against each other and nothing tells which came
        // last. The device is then expected at 4 in each such case.
        bool disputed = false;
        std::string between = {};  ///< What the host is made to hold before the last import.
    } cases[] = {
        {"a failure listed before an earlier pass",
         {{{"a.flk", Export({{6, "05-MAR-24", kFailed}, {5, "05-MAR-24", kPassed}})}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4"},
        {"a failure in a.flk and an earlier pass in b.flk",
         {{{"a.flk", Export({{6, "05-MAR-24", kFailed}})}, {"b.flk", Export({{5, "05-MAR-24", kPassed}})}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4"},
        {"failed as 7, passed as 8",
         {{{"a.flk", Export({{7, "05-MAR-24", kFailed}, {8, "05-MAR-24", kPassed}})}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"the retest in a.flk, the failure in b.flk",
         {{{"a.flk", passed8}, {"b.flk", failed7}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"the failure in a.flk, the retest in b.flk",
         {{{"a.flk", failed7}, {"b.flk", passed8}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"the failure imported again beside its retest",
         {{{"a.flk", failed7}}, {{"a.flk", Export({{7, "05-MAR-24", kFailed}, {8, "05-MAR-24", kPassed}})}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"failed as 7, passed as 8, in two imports",
         {{{"a.flk", failed7}}, {{"a.flk", passed8}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        // A number lower than one that an earlier import stored may follow a clear of the tester's memory.
        {"a lower number imported after a higher one, as after a memory clear",
         {{{"a.flk", Export({{130, "05-MAR-24", kPassed}})}}, {{"a.flk", Export({{1, "05-MAR-24", kFailed}})}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4",
         true},
        {"a higher number imported after a lower one",
         {{{"a.flk", Export({{1, "05-MAR-24", kFailed}})}}, {{"a.flk", Export({{130, "05-MAR-24", kPassed}})}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"two tests of one number that disagree over two imports",
         {{{"a.flk", Export({{5, "05-MAR-24", kFailed}})}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed}})}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4",
         true},
        // The same reading as a stored test is another test where its number is another.
        {"a failure again after its retest, reading as the first",
         {{{"a.flk", Export({{7, "05-MAR-24", kFailed}, {8, "05-MAR-24", kPassed}})}},
          {{"a.flk", Export({{9, "05-MAR-24", kFailed}})}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4"},
        {"the retest stored by an older import, which kept no test number",
         {{{"a.flk", passed8}}, {{"a.flk", failed7}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4",
         true,
         "UPDATE TEST_REPORT SET F_USER_DEF_01 = NULL"},
        {"two testers that disagree over two imports",
         {{{"a.flk", Export({{3, "05-MAR-24", kPassed}}, kSecondTester)}}, {{"a.flk", failed7}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4",
         true},
        {"a failure of one day, a pass of the next",
         {{{"a.flk", failed7}}, {{"a.flk", Export({{8, "06-MAR-24", kPassed}})}}},
         "A1|3",
         "2024-03-06|0|2024-03-06|3"},
        {"two testers that disagree",
         {{{"a.flk", Export({{8, "05-MAR-24", kFailed}})},
           {"b.flk", Export({{3, "05-MAR-24", kPassed}}, kSecondTester)}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4",
         true},
        {"two testers that agree",
         {{{"a.flk", Export({{8, "05-MAR-24", kPassed}})},
           {"b.flk", Export({{3, "05-MAR-24", kPassed}}, kSecondTester)}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
    };
    for (const Road road : kRoads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(TraceOf(c.what, road));
            std::string before;
            // `between` is empty for all cases but one, which clears the column that holds the
            // number of the stored test. The failure with number 7 then has nothing to be compared
            // with, and counts.
            const std::optional<ProcessResult> imported = ImportInTurn(c.runs, road, before, c.between);
            if (!imported) {
                continue;
            }
            const ProcessResult& run = *imported;
            EXPECT_TRUE(Succeeded(run));
            EXPECT_EQ(Devices(), c.devices);
            // Checked beside the status, since a device could show the right status and still
            // follow the wrong report.
            EXPECT_EQ(Latest(), c.latest);
            const std::string disputed = Warning(run, EIDS::MsgOrderUnknown);
            // Checked both ways: a warning where the numbers do settle the order is a failure too.
            EXPECT_EQ(!disputed.empty(), c.disputed) << run;
            if (c.disputed) {
                EXPECT_THAT(disputed, HasSubstr("A1 ("));
            }
        }
    }
}

// A record dated ahead is refused and named in the warning. It leaves neither a report nor a
// device, and a failure stored before or read beside it keeps its device at 4.
TEST_F(Reimport, ATestDatedAfterTodayDecidesNothing) {
    // Reckoned from the clock, as a fixed date would one day no longer lie ahead.
    const std::string ahead = YearsFromToday(1);
    // The limit case: a test of the same day must still be accepted.
    const std::string today = YearsFromToday(0);
    const struct {
        const char* what;
        std::vector<Folder> runs;
        std::string reports;
        std::string devices;
        bool refused;
    } cases[] = {
        {"a pass dated today", {{{"a.flk", Export({{5, today, kPassed}})}}}, "A1|0", "A1|3", false},
        {"a pass dated a year ahead", {{{"a.flk", Export({{5, ahead, kPassed}})}}}, "", "", true},
        {"a pass dated ahead after a failure",
         {{{"a.flk", Export({{5, "05-MAR-24", kFailed}})}}, {{"a.flk", Export({{6, ahead, kPassed}})}}},
         "A1|3",
         "A1|4",
         true},
        {"a pass dated ahead beside a failure",
         {{{"a.flk", Export({{5, "05-MAR-24", kFailed}, {6, ahead, kPassed}})}}},
         "A1|3",
         "A1|4",
         true},
    };
    for (const Road road : kRoads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(TraceOf(c.what, road));
            std::string before;
            const std::optional<ProcessResult> imported = ImportInTurn(c.runs, road, before);
            if (!imported) {
                continue;
            }
            const ProcessResult& run = *imported;
            EXPECT_EQ(Verdicts(), c.reports);
            // Asked without the filter of Devices(), so that a row of any id would show. For a
            // refused record alone the table must be empty.
            EXPECT_EQ(host.Query("SELECT DEV_NO, STATUS FROM C_DEVICE"), c.devices);
            // The reason holds a semicolon of its own, so the warning is not cut into its reasons here.
            const std::string warning = Warning(run, EIDS::MsgRecordsNotWritten);
            EXPECT_EQ(warning.empty(), !c.refused) << run;
            if (c.refused) {
                // Looks for the item in brackets, the dash and the reason in one piece, which ties
                // the reason to this record.
                EXPECT_THAT(warning, HasSubstr(" (A1) \u2013 " + host.Text(static_cast<int>(EIDS::ReasonDatedAhead))));
            }
        }
    }
}

// A record without item gets a device number from its date and test number, such as "InvNr
// 05-MAR-24-1". Two appliances can arrive at the same one, so a record that differs from the
// stored one is refused instead of being added to a foreign device. The same record again is
// merely counted as stored.
TEST_F(Reimport, AMadeUpNumberNamesOneRecord) {
    // Record 1 of a day without item, of two appliances: one tested before the tester's memory was cleared.
    const Tested first{1, "05-MAR-24", kPassed, "Ann", ""};
    // Has the number and date of `first`, and so its device number, but another person and another
    // result.
    const Tested other{1, "05-MAR-24", "VISUAL F", "Bob", ""};
    // Number 2 of the same day, which gets a device number of its own and must be stored even
    // beside a refused record.
    const Tested second{2, "05-MAR-24", kFailed, "Ann", ""};
    const struct {
        const char* what;
        std::vector<Folder> runs;
        std::string reports;
        std::string devices;
        std::string refused;  ///< The records that the last import names as not its number's own.
        const char* alreadyStored = nullptr;
        /// One file holds no two records of one number and day: they are copies of one record, which differ.
        EIDS reason = EIDS::ReasonMadeDeviceNoShared;
    } cases[] = {
        {"a record without item", {{{"a.flk", Export({first})}}}, "InvNr 05-MAR-24-1|0", "InvNr 05-MAR-24-1|3", ""},
        {"records 1 and 2 of a day",
         {{{"a.flk", Export({first, second})}}},
         "InvNr 05-MAR-24-1|0\nInvNr 05-MAR-24-2|3",
         "InvNr 05-MAR-24-1|3\nInvNr 05-MAR-24-2|4",
         ""},
        {"the same record imported again",
         {{{"a.flk", Export({first})}}, {{"a.flk", Export({first})}}},
         "InvNr 05-MAR-24-1|0",
         "InvNr 05-MAR-24-1|3",
         "",
         "1"},
        {"the same record again, beside a new one",
         {{{"a.flk", Export({first})}}, {{"a.flk", Export({first, second})}}},
         "InvNr 05-MAR-24-1|0\nInvNr 05-MAR-24-2|3",
         "InvNr 05-MAR-24-1|3\nInvNr 05-MAR-24-2|4",
         "",
         "1"},
        {"two records 1 of a day in one file",
         {{{"a.flk", Export({first, other})}}},
         "",
         "",
         "1",
         nullptr,
         EIDS::ReasonCopiesDiffer},
        {"two appliances' record 1 over two imports",
         {{{"a.flk", Export({first})}}, {{"a.flk", Export({other})}}},
         "InvNr 05-MAR-24-1|0",
         "InvNr 05-MAR-24-1|3",
         "1 (05-MAR-24)"},
        {"another appliance's record 1 beside the one stored",
         {{{"a.flk", Export({first})}}, {{"a.flk", Export({other, second})}}},
         "InvNr 05-MAR-24-1|0\nInvNr 05-MAR-24-2|3",
         "InvNr 05-MAR-24-1|3\nInvNr 05-MAR-24-2|4",
         "1 (05-MAR-24)"},
    };
    for (const Road road : kRoads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(TraceOf(c.what, road));
            std::string before;
            const std::optional<ProcessResult> imported = ImportInTurn(c.runs, road, before);
            if (!imported) {
                continue;
            }
            const ProcessResult& run = *imported;
            EXPECT_EQ(Verdicts(), c.reports);
            EXPECT_EQ(Devices(), c.devices);
            // The refused names are joined in the sorted order of the map, not in that of the
            // file.
            std::string refused;
            for (const auto& [name, reason] : RefusalReasons(run)) {
                // Two differing records in one file have another reason than a clash with a stored
                // one, so each case states its own.
                EXPECT_EQ(reason, host.Text(static_cast<int>(c.reason))) << name;
                refused += (refused.empty() ? "" : ", ") + name;
            }
            // Without an item the record is named by its number and date, "1 (05-MAR-24)". For
            // differing copies the number stands alone.
            EXPECT_EQ(refused, c.refused) << run;
            EXPECT_EQ(Shows(run, "information", EIDS::MsgReportsAlreadyStored, c.alreadyStored ? c.alreadyStored : ""),
                      c.alreadyStored != nullptr);
        }
    }
}

// Older imports cut the names, newer ones read them whole. A whole customer, location or
// department must find its short row and add no second one. If two customers of an import fit the
// same short name, the records of both are refused. An item gets no such match: a second device is
// stored, with a warning.
TEST_F(Reimport, NamesReadWholeMeetNamesStoredShort) {
    host.Set("Save department as location", "0");
    const std::string customer = "Hartig Elektro GmbH";
    const std::string shortCustomer = CutAsStored("SITE", customer);
    // Kept with its label, as it goes into the head of the record as a line. The short form below
    // is made from the bare name and gives "Werkstatt Ha"; the department becomes "Instandhaltu".
    const std::string location = "SITE1 Werkstatt Halle Nord";
    const std::string shortLocation = CutAsStored("SITE1", "Werkstatt Halle Nord");
    const std::string department = "DEPT1 Instandhaltung Werk 2";
    const std::string shortDepartment = CutAsStored("DEPT1", "Instandhaltung Werk 2");
    const std::string item = "KITCHEN-KETTLE-1";
    const std::string shortItem = CutAsStored("ITEM", item);
    const Tested stored{5, "05-MAR-24", kPassed, "Ann", item, customer, location + ";" + department};
    // Differs from `stored` in number, day and result, so a device that moves from 3 to 4 shows
    // that the retest has reached it.
    const Tested retest{6, "06-MAR-24", kFailed, "Ann", item, customer, location + ";" + department};
    /// What an older import would have stored of the first import's names.
    const auto storedShort = [](const std::string& table, const std::string& column, const std::string& name) {
        // Shortens only names that begin with the short one and are longer; other rows stay as
        // they are. The closing semicolon lets the three updates be joined into one text.
        return "UPDATE " + table + " SET " + column + " = '" + name + "' WHERE " + column + " <> '" + name +
               "' AND instr(" + column + ", '" + name + "') = 1;";
    };
    const std::string shortSites = storedShort("C_CUSTOMER", "F_ACRONYM", shortCustomer) +
                                   storedShort("C_LOCATION", "LOCATION_NAME", shortLocation) +
                                   storedShort("C_DEPARTMENT", "F_NAME", shortDepartment);
    // "111" is three counts side by side: one customer, one location, one department. The short
    // names stay in the rows even after the retest came with the whole ones.
    const std::string oneDevice = "111|" + shortCustomer + "|" + shortLocation + "|" + shortDepartment;
    const std::string wholeNames = "111|" + customer + "|Werkstatt Halle Nord|Instandhaltung Werk 2";
    Tested otherCustomer = retest;
    otherCustomer.number = 7;
    otherCustomer.item = "B1";
    // Cut at the same place, this gives "Hartig Elektr" too, so the stored short name could belong
    // to either customer.
    otherCustomer.site = "Hartig Elektrik AG";
    const struct {
        const char* what;
        std::string between;
        // The records of the second import. The first import is the same in every case and holds
        // `stored` alone.
        std::vector<Tested> last;
        std::string devices;  ///< "device number|status" of each.
        /// How many customers, locations and departments the host holds, and those of the devices.
        std::string sites;
        // With two customers to choose from, neither record is written, and the device keeps the 3
        // of the first import.
        std::string refused;
        // Whether the warning of an item stored short is expected. The texts of the table below
        // use the outer `shortItem`, which is "KITCHEN-KETTL".
        bool shortItem = false;
    } cases[] = {
        {"names stored whole", "", {retest}, item + "|4", wholeNames, ""},
        {"names stored short", shortSites, {retest}, item + "|4", oneDevice, ""},
        {"a customer of the same short name beside",
         shortSites,
         {retest, otherCustomer},
         item + "|3",
         oneDevice,
         "6 (" + item + "), 7 (B1)"},
        {"an item stored short",
         "UPDATE C_DEVICE SET DEV_NO = '" + shortItem + "'",
         {retest},
         shortItem + "|3\n" + item + "|4",
         wholeNames,
         "",
         true},
    };
    for (const Road road : kRoads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(TraceOf(c.what, road));
            std::string before;
            const std::optional<ProcessResult> imported =
                ImportInTurn({{{"a.flk", Export({stored})}}, {{"a.flk", Export(c.last)}}}, road, before, c.between);
            if (!imported) {
                continue;
            }
            const ProcessResult& run = *imported;
            EXPECT_EQ(Devices(), c.devices);
            // The counts would show a second row for the same place even if no device used it. The
            // names come from the devices, each listed once, so two devices of one customer still
            // give one name. The left joins keep a device that has no location or department.
            EXPECT_EQ(
                host.Query(
                    "SELECT (SELECT count(*) FROM C_CUSTOMER WHERE CUST_ID > 0) || (SELECT count(*) FROM C_LOCATION "
                    "WHERE LOCATION_ID > 0) || (SELECT count(*) FROM C_DEPARTMENT WHERE K_ID > 0), "
                    "group_concat(DISTINCT F_ACRONYM), "
                    "group_concat(DISTINCT LOCATION_NAME), group_concat(DISTINCT F_NAME) FROM C_DEVICE "
                    "JOIN C_CUSTOMER USING (CUST_ID) LEFT JOIN C_LOCATION USING (LOCATION_ID) LEFT JOIN "
                    "C_DEPARTMENT ON K_ID = K_DEPARTMENT_ID WHERE DEV_ID > 0"),
                c.sites);
            std::string refused;
            for (const auto& [name, reason] : RefusalReasons(run)) {
                EXPECT_THAT(reason, HasSubstr("\"" + shortCustomer + "\"")) << name;
                // The whole names stand in alphabetical order, "Elektrik" before "Elektro",
                // although the records come the other way round.
                EXPECT_THAT(reason, HasSubstr("\"Hartig Elektrik AG\", \"" + customer + "\"")) << name;
                refused += (refused.empty() ? "" : ", ") + name;
            }
            EXPECT_EQ(refused, c.refused) << run;
            const std::string besideShort = Warning(run, EIDS::MsgItemStoredShort);
            EXPECT_EQ(!besideShort.empty(), c.shortItem) << run;
            if (c.shortItem) {
                // The whole item comes first, then the stored one, so that the reader can find
                // both devices.
                EXPECT_THAT(besideShort, HasSubstr("\"" + item + "\" / \"" + shortItem + "\""));
            }
        }
    }
}

}  // namespace
}  // namespace test
