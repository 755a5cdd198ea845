// Which of an appliance's tests counts, over several imports, files and testers, and what a second import does.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;
using testing::HasSubstr;

constexpr char kFirstTester[] = "MODEL 6500-02;SN 4711023";
constexpr char kSecondTester[] = "MODEL 6500-02;SN 4711587";

constexpr char kPassed[] = "VISUAL P;EARTH 0.08 OHM P;LIMIT 0.30 OHM";
constexpr char kFailed[] = "VISUAL P;EARTH 1.87 OHM F;LIMIT 0.30 OHM";

/// A test of the appliance A1 of Acme, by this number and on this day, with these lines.
struct Test {
    int number;
    std::string date;
    std::string lines;
    std::string person = "Ann";
};

/// An export file of one tester, whose records carry the numbers given, in the order given.
std::string Export(const std::vector<Test>& tests, const std::string& header = kFirstTester) {
    std::string bytes = ExportFile({}, header);
    for (const Test& test : tests) {
        std::string lines = "TEST NUMBER " + std::to_string(test.number) + ";DATE " + test.date +
                            ";ITEM A1;SITE Acme;USER " + test.person + ";" + test.lines;
        for (char& c : lines) {
            if (c == ';') {
                c = '\n';
            }
        }
        for (std::size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 2) {
            lines.insert(at, "\r");
        }
        bytes += lines + "\r\n\r\n";
    }
    return bytes;
}

/// A day as the tester prints it, this many years from today.
std::string YearsFromToday(int years) {
    static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // The 28th is in every month of every year.
    const int day = years == 0 ? today.tm_mday : std::min(today.tm_mday, 28);
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%s-%04d", day, kMonths[today.tm_mon], today.tm_year + 1900 + years);
    return text;
}

struct ExportedFile {
    std::string name;
    std::string bytes;
};
/// The files of one import, read together from one folder.
using Folder = std::vector<ExportedFile>;

/// Each case starts from an empty host, and runs its imports in turn over both roads.
class Reimport : public ImportTest {
protected:
    Reimport() {
        host.Set("Import from Divers ESCAP File", "1");
        host.Set("Use task kinds", "0");
        host.Set("Display hint", "0");
    }

    /// The last import's output. `before` takes what the devices were before it.
    ProcessResult ImportInTurn(const std::vector<Folder>& runs, bool grid, std::string& before) const {
        std::filesystem::remove(host.Native("UserData/DB/host.db"));
        host.Set("Use Importinterface", grid ? "1" : "0");
        ProcessResult last;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string folder = "in" + std::to_string(i);
            std::filesystem::remove_all(host.Native(folder));
            for (const ExportedFile& file : runs[i]) {
                host.Write(folder + "/" + file.name, file.bytes);
            }
            Arguments arguments = {"--command", "201", "--folder", host.Native(folder)};
            if (grid) {
                arguments.insert(arguments.end(),
                                 {"--do", "fUmSetCheckImportForAllDev", "--do", "fM_DataImport", "--do", "fM_Close"});
            }
            if (i + 1 == runs.size()) {
                before = DeviceRows();
            }
            last = host.Run(arguments);
        }
        return last;
    }

    /// Everything that the host holds of the devices, their references and due dates.
    std::string DeviceRows() const {
        return host.Exists("UserData/DB/host.db") ? host.Query("SELECT * FROM C_DEVICE") : "";
    }

    /// "device number|status" of each device.
    std::string Devices() const { return host.Query("SELECT DEV_NO, STATUS FROM C_DEVICE ORDER BY DEV_NO"); }

    /// The report that the device follows, with its day and result.
    std::string Latest() const {
        return host.Query(
            "SELECT date(TEST_DATE), FINAL_RSLT, date(F_LAST_STANDARD_TEST), F_STATUS_OF_STANDARD_TEST FROM C_DEVICE "
            "JOIN TEST_REPORT ON REPORT_ID = LAST_REPORT_ID");
    }

    /// The warning's line of this kind, or nothing.
    std::string Warning(const ProcessResult& run, EIDS id) const {
        const std::string start = "warning: " + host.Text(static_cast<int>(id));
        const std::size_t at = run.output.find(start);
        return at == std::string::npos ? "" : run.output.substr(at, run.output.find('\n', at) - at);
    }
};

TEST_F(Reimport, ARecordThatTheDatabaseHoldsIsNotStoredAgain) {
    const std::string both = Export({{5, "05-MAR-24", kPassed}, {6, "05-MAR-24", kFailed}});
    const struct {
        const char* what;
        std::vector<Folder> runs;
        std::string reports;
        std::string devices;
        const char* alreadyStored;  ///< The count that the last import tells, or none.
    } cases[] = {
        {"a record imported once", {{{"a.flk", both}}}, "A1|0\nA1|3", "A1|4", nullptr},
        {"the same file twice", {{{"a.flk", both}}, {{"a.flk", both}}}, "A1|0\nA1|3", "A1|4", "2"},
        {"an older export after a newer one",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed}})}}},
         "A1|0\nA1|3",
         "A1|4",
         "1"},
        {"the same day printed in full", {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-2024", kPassed}})}}},
         "A1|0\nA1|3",
         "A1|4",
         "1"},
        {"the tester's serial with a leading zero",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed}}, "MODEL 6500-02;SN 04711023")}}},
         "A1|0\nA1|3",
         "A1|4",
         "1"},
        {"another test person", {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed, "Bob"}})}}},
         "A1|0\nA1|3\nA1|0",
         "A1|4",
         nullptr},
        {"another measured value",
         {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", "VISUAL P;EARTH 0.09 OHM P;LIMIT 0.30 OHM"}})}}},
         "A1|0\nA1|3\nA1|0",
         "A1|4",
         nullptr},
        {"another tester", {{{"a.flk", both}}, {{"a.flk", Export({{5, "05-MAR-24", kPassed}}, kSecondTester)}}},
         "A1|0\nA1|3\nA1|0",
         "A1|4",
         nullptr},
        {"another day", {{{"a.flk", both}}, {{"a.flk", Export({{5, "06-MAR-24", kPassed}})}}},
         "A1|0\nA1|3\nA1|0",
         "A1|3",
         nullptr},
    };
    for (const bool grid : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (grid ? ", through the review" : ""));
            std::string before;
            const ProcessResult run = ImportInTurn(c.runs, grid, before);
            EXPECT_TRUE(Succeeded(run)) << "a second import that stores nothing new is no failure";
            EXPECT_EQ(Verdicts(), c.reports);
            EXPECT_EQ(Devices(), c.devices);
            EXPECT_EQ(Warning(run, EIDS::MsgRecordsNotWritten), "") << run;
            EXPECT_EQ(Shows(run, "information", EIDS::MsgReportsAlreadyStored, c.alreadyStored ? c.alreadyStored : ""),
                      c.alreadyStored != nullptr);
            if (c.alreadyStored && c.runs.size() > 1 && c.runs.back().front().bytes == both) {
                EXPECT_EQ(DeviceRows(), before) << "a second import changes no device";
            }
        }
    }
}

TEST_F(Reimport, TheTestersOrderDecidesAmongOneDaysTests) {
    const std::string failed7 = Export({{7, "05-MAR-24", kFailed}});
    const std::string passed8 = Export({{8, "05-MAR-24", kPassed}});
    const struct {
        const char* what;
        std::vector<Folder> runs;
        std::string devices;
        std::string latest;
        bool disputed = false;
    } cases[] = {
        {"a failure listed before an earlier pass",
         {{{"a.flk", Export({{6, "05-MAR-24", kFailed}, {5, "05-MAR-24", kPassed}})}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4"},
        {"a failure in a.flk and an earlier pass in b.flk",
         {{{"a.flk", Export({{6, "05-MAR-24", kFailed}})}, {"b.flk", Export({{5, "05-MAR-24", kPassed}})}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4"},
        {"failed as 7, passed as 8", {{{"a.flk", Export({{7, "05-MAR-24", kFailed}, {8, "05-MAR-24", kPassed}})}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"the retest in a.flk, the failure in b.flk", {{{"a.flk", passed8}, {"b.flk", failed7}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"the failure in a.flk, the retest in b.flk", {{{"a.flk", failed7}, {"b.flk", passed8}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"the failure imported again beside its retest",
         {{{"a.flk", failed7}}, {{"a.flk", Export({{7, "05-MAR-24", kFailed}, {8, "05-MAR-24", kPassed}})}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
        {"the retest imported first", {{{"a.flk", passed8}}, {{"a.flk", failed7}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4",
         true},
        {"a failure of one day, a pass of the next",
         {{{"a.flk", failed7}}, {{"a.flk", Export({{8, "06-MAR-24", kPassed}})}}},
         "A1|3",
         "2024-03-06|0|2024-03-06|3"},
        {"two testers that disagree",
         {{{"a.flk", Export({{8, "05-MAR-24", kFailed}})}, {"b.flk", Export({{3, "05-MAR-24", kPassed}}, kSecondTester)}}},
         "A1|4",
         "2024-03-05|3|2024-03-05|4",
         true},
        {"two testers that agree",
         {{{"a.flk", Export({{8, "05-MAR-24", kPassed}})}, {"b.flk", Export({{3, "05-MAR-24", kPassed}}, kSecondTester)}}},
         "A1|3",
         "2024-03-05|0|2024-03-05|3"},
    };
    for (const bool grid : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (grid ? ", through the review" : ""));
            std::string before;
            const ProcessResult run = ImportInTurn(c.runs, grid, before);
            EXPECT_TRUE(Succeeded(run));
            EXPECT_EQ(Devices(), c.devices);
            EXPECT_EQ(Latest(), c.latest);
            const std::string disputed = Warning(run, EIDS::MsgOrderUnknown);
            EXPECT_EQ(!disputed.empty(), c.disputed) << run;
            if (c.disputed) {
                EXPECT_THAT(disputed, HasSubstr("A1 ("));
            }
        }
    }
}

TEST_F(Reimport, ATestDatedAfterTodayDecidesNothing) {
    const std::string ahead = YearsFromToday(1);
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
    for (const bool grid : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (grid ? ", through the review" : ""));
            std::string before;
            const ProcessResult run = ImportInTurn(c.runs, grid, before);
            EXPECT_EQ(Verdicts(), c.reports);
            EXPECT_EQ(host.Query("SELECT DEV_NO, STATUS FROM C_DEVICE"), c.devices);
            // The reason holds a semicolon of its own, so the warning is not cut into its reasons here.
            const std::string warning = Warning(run, EIDS::MsgRecordsNotWritten);
            EXPECT_EQ(warning.empty(), !c.refused) << run;
            if (c.refused) {
                EXPECT_THAT(warning, HasSubstr(" (A1) \u2013 " + host.Text(static_cast<int>(EIDS::ReasonDatedAhead))));
            }
        }
    }
}

}  // namespace
}  // namespace test
