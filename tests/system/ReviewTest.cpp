/*
 * Drives the host's import through its review grid with scripted steps, then checks what the host
 * said, which reports it stored and what the grid's table holds. ExportFile and Record build the
 * tester's file, Work runs one import with the steps and closes the grid, and Rows, Reports,
 * Verdicts and host.Query read the result. The host's database outlives a run, so a report from an
 * earlier run in the same test is still there unless the test deletes it. The grid's table starts
 * anew with each run, so Rows shows what the last one left. Where a test walks through a table of
 * cases, their order can therefore matter.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include <sqlite3.h>

#include "tests/support/FileSizeLimit.h"
#include "tests/system/Reviews.h"

namespace test {
namespace {

using F6500::EIDS;
using testing::HasSubstr;
using testing::Not;

// Each constant is a whole list of steps, so that it can stand beside Mark, Pick and Filter in the
// actions for Work. Calls that go to host.Import directly take its one step with [0].
const Arguments kMarkAll = {"fUmSetCheckImportForAllDev"};
const Arguments kImport = {"fM_DataImport"};
const Arguments kNoFilters = {"fDeleteallFilter"};
const Arguments kPreview = {"fM_DataPerviewAfterImport"};

/// Rows count from 1.
Arguments Mark(int row) {
    // The step toggles the mark, so a second Mark of the same row takes it back. Rows count from 1
    // here but POS counts from 0: with no record left out, Mark(3) sends "DBGrid=3,DOIMPORT" and
    // reaches the row with POS 2.
    return {"DBGrid=" + std::to_string(row) + ",DOIMPORT"};
}

// The cell is "row,column". Pick("3,CUST_APP", "C1") becomes "DBGrid=3,CUST_APP", "DBGrid",
// "cxLookupComboBox=C1", in this order, because the entry goes to the cell chosen before it. That
// cell stays the current one, so a following fDeleteCelle takes the same choice back.
Arguments Pick(const std::string& cell, const std::string& entry) {
    return {"DBGrid=" + cell, "DBGrid", "cxLookupComboBox=" + entry};
}

// Expects the filter dialog to be open and leaves it open. The name is "Mine" each time, which the
// test of duplicate filters relies on. The fields are filled before fB_CreateFilter, which reads
// them.
Arguments NewFilter(const std::string& column, const std::string& sign, const std::string& text) {
    return {"fE_FilterName=Mine", "fCB_ColList=" + column, "fCB_Sign=" + sign, "fEditParam=" + text, "fB_CreateFilter"};
}

// NewFilter with the dialog opened before it and closed after it, so that the next steps reach the
// grid again.
Arguments Filter(const std::string& column, const std::string& sign, const std::string& text) {
    Arguments steps = NewFilter(column, sign, text);
    steps.insert(steps.begin(), "fFilter");
    steps.push_back("fB_Close");
    return steps;
}

class Review : public ReviewTest {
protected:
    /// Opens the grid, takes the steps, and closes it.
    ProcessResult Work(const std::vector<Arguments>& actions, const std::string& file = ThreeRecords(),
                       Arguments arguments = {}, int command = 201) const {
        // The arguments come by value and are extended here, so options given by the caller stand
        // ahead of the steps. Work({Mark(2), kImport}) ends in "--do DBGrid=2,DOIMPORT --do
        // fM_DataImport --do fM_Close".
        for (const Arguments& steps : actions) {
            for (const std::string& step : steps) {
                arguments.insert(arguments.end(), {"--do", step});
            }
        }
        arguments.insert(arguments.end(), {"--do", "fM_Close"});
        const ProcessResult run = host.Import(file, arguments, command);
        // A step that reached no dialog would do nothing, and a test that expects no change would
        // then pass for the wrong reason.
        EXPECT_THAT(run.output, Not(HasSubstr("no dialog took")));
        // Both 0 and 1 pass, since many tests provoke warnings and refusals on purpose. A test
        // that needs a run without failures asks for Succeeded as well.
        EXPECT_LE(run.exitCode, 1) << run;
        return run;
    }
};

TEST_F(Review, OpensWithWhatTesterAndHostKnow) {
    // The last record is appended by hand, because it must break off after its first test without
    // the end that a whole record has. The second has a date that cannot be read.
    const ProcessResult run = Work({}, ExportFile({
                                           Record("D1", "05-MAR-21", "VISUAL P"),
                                           Record("D2", "never", "VISUAL F"),
                                           "DATE 06-MAR-21;ITEM D1;SITE Other;USER E2;VISUAL P;EARTH 9 R F",
                                           Record("D4", "07-MAR-21", "RCD 30 mA 180 DEG;RCD 24 ms P;LIMIT 300 ms"),
                                       }) + "TEST NUMBER 5\r\nDATE 08-MAR-21\r\nITEM Cut\r\nVISUAL P\r\n");
    EXPECT_TRUE(Shows(run, "warning", EIDS::ReviewRecordsWithoutDate, "2 (D2)."));
    // POS is the record's place in the file, not the row's: record 2 has no date and gets no row,
    // so the positions run 0, 2, 3, 4. The second row is also a D1, but at the site Other, where
    // the host knows no such device, so its device cells stay empty. The record that broke off
    // shows Not OK although its one test passed.
    EXPECT_EQ(Rows("POS, date(TESTDATE), TESTPERSON, RESULT, DEV_EXIST_ICON, CUST_APP, DEV_NO_APP, DEV_TYPE_APP, "
                   "DEV_TYPE_ID_APP, DEV_KIND_APP, MANUFACTURER_APP, LOC_APP, COST_APP"),
              "0|2021-03-05|Ann|OK|X|Acme|D1|Drill|1|Tool|Maker|Hall|Workshop\n"
              "2|2021-03-06|Smith|Not OK|?||||||||\n"
              "3|2021-03-07|Ann|OK|?|Acme|||||||\n"
              "4|2021-03-08||Not OK|?||||||||");
    // Opening and closing the grid stores nothing by itself.
    EXPECT_EQ(Reports(), "");

    Work({}, ExportFile({Record("D9", "05-MAR-21", "VISUAL P")}));
    // One row and no trace of the four before it: the table is filled afresh at each opening.
    EXPECT_EQ(Rows("DEV_NO_TESTDEV, HAZARD_CLASS_NAME, TEST_KIND"), "D9|Hazard class 0|DIN EN 50678 (VDE 0701)");
}

TEST_F(Review, ShowsARecordWithoutTestsAsNotPassed) {
    // D2 holds a note and no test. Nothing in it failed, but nothing passed either, so it must not
    // count as OK.
    Work({}, ExportFile({Record("D1", "05-MAR-21", "VISUAL P"), Record("D2", "05-MAR-21", "NOTE1 none")}));
    EXPECT_EQ(Rows("POS, RESULT"), "0|OK\n1|Not OK");
}

TEST_F(Review, StaysClosedWithoutATableOfItsOwn) {
    // A run with the template as it stands comes first, so that the refusals below follow from the
    // changes made to it.
    Work({});
    // Goes to host.Import directly, without the checks of Work and without a step to close the
    // grid, since none is to open. The marks and the import are still sent, to show that they
    // store nothing.
    const auto expectRefused = [this](const std::string& reason) {
        const ProcessResult run = host.Import(ThreeRecords(), {"--do", kMarkAll[0], "--do", kImport[0]});
        EXPECT_TRUE(Shows(run, "error", EIDS::ReviewNotOpened));
        EXPECT_THAT(run.output, HasSubstr(reason));
        EXPECT_EQ(Reports(), "");
    };
    const std::string original = host.Native("AddIns/TESMARO/F6500.DB");
    // The trigger lets POS 0 in and stops POS 1, so the table fails when it is half filled. A grid
    // with one of three rows would look complete to the user, hence the demand that it stays
    // closed.
    host.Query("ATTACH '" + original + "' AS review; CREATE TRIGGER review.Full BEFORE INSERT ON RecordTable " +
               "WHEN NEW.POS = 1 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    expectRefused("disk full");
    std::filesystem::remove(original);
    expectRefused("F6500.DB");
}

/// The template and its working copy are named as the user finds them, and each only for its own fault: a full disk
/// under Temp is no fault of the template's.
TEST_F(Review, AFaultOfTheTemplateOrOfItsWorkingCopyIsToldInTheUsersWords) {
    Work({});
    const std::string original = host.Native("AddIns/TESMARO/F6500.DB");
    // Each fault below spoils the template in place, so a copy is kept to restore it from after
    // each case.
    const std::string kept = host.Native("kept.DB");
    std::filesystem::copy_file(original, kept);
    // Puts the given bytes in the template's place. Empty bytes mean that no file is written,
    // which leaves the template missing.
    const auto replace = [&](const std::string& bytes) {
        std::filesystem::remove(original);
        if (!bytes.empty()) {
            host.Write("AddIns/TESMARO/F6500.DB", bytes);
        }
    };
    const std::string theTemplate = "The template " + original;
    const struct {
        std::function<void()> fault;
        // Text that the error must contain; empty for the one case that must succeed. It may stop
        // short, as in "(access is", where the rest is left open.
        std::string told;
        int sizeLimit = 0;  ///< Bytes that a file may hold, as on a full disk; 0 for no limit.
    } cases[] = {
        {[&] { replace(""); }, theTemplate + " cannot be read (it does not exist)."},
        {[&] { replace(""), std::filesystem::create_directory(original); }, theTemplate + " cannot be read (access is"},
        {[&] { replace(std::string(8192, 'x')); }, theTemplate + " is damaged, or it is no database."},
        {[] {}, "The working copy " + host.Native("UserData/Temp/F6500.db") + " cannot be written (the disk is full).",
         4096},
        // The sound twin.
        {[] {}, ""},
    };
    for (const auto& [fault, told, sizeLimit] : cases) {
        SCOPED_TRACE(told);
        fault();
        // The limit holds from emplace until reset, just around the import. It is lifted before
        // the checks and before the template is copied back, so that neither runs into it.
        std::optional<FileSizeLimit> full;
        if (sizeLimit > 0) {
            full.emplace(sizeLimit);
        }
        const ProcessResult run =
            host.Import(ThreeRecords(), {"--do", kMarkAll[0], "--do", kImport[0], "--do", "fM_Close"});
        full.reset();
        // The last case has no fault. It shows that the restored template serves again, and so
        // that the refusals before it came from their faults and not from something that an
        // earlier case left behind.
        if (told.empty()) {
            EXPECT_TRUE(Succeeded(run)) << run;
            EXPECT_EQ(Reports(), "D1|Acme\nD2|Acme\nD3|Acme");
            continue;
        }
        EXPECT_TRUE(Shows(run, "error", EIDS::ReviewNotOpened, told)) << run;
        if (sizeLimit > 0) {
            EXPECT_THAT(run.output, Not(HasSubstr("template"))) << run;
        }
        EXPECT_EQ(Reports(), "");
        // One fault leaves a directory in the template's place, hence remove_all. The removal must
        // come first, because copy_file without options fails when its target exists.
        std::filesystem::remove_all(original);
        std::filesystem::copy_file(kept, original);
    }
}

TEST_F(Review, WritesEachMarkedRowOnceWithItsCorrections) {
    // Under a German locale numbers and dates are written differently. The expected values below
    // are the same as without it.
    host.environment["LC_ALL"] = "de_DE.UTF-8";
    // Row 1 is marked twice and so unmarked again, which leaves row 3 for the first import. The
    // second import finds row 3 stored and must not write it again. Then row 2 is marked and
    // written through the other import command, fM_Import.
    EXPECT_TRUE(Succeeded(Work({Mark(1),
                                Mark(3),
                                Mark(1),
                                Pick("3,CUST_APP", "C1"),
                                Pick("3,TESTPERSON", "Smith"),
                                Pick("3,DEV_TYPE_APP", "Drill"),
                                Pick("3,LOC_APP", "Hall"),
                                Pick("3,COST_APP", "Stores"),
                                Pick("3,HAZARD_CLASS_NAME", "Hazard class 4"),
                                Pick("3,TEST_KIND", "VDE 0751"),
                                kImport,
                                kImport,
                                Mark(2),
                                {"fM_Import"}})));
    EXPECT_EQ(Reports(), std::string("D3|") + kOddCustomer + "\nD2|Acme");
    // The user picked names, and the database holds their ids: Drill is type 1, Hall is location
    // 1, Stores is cost centre 3, and VDE 0751 is test kind 2. Because D3 was unknown, its new
    // device takes these values from the row.
    EXPECT_EQ(
        host.Query("SELECT FINAL_RSLT, date(TEST_DATE), TESTER_NAME, TEST_KIND, TYPE_ID, LOCATION_ID, "
                   "COST_CENTRE_ID, F_HAZARD_CLASS FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) WHERE DEV_NO = 'D3'"),
        "3|2021-03-07|Smith|2|1|1|3|4");
    // D1 was not written but shows X, as the host knew it from the start. D2 and D3 show X because
    // the write created their devices.
    EXPECT_EQ(Rows("ISIMPORTED, DEV_EXIST_ICON, DEV_NO_APP"), "0|X|D1\n1|X|D2\n1|X|D3");
}

TEST_F(Review, EachRowIsWrittenWithItsOwnDateAmongRowsThatShareTheirDates) {
    // Two dates alternate, and D5 has no date and so no row, which makes D6 the fifth row but the
    // sixth record. A row that took its date from its neighbour, or by counting rows instead of
    // records, would come out wrong here.
    EXPECT_TRUE(Succeeded(Work(
        {kMarkAll, kImport}, ExportFile({Record("D1", "05-MAR-21", "VISUAL P"), Record("D2", "06-MAR-21", "VISUAL P"),
                                         Record("D3", "05-MAR-21", "VISUAL P"), Record("D4", "06-MAR-21", "VISUAL P"),
                                         Record("D5", "never", "VISUAL P"), Record("D6", "05-MAR-21", "VISUAL P")}))));
    EXPECT_EQ(
        host.Query("SELECT DEV_NO, date(TEST_DATE) FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) ORDER BY DEV_NO"),
        "D1|2021-03-05\nD2|2021-03-06\nD3|2021-03-05\nD4|2021-03-06\nD6|2021-03-05");
    EXPECT_EQ(Rows("DEV_NO_TESTDEV, TESTDATE"),
              "D1|2021-03-05 00:00:00\n"
              "D2|2021-03-06 00:00:00\n"
              "D3|2021-03-05 00:00:00\n"
              "D4|2021-03-06 00:00:00\n"
              "D6|2021-03-05 00:00:00");
}

TEST_F(Review, AWrittenRowIsMarkedBehindAFilterAndARefusedOneIsNot) {
    // D1 is marked and then hidden by the filter, and the first import writes it all the same. The
    // device of "Refused" is new and cannot be created without the denied right. The second
    // import, with the filters gone, must leave D1 alone because its row already says that it is
    // stored.
    const ProcessResult run =
        Work({kMarkAll, kPreview, Filter("No. (tester)", "<>", "D1"), kImport, kNoFilters, kImport},
             ExportFile({Record("D1", "05-MAR-21", "VISUAL P"), Record("Refused", "05-MAR-21", "VISUAL F")}),
             {"--deny", "C_DEVICE.1"});
    EXPECT_TRUE(Shows(run, "confirmation", EIDS::ReviewAskDespiteFilters));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "2 (Refused) – its device could not be created."));
    // The message lists records by number, so its text followed at once by "1 " would name D1 as
    // not written.
    EXPECT_THAT(run.output, Not(HasSubstr(host.Text(static_cast<int>(EIDS::MsgRecordsNotWritten)) + "1 ")));
    EXPECT_EQ(Reports(), "D1|Acme");
    EXPECT_EQ(Rows("ISIMPORTED"), "1\n0");
}

// What is written follows from the marks at the time of the import, neither from those that the
// preview read nor from what the filter shows. A hidden row with its mark is written; a row that
// lost its mark is not, even if it vanished from view in the same moment.
TEST_F(Review, ARowThatItsOwnUntickingHidesIsNotWritten) {
    // The preview has read all three marks. Then a filter hides D1 while it is still marked, or D1 is unticked in a
    // grid that shows the marked rows only, which hides it at the next refresh.
    const struct {
        std::vector<Arguments> actions;
        const char* reports;
    } cases[] = {
        {{kMarkAll, kPreview, Filter("No. (tester)", "<>", "D1"), kImport}, "D1|Acme\nD2|Acme\nD3|Acme"},
        {{kMarkAll, kPreview, Filter("Import", "=", "1"), Mark(1), kImport}, "D2|Acme\nD3|Acme"},
    };
    for (const auto& [actions, reports] : cases) {
        // The cases use the same records, and a report that the host holds already is not stored
        // again. Without the deletion the second case would still find D1 from the first.
        host.Query("DELETE FROM TEST_REPORT");
        const ProcessResult run = Work(actions);
        EXPECT_TRUE(Shows(run, "confirmation", EIDS::ReviewAskDespiteFilters)) << run;
        EXPECT_EQ(Reports(), reports) << run;
    }
}

TEST_F(Review, ARowThatItsCorrectionHidesIsWrittenCorrected) {
    // Row 3 passes the filter until its customer becomes C1, and then drops out of view. It is
    // still marked, so it is written, and under the new customer.
    Work({Mark(3), kPreview, Filter("Customer", "=", "Acme"), Pick("3,CUST_APP", "C1"), kImport});
    EXPECT_EQ(Reports(), std::string("D3|") + kOddCustomer);

    // The check for incomplete rows must reach hidden rows too. D1 loses its person, is then
    // hidden by the filter, and is still named and stops the import.
    const Arguments clearPerson = {"DBGrid=1,TESTPERSON", "fDeleteCelle"};
    const ProcessResult run = Work({Mark(1), kPreview, clearPerson, Filter("No. (tester)", "<>", "D1"), kImport});
    EXPECT_TRUE(Shows(run, "warning", EIDS::ReviewRowIncomplete,
                      " " + host.Text(static_cast<int>(EIDS::ReviewIncompleteRows)) + "1 (D1)."));
    // D3 was stored by the first run, yet its row says 0: the table is new, and this run wrote
    // nothing.
    EXPECT_EQ(Rows("ISIMPORTED"), "0\n0\n0");
}

TEST_F(Review, AnIncompleteMarkedRowStopsTheImportAndEachSuchRowIsNamed) {
    const Arguments clearFirst = {"DBGrid=1,TESTPERSON", "fDeleteCelle"};
    const Arguments clearThird = {"DBGrid=3,TESTPERSON", "fDeleteCelle"};
    const std::string named = " " + host.Text(static_cast<int>(EIDS::ReviewIncompleteRows));
    // D2 is complete and marked, but nothing is written, not even D2: the check covers all marked
    // rows before the first write.
    ProcessResult run = Work({kMarkAll, clearFirst, clearThird, kImport});
    EXPECT_TRUE(Shows(run, "warning", EIDS::ReviewRowIncomplete, named + "1 (D1), 3 (D3)."));
    EXPECT_EQ(Reports(), "");

    // The complete row, marked alone, goes in.
    run = Work({clearFirst, clearThird, Mark(2), kImport});
    EXPECT_FALSE(Shows(run, "warning", EIDS::ReviewRowIncomplete));
    EXPECT_EQ(Reports(), "D2|Acme");
}

TEST_F(Review, AFailedWriteIsReportedAndLeavesNothing) {
    const std::string file = ExportFile({Record("New", "05-MAR-21", "EARTH 9 R F;LIMIT 0.3 R")});
    Work({}, file);
    // Taken after a run that opened the grid, so that whatever a first opening may add to the
    // database is not mistaken for a remnant of a failed write.
    const std::string before = host.Dump();
    int write = 1;
    // Lets the first write fail, then the second, and so on, until the number exceeds the writes
    // that the import makes and the run succeeds. So each write has failed once, and after each
    // failure the database must equal its earlier dump.
    for (;; ++write) {
        host.environment["TESMARO_FAIL_WRITE"] = std::to_string(write);
        const ProcessResult run = Work({kMarkAll, kImport}, file);
        if (run.exitCode == 0) {
            // A run that ends with 0 although a write failed has swallowed the failure.
            ASSERT_THAT(run.output, Not(HasSubstr("fails on request"))) << "write " << write << " was lost";
            break;
        }
        ASSERT_THAT(run.output, HasSubstr("error: ")) << "write " << write;
        ASSERT_EQ(host.Dump(), before) << "write " << write;
        ASSERT_EQ(Rows("ISIMPORTED"), "0") << "write " << write;
        // Ends the loop if the run never succeeds.
        ASSERT_LT(write, 200);
    }
    // The count ends on the first number that hit no write, so more than 3 means that at least
    // three writes were tried. A count of 1 would mean that the request to fail had no effect.
    EXPECT_GT(write, 3);
    EXPECT_EQ(Verdicts(), "New|3");
}

TEST_F(Review, ACorrectionTakenBackAfterAFailedWriteIsGone) {
    // The first write of the run fails, so the first import stores nothing while row 2 is set to
    // C1. fDeleteCelle then takes C1 back in the same cell, and the second import must use Acme,
    // with nothing kept from the failed attempt.
    host.environment["TESMARO_FAIL_WRITE"] = "1";
    Work({Mark(2), Pick("2,CUST_APP", "C1"), kImport, {"fDeleteCelle"}, kImport});
    EXPECT_EQ(Reports(), "D2|Acme");
}

TEST_F(Review, CorrectionsOutlastPreviewAndImport) {
    // Row 1 is corrected but not marked. The preview and the import of row 2 must leave its
    // customer and its emptied cost centre as they are, although the preview fills in the device
    // numbers of all three rows.
    Work({Pick("1,CUST_APP", "C1"), {"DBGrid=1,COST_APP", "fDeleteCelle"}, Mark(2), kPreview, kImport});
    EXPECT_EQ(Reports(), "D2|Acme");
    EXPECT_EQ(Rows("CUST_APP, DEV_NO_APP, COST_APP"), std::string(kOddCustomer) + "|D1|\nAcme|D2|\nAcme|D3|");
}

TEST_F(Review, ThePreviewFillsWhatIsEmpty) {
    const std::string head = "DATE 05-MAR-21;USER Ann;VISUAL P;";
    // The preview runs twice, and the second pass must not change what the first filled in.
    Work({kPreview, kPreview},
         ExportFile({head + "ITEM A;SITE New;TYPE1 Drill", head + "ITEM B;SITE New;TYPE1 Saw", head + "ITEM C"}));
    // Three grades of knowledge: A names a type that the host knows and gets its id, kind and
    // maker. B names an unknown type, keeps the text and has no id. C names neither customer nor
    // type and gets the placeholders, with -1 as the type's id.
    EXPECT_EQ(Rows("CUST_APP, DEV_NO_APP, DEV_TYPE_APP, DEV_TYPE_ID_APP, DEV_KIND_APP, MANUFACTURER_APP"),
              "New|A|Drill|1|Tool|Maker\nNew|B|Saw||Unknown|Unknown\nUnknown|C|Unknown|-1|Unknown|Unknown");
    EXPECT_EQ(Reports(), "");
}

TEST_F(Review, EachCommandActsOnItsRows) {
    const Arguments second = {"DBGrid=2,DEV_TYPE_APP"};
    // The plus sign adds row 3 to the selection instead of moving to it, so the commands that
    // follow act on rows 2 and 3.
    const Arguments lastTwo = {"DBGrid=2,RESULT", "DBGrid=+3,RESULT"};
    // A command acts on the selected rows, on all rows or on the current cell, and the expected
    // rows tell these apart. With rows 3 and 2 selected, the cost centre goes to both, but
    // fDeleteCelle empties row 3 alone. A filter narrows the commands for all rows: the hidden D3
    // keeps Ann. Confirming the hazard class dialog without a choice changes nothing, so 2, 0, 2
    // stays. With the current cell in RESULT, neither deletion changes anything.
    const struct {
        std::vector<Arguments> actions;
        const char* columns;
        const char* rows;
    } cases[] = {
        {{lastTwo, {"fPM_SelectCostCenter", "fUmSetCheckImportForOneDev"}},
         "COST_APP, DOIMPORT",
         "Workshop|0\nOffice|1\nOffice|1"},
        {{{"DBGrid=3,COST_APP", "DBGrid=+2,COST_APP", "fPM_SelectCostCenter", "fDeleteCelle"}},
         "COST_APP",
         "Workshop\nOffice\n"},
        {{second, {"fUmSetDevForAllDev"}}, "DEV_NO_APP, DEV_TYPE_APP, LOC_APP", "D1|Drill|Hall\nD1|Drill|Hall\nD1||"},
        {{second, {"fPM_TestKind", "cxLookupComboBox=DGUV V3", "fB_ok"}}, "TEST_KIND", "DGUV V3\nDGUV V3\nDGUV V3"},
        {{{"fUmSetTestDateForAllDev", "cxLookupComboBox=Hazard class 2", "fB_ok"},
          second,
          {"fUmSetTestDateForOneDev", "cxLookupComboBox=Hazard class 0", "fB_ok"},
          {"fUmSetTestDateForAllDev", "fB_ok"}},
         "HAZARD_CLASS_ID",
         "2\n0\n2"},
        {{Filter("Result", "=", "OK"), {"fUmSetPersonForAllDev"}}, "TESTPERSON", "Mustermann\nMustermann\nAnn"},
        {{Filter("Type", "=", ""), {"DBGrid=1,RESULT", "fPM_SetDev"}}, "DEV_NO_APP, LOC_APP", "D1|Hall\nD1|Hall\n|"},
        {{second, {"fDeleteClomn"}}, "DEV_TYPE_APP, DEV_TYPE_ID_APP, DEV_KIND_APP, LOC_APP", "|||Hall\n|||\n|||"},
        {{{"DBGrid=1,TESTPERSON", "fDeleteLine"}}, "CUST_APP, LOC_APP, TESTPERSON", "||Ann\nAcme||Ann\nAcme||Ann"},
        {{{"DBGrid=1,RESULT", "fDeleteClomn", "fDeleteLine"}}, "RESULT, LOC_APP", "OK|Hall\nOK|\nNot OK|"},
    };
    for (const auto& [actions, columns, rows] : cases) {
        const ProcessResult run = Work(actions);
        EXPECT_EQ(Rows(columns), rows) << run;
    }
}

TEST_F(Review, TheKnownMarkFollowsTheDeviceThatTheRowsReportGoesTo) {
    const struct {
        std::vector<Arguments> actions;
        const char* marks;
    } cases[] = {
        {{}, "1|X\n0|?\n0|?"},
        // D1 is known at Acme only, and the preview gives the unknown devices the tester's texts.
        {{Pick("1,CUST_APP", "C1")}, "0|?\n0|?\n0|?"},
        {{kPreview, Pick("1,CUST_APP", "C1")}, "0|?\n0|?\n0|?"},
        {{Pick("1,CUST_APP", "C1"), {"DBGrid=1,CUST_APP", "fDeleteCelle"}}, "1|X\n0|?\n0|?"},
        {{Pick("3,DEV_NO_APP", "D1")}, "1|X\n0|?\n1|X"},
        {{{"DBGrid=2,RESULT", "fUmSetCustForAllDev"}}, "0|?\n0|?\n0|?"},
    };
    // The mark is worked out again when the customer or the device number changes, and it can go
    // both ways. Row 1 loses its X with C1 and regains it when the correction is taken back. Row 3
    // gains one through the number D1, as its customer is Acme.
    for (const auto& [actions, marks] : cases) {
        const ProcessResult run = Work(actions);
        EXPECT_EQ(Rows("DEV_EXIST, DEV_EXIST_ICON"), marks) << run;
    }
}

TEST_F(Review, AStoredRowKeepsTheValuesThatItWasWrittenWith) {
    const std::string odd = kOddCustomer;
    const struct {
        std::vector<Arguments> actions;
        std::string rows;
        // Whether the user is told that stored rows keep their values. A correction aimed at one
        // stored row is answered with the message; the command for all rows passes over the stored
        // row without it and changes the others.
        bool told;
    } cases[] = {
        {{Pick("1,CUST_APP", "C1")}, odd + "|\nAcme|\nAcme|", false},
        {{Mark(1), kImport, Pick("1,CUST_APP", "C1")}, "Acme|Workshop\nAcme|\nAcme|", true},
        {{Mark(1), kImport, {"DBGrid=1,COST_APP", "fDeleteCelle"}}, "Acme|Workshop\nAcme|\nAcme|", true},
        {{Mark(1), kImport, {"fUmSetCustForAllDev"}}, "Acme|Workshop\n" + odd + "|\n" + odd + "|", false},
    };
    for (const auto& [actions, rows, told] : cases) {
        // In the first case row 1 is not stored, so C1 is accepted, and Workshop goes with the
        // device that the row no longer means.
        const ProcessResult run = Work(actions);
        EXPECT_EQ(Rows("CUST_APP, COST_APP"), rows) << run;
        EXPECT_EQ(Shows(run, "information", EIDS::ReviewStoredRowsKept), told) << run;
    }
}

TEST_F(Review, RightsAndSettingsGuardTheCommands) {
    // One run tries several commands in turn, as a refusal is reported and the next step goes on.
    // The unchanged customers show that none of them took effect.
    ProcessResult run = Work({{"DBGrid=1,CUST_APP", "fUmSetCustForAllDev", "fDeleteClomn", "fUmSetTestDateForAllDev"}},
                             ThreeRecords(), {"--deny", "GLOBAL.TESTING.6"});
    EXPECT_TRUE(Shows(run, "error", EIDS::ReviewNoRightToChange));
    EXPECT_TRUE(Shows(run, "information", EIDS::ReviewNoRightToSetHazardClass));
    EXPECT_EQ(Rows("CUST_APP"), "Acme\nAcme\nAcme");

    const std::string nameless = ExportFile({"DATE 05-MAR-21;ITEM D1;SITE Acme;VISUAL P"});
    // Without a USER the row has no person, and a user who may choose one is asked to do so before
    // anything is written.
    EXPECT_TRUE(Shows(Work({kMarkAll, kImport}, nameless), "warning", EIDS::ReviewRowIncomplete));
    EXPECT_EQ(Reports(), "");

    // The same record without the right to choose a person. The user could not complete the row,
    // so it does not stop the import, and the report is stored with the tester "Unknown".
    run = Work({{"fUmSetPersonForAllDev", "fPM_TestPerson"}, kMarkAll, kImport}, nameless,
               {"--deny", "GLOBAL.TESTING.5"});
    EXPECT_TRUE(Shows(run, "error", EIDS::ReviewNoRightToChoosePerson));
    EXPECT_TRUE(Shows(run, "error", EIDS::ReviewNoRightToSetPerson));
    EXPECT_EQ(host.Query("SELECT TESTER_NAME FROM TEST_REPORT"), "Unknown");

    // While the department is saved as the location, the command that sets the location gives a
    // warning and leaves the cell empty.
    host.Set("Save department as location", "1");
    run = Work({{"fUmSetLocationForAllDev"}}, ExportFile({Record("D2", "05-MAR-21", "VISUAL P")}), {}, 202);
    EXPECT_TRUE(Shows(run, "warning", EIDS::ReviewLocationIsDepartment));
    EXPECT_EQ(Rows("LOC_APP"), "");
}

TEST_F(Review, TextsAreDataAndNothingElse) {
    // Each text has a meaning in a query: a quote that ends a string, a keyword, parameter names,
    // a wildcard. It serves both as item number and as filter text and must match itself alone. If
    // "' OR ''='" were read as a condition, it would also hold for "Plain", which would then be
    // marked and given the new customer.
    for (const std::string text : {"' OR ''='", "WHERE", ":name", "PARAM3", "\"5%\"?"}) {
        const ProcessResult run =
            Work({Filter("No. (tester)", "=", text), {"fUmSetCustForAllDev"}, kMarkAll},
                 ExportFile({Record("Plain", "05-MAR-21", "VISUAL P"), Record(text, "05-MAR-21", "VISUAL P")}));
        EXPECT_EQ(Rows("DEV_NO_TESTDEV, CUST_APP, DOIMPORT"), "Plain|Acme|0\n" + text + "|" + kOddCustomer + "|1")
            << run;
    }
}

TEST_F(Review, FiltersAreCreatedChangedAndDeleted) {
    // The first dialog asks to create without a name and to change without a choice, which gives
    // the two warnings. The repeated filter gives the error.
    const ProcessResult run =
        Work({{"fFilter", "fB_CreateFilter", "fB_UpdateFilter"},
              NewFilter("Result", "=", "nothing"),
              NewFilter("Result", "=", "nothing"),
              NewFilter("No. (tester)", "?", "none"),
              NewFilter("Test date", "<", "2022"),
              {"fCB_FilterList=Filter 2", "fCB_Sign=!", "fEditParam=%2", "fB_UpdateFilter", "fB_Close"},
              {"fDeleteFilter", "cxCheckCB_Filter=Mine", "fB_DeleteFilter", "fB_Close"},
              kMarkAll});
    EXPECT_TRUE(Shows(run, "warning", EIDS::FilterNoName));
    EXPECT_TRUE(Shows(run, "warning", EIDS::FilterNoneChosen));
    EXPECT_TRUE(Shows(run, "error", EIDS::FilterExists));
    // The marks show which filters are left. "Mine", whose result "nothing" fits no row, has been
    // deleted, or no row would be marked. The filter changed to "!" and "%2" remains and leaves
    // out D2, so kMarkAll reaches rows 1 and 3.
    EXPECT_EQ(Rows("DOIMPORT"), "1\n0\n1");
}

TEST_F(Review, TheColumnChooserKeepsItsCrossedKeys) {
    // All columns are switched off but the dialog is cancelled, so nothing changes. Then Kind is
    // switched off and confirmed, and the location column must still take a step.
    const ProcessResult run = Work({{"fM_Col", "fcxBtn_AllOff", "fcxBtn_Cancel"},
                                    {"fM_Col", "fCLB_Columns=Kind", "fcxBtn_OK", "DBGrid=1,LOC_APP"}});
    EXPECT_THAT(run.output, Not(HasSubstr("error")));
    // Hiding Kind is stored under the key of LOC_APP, while the key of DEV_KIND_APP stays at 1.
    // The grid reads the keys crossed in the same way, so the kind column is the one that
    // disappears. Changing one side alone would hide the other column with settings already
    // stored.
    EXPECT_EQ(host.Setting("LOC_APPIsVisible"), "0");
    EXPECT_EQ(host.Setting("DEV_KIND_APPIsVisible"), "1");
    // A new run opens the chooser and confirms it untouched, which must not switch Kind on again.
    // The last step aims at the hidden column and is meant to fail, so the call does not go
    // through Work.
    EXPECT_THAT(
        host.Import(ThreeRecords(), {"--do", "fM_Col", "--do", "fcxBtn_OK", "--do", "DBGrid=1,DEV_KIND_APP"}).output,
        HasSubstr("has no cell"));

    // The id behind the hazard class is always hidden: no choice, and no title but its field's name.
    EXPECT_THAT(Work({{"fM_Col", "fCLB_Columns=HAZARD_CLASS_ID"}}).output,
                HasSubstr("fCLB_Columns has no entry \"HAZARD_CLASS_ID\""));
    Work({{"fM_Col", "fCLB_Columns=Test kind", "fcxBtn_OK"}});
    // Test kind is stored under its own name, and the key of the hazard class does not change with
    // it.
    EXPECT_EQ(host.Setting("TEST_KINDIsVisible"), "0");
    EXPECT_EQ(host.Setting("HAZARD_CLASSIsVisible"), "1");
}

TEST_F(Review, TheTableStartsAsTheRecordsSayWhateverTheTemplateSays) {
    const std::string open = "ATTACH '" + host.Native("AddIns/TESMARO/F6500.DB") + "' AS review; ";
    // The table is rebuilt from its own statement, so the test changes the defaults and keeps the
    // columns as they are.
    std::string table = host.Query(open + "SELECT sql FROM review.sqlite_master WHERE name = 'RecordTable'");
    // The blank after each name keeps "DEV_EXIST " from finding DEV_EXIST_ICON. The search for the
    // default starts at the column, so it finds the first one from there on.
    for (const char* column : {"DEV_EXIST ", "DOIMPORT ", "ISIMPORTED ", "HAZARD_CLASS_ID "}) {
        const std::size_t at = table.find(" DEFAULT 0", table.find(column));
        table.replace(at, 10, " DEFAULT 1");
    }
    table.replace(table.find("'?'"), 3, "'X'");
    // The first 13 characters are "CREATE TABLE ", which are replaced so that the table is created
    // in the attached template and not in the host's database.
    host.Query(open + "DROP TABLE review.RecordTable; " + table.replace(0, 13, "CREATE TABLE review."));
    Work({});
    // The rows look as with the usual defaults, so the fill sets these columns itself. The 1 and X
    // of the first row come from D1 being known.
    EXPECT_EQ(Rows("DEV_EXIST, DOIMPORT, ISIMPORTED, HAZARD_CLASS_ID, DEV_EXIST_ICON"),
              "1|0|0|0|X\n0|0|0|0|?\n0|0|0|0|?");

    // POS 7 clashes with none of the three records, which take 0 to 2. The template is refused all
    // the same, because a row that belongs to no record of the file must not appear in the grid.
    host.Query(open + "INSERT INTO review.RecordTable (POS, DEV_NO_TESTDEV) VALUES (7, 'Left over')");
    const ProcessResult run = host.Import(ThreeRecords(), {"--do", kMarkAll[0], "--do", kImport[0]});
    EXPECT_TRUE(Shows(run, "error", EIDS::ReviewNotOpened));
    EXPECT_THAT(run.output, HasSubstr("F6500.DB"));
    EXPECT_EQ(Reports(), "");
}

TEST_F(Review, ATemplateOfAnotherVersionIsRefusedAndAnExtraColumnIsNot) {
    const std::string open = "ATTACH '" + host.Native("AddIns/TESMARO/F6500.DB") + "' AS review; ";
    std::string shipped = host.Query(open + "SELECT sql FROM review.sqlite_master WHERE name = 'RecordTable'");
    // As in the test above, this puts the schema in front of the table's name, so that the
    // statement can recreate the table in the template.
    shipped.replace(0, 13, "CREATE TABLE review.");
    const struct {
        // Applied to a freshly created table. The change that renames the table stands last,
        // because the reset before each case drops RecordTable without IF EXISTS and would fail if
        // the table were gone.
        const char* change;
        const char* lacking;  // Null for a template that serves.
    } templates[] = {
        {"ALTER TABLE review.RecordTable ADD COLUMN NOTE TEXT", nullptr},
        {"ALTER TABLE review.RecordTable DROP COLUMN DEV_KIND_APP", "DEV_KIND_APP"},
        {"ALTER TABLE review.RecordTable DROP COLUMN ISCORRECTED", "ISCORRECTED"},
        // The same columns, but POS is no longer the key by which a row is found.
        {"CREATE TABLE review.Copy AS SELECT * FROM review.RecordTable; DROP TABLE review.RecordTable; "
         "ALTER TABLE review.Copy RENAME TO RecordTable",
         "POS"},
        {"ALTER TABLE review.RecordTable RENAME TO Records", "RecordTable"},
    };
    for (const auto& [change, lacking] : templates) {
        // Undoes the case before: its reports, a table that it may have renamed, and its changed
        // RecordTable.
        host.Query(open +
                   "DELETE FROM TEST_REPORT; DROP TABLE IF EXISTS review.Records; DROP TABLE review.RecordTable; " +
                   shipped + "; " + change);
        const ProcessResult run =
            host.Import(ThreeRecords(), {"--do", kMarkAll[0], "--do", kImport[0], "--do", "fM_Close"});
        // Checks both directions: a template that lacks something is refused, and one with an
        // additional column opens.
        EXPECT_EQ(Shows(run, "error", EIDS::ReviewNotOpened), lacking != nullptr) << run;
        if (lacking) {
            EXPECT_THAT(run.output, HasSubstr("F6500.DB (" + std::string(lacking) + ")")) << run;
            EXPECT_EQ(Reports(), "") << lacking;
        } else {
            EXPECT_TRUE(Succeeded(run));
            EXPECT_EQ(Reports(), "D1|Acme\nD2|Acme\nD3|Acme");
        }
    }
}

TEST_F(Review, WhatAnEarlierReviewLeftBehindDoesNotStopTheNext) {
    const std::string workingCopy = host.Native("UserData/Temp/F6500.db");
    // A session that broke off in the middle of a transaction leaves its journal, which holds the rows of its table.
    const auto breakOff = [&] {
        // A child process does the work, since it can end in the middle of a transaction without
        // touching the state of the test itself.
        const pid_t child = fork();
        if (child == 0) {
            sqlite3* table = nullptr;
            sqlite3_open(workingCopy.c_str(), &table);
            // The rows take POS 100 to 300, which is 201 rows of 500 characters. With a cache of
            // one page SQLite must write changes to the file before the commit, so the journal on
            // disk is needed to undo them. The transaction is never committed.
            sqlite3_exec(table,
                         "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN; "
                         "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                         "INSERT INTO RecordTable (POS, CUST_TESTDEV) SELECT i, printf('%.500c', 'x') FROM n; "
                         "DELETE FROM RecordTable",
                         nullptr, nullptr, nullptr);
            // Ends the child without closing the database, so SQLite neither rolls back nor
            // removes the journal. It also keeps the child from running the rest of the tests.
            _exit(0);
        }
        // The journal can be looked for once the child has ended.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(std::filesystem::exists(workingCopy + "-journal"));
    };
    const auto makeReadOnly = [&] {
        // Takes the right to write from owner, group and others, so the next run cannot simply
        // write into the old working copy.
        std::filesystem::permissions(workingCopy,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    };
    const struct {
        const char* leftover;
        std::function<void()> leave;
    } cases[] = {{"nothing", [] {}}, {"a journal", breakOff}, {"a read-only table", makeReadOnly}};
    for (const auto& [leftover, leave] : cases) {
        // The same records each time, which the host would hold already.
        ForgetReports();
        // Creates the working copy anew, so that each leftover is made from a sound one and not
        // from what the case before left.
        Work({});
        leave();
        const ProcessResult run = Work({kMarkAll, kImport});
        EXPECT_THAT(run.output, Not(HasSubstr("error"))) << leftover;
        EXPECT_EQ(host.Query("SELECT count(*) FROM TEST_REPORT"), "3") << leftover;
        // The positions 0 to 2 and nothing else: no row of the broken session has come back
        // through its journal.
        EXPECT_EQ(Rows("POS, ISIMPORTED"), "0|1\n1|1\n2|1") << leftover;
    }
}

TEST_F(Review, AWriteWithNothingToWriteSaysHowToMarkRowsOrThatAllAreStored) {
    const struct {
        std::vector<Arguments> actions;
        const char* reports;  // All so far.
        std::optional<EIDS> told;
    } cases[] = {
        {{kImport}, "", EIDS::ReviewNothingToWrite},
        {{Mark(2), kImport}, "D2|Acme", std::nullopt},
        // A record that the host holds already is not stored again.
        {{Mark(2), kImport, kImport}, "D2|Acme", EIDS::ReviewNothingToWrite},
        // Marking rows again would not help: every one is stored.
        {{kMarkAll, kImport, kImport}, "D2|Acme\nD1|Acme\nD3|Acme", EIDS::ReviewAllWritten},
    };
    for (const auto& [actions, reports, told] : cases) {
        const ProcessResult run = Work(actions);
        EXPECT_EQ(Reports(), reports);
        // Both texts are checked in each case, so the right one must appear and the other must
        // not. With nullopt the comparison is false for both, and neither may appear.
        for (const EIDS text : {EIDS::ReviewNothingToWrite, EIDS::ReviewAllWritten}) {
            EXPECT_EQ(Shows(run, "information", text), told == text) << run;
        }
    }
}

TEST_F(Review, ReportsStandWhenTheGridCannotMarkThem) {
    // The same import without the trigger, for comparison: it stores one report and speaks of no
    // error.
    const ProcessResult sound = Work({Mark(2), kImport});
    EXPECT_TRUE(Shows(sound, "information", EIDS::MsgReportsStored, "1."));
    EXPECT_THAT(sound.output, Not(HasSubstr("error")));

    host.Query("ATTACH '" + host.Native("AddIns/TESMARO/F6500.DB") + "' AS review; " +
               "CREATE TRIGGER review.Full BEFORE UPDATE OF ISIMPORTED ON RecordTable " +
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The report of row 3 is stored, but its row cannot be marked as such. The second import must
    // still not store it twice. Then all rows are marked, D2 and D3 are held already, and D1 alone
    // is added.
    const ProcessResult run = Work({Mark(3), kImport, kImport, kMarkAll, kImport});
    // The reports are in the database, so the run counts as a success, and the failure to mark the
    // rows is a warning.
    EXPECT_TRUE(Succeeded(run));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgStoredButNotMarked, "disk full"));
    EXPECT_THAT(run.output, Not(HasSubstr("error:")));
    EXPECT_EQ(Reports(), "D2|Acme\nD3|Acme\nD1|Acme");
}

TEST_F(Review, ARecordWithoutAnItemGetsOneDeviceOnEveryRoad) {
    const std::string file = ExportFile({"DATE 05-MAR-21;SITE Acme;USER Ann;VISUAL F"});
    Work({kMarkAll, kImport}, file);
    // From here on the import goes without the grid, the other of the two roads.
    host.Set("Use Importinterface", "0");
    // Else the host would hold its report already, and nothing would be stored.
    ForgetReports();
    ASSERT_TRUE(Succeeded(host.Import(file)));
    // Grouping by the device's id gives one line, so the second import found the device that the
    // first had made under the same number. A different number or a second device would give two
    // groups or another name.
    EXPECT_EQ(host.Query("SELECT DEV_NO, count(*) FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) GROUP BY DEV_ID"),
              "InvNr 05-MAR-21-1|1");
}

TEST_F(Review, ACorrectionOfAKnownDeviceThatIsNotWrittenIsNamed) {
    // D1 is known, and its row gets another cost centre and hazard class. Whether a known device
    // may be changed depends on a setting and on a right, and the three runs go through these.
    const std::vector<Arguments> corrections = {Pick("1,COST_APP", "Stores"),
                                                Pick("1,HAZARD_CLASS_NAME", "Hazard class 4"), kMarkAll, kImport};
    constexpr char kDevice[] = "SELECT COST_CENTRE_ID, F_HAZARD_CLASS FROM C_DEVICE WHERE DEV_NO = 'D1'";
    const ProcessResult kept = Work(corrections);
    // With the setting off, the device keeps cost centre 2 and no hazard class, and the user
    // learns that the correction was not carried out.
    EXPECT_TRUE(Shows(kept, "warning", EIDS::MsgCorrectionsNotWritten, "1 (D1)."));
    EXPECT_EQ(host.Query(kDevice), "2|");

    host.Set("update device data", "1");
    // The setting now allows the change but the user's right does not, which calls for a different
    // message: advice about the setting would not help.
    const ProcessResult denied = Work(corrections, ThreeRecords(), {"--deny", "C_DEVICE.2"});
    EXPECT_TRUE(Shows(denied, "warning", EIDS::MsgCorrectionsNotAllowed, "1 (D1).")) << "the setting is on";
    EXPECT_FALSE(Shows(denied, "warning", EIDS::MsgCorrectionsNotWritten));
    EXPECT_EQ(host.Query(kDevice), "2|");

    const ProcessResult updated = Work(corrections);
    EXPECT_FALSE(Shows(updated, "warning", EIDS::MsgCorrectionsNotWritten));
    EXPECT_FALSE(Shows(updated, "warning", EIDS::MsgCorrectionsNotAllowed));
    EXPECT_EQ(host.Query(kDevice), "3|4");
}

TEST_F(Review, ARecordWithoutTestsIsNotCalledStored) {
    const ProcessResult run =
        Work({Pick("1,COST_APP", "Stores"), kMarkAll, kImport}, ExportFile({Record("D1", "05-MAR-21", "NOTE1 none")}));
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "1 (D1) – no tests."));
    // The correction was not written either, but the record was not written at all. It is named
    // once, with the reason that applies.
    EXPECT_FALSE(Shows(run, "warning", EIDS::MsgCorrectionsNotWritten)) << run;
}

TEST_F(Review, WritesTheNamesThatTheUserChoseInFull) {
    host.Query(
        "INSERT INTO C_CUSTOMER VALUES (3, 'Ωmega GmbH', 'C3'); INSERT INTO C_LOCATION VALUES (2, 'Hall № 5');"
        "INSERT INTO TE_EMPLOYEE VALUES (3, 'Ivan', 'Жukov', 'E3'); INSERT INTO COST_CENTRE VALUES (4, 'Łódź');"
        "INSERT INTO C_DEVICE (DEV_ID, DEV_NO, CUST_ID, TYPE_ID) VALUES (2, '№ 7', 3, 1)");
    host.Set("update device data", "1");
    // The tables are not joined, so the count is the product of their sizes, and one more entry in
    // any of them changes it. It shows that the names were found and not added a second time.
    constexpr char kMasterData[] = "SELECT count(*) FROM C_CUSTOMER, C_LOCATION, TE_EMPLOYEE, COST_CENTRE, C_DEVICE";
    const std::string before = host.Query(kMasterData);
    Work({Mark(3), Pick("3,DEV_NO_APP", "№ 7"), Pick("3,LOC_APP", "Hall № 5"), Pick("3,TESTPERSON", "Жukov"),
          Pick("3,COST_APP", "Łódź"), kImport});
    // The customer of row 3 was not picked: it comes with the device № 7. The other two rows keep
    // what they showed.
    EXPECT_EQ(Rows("CUST_APP, LOC_APP, TESTPERSON, COST_APP"),
              "Acme|Hall|Ann|Workshop\nAcme||Ann|\n"
              "Ωmega GmbH|Hall № 5|Жukov|Łódź");
    // The joins go by id, so the names come from the entries themselves and would be missing if an
    // id pointed nowhere.
    EXPECT_EQ(host.Query("SELECT DEV_ID, F_ACRONYM, LOCATION_NAME, TESTER_NAME, COST_CENTRE_NAME, FINAL_RSLT FROM "
                         "TEST_REPORT "
                         "JOIN C_DEVICE USING (DEV_ID) JOIN C_CUSTOMER USING (CUST_ID) JOIN C_LOCATION "
                         "USING (LOCATION_ID) JOIN COST_CENTRE USING (COST_CENTRE_ID)"),
              "2|Ωmega GmbH|Hall № 5|Жukov|Łódź|3");
    EXPECT_EQ(host.Query(kMasterData), before);
}

TEST_F(Review, TheNamesakeThatTheUserChoseGetsTheReport) {
    host.Query(
        "INSERT INTO C_CUSTOMER VALUES (5, 'Hartmann GmbH', 'C5'), (6, 'Hartmann GmbH', 'C6');"
        "INSERT INTO C_LOCATION VALUES (3, 'Hall 1'), (4, 'Hall 1');"
        "INSERT INTO COST_CENTRE VALUES (5, 'Kasse'), (6, 'Kasse');"
        "INSERT INTO C_DEVICE (DEV_ID, DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, COST_CENTRE_ID) "
        "VALUES (7, 'M2', 6, 1, 4, 6), (8, 'M4', 5, 1, 4, 6)");
    host.Set("update device data", "1");
    constexpr char kMasterData[] = "SELECT count(*) FROM C_CUSTOMER, C_LOCATION, COST_CENTRE";
    const std::string before = host.Query(kMasterData);
    const auto record = [](const std::string& item) {
        return "DATE 05-MAR-21;ITEM " + item + ";SITE Hartmann GmbH;SITE1 Hall 1;USER Ann;VISUAL F";
    };
    // M1 keeps the tester's names, M2 is the device of the second of each pair, M3 has its customer taken back, and
    // M4 is found with the second location and cost centre of their names, where it stays.
    Work({kMarkAll,
          Pick("2,DEV_NO_APP", "M2"),
          Pick("3,CUST_APP", "C6"),
          {"DBGrid=3,CUST_APP", "fDeleteCelle"},
          kImport},
         ExportFile({record("M1"), record("M2"), record("M3"), record("M4")}));
    // The second column says whether the report went to a device that existed before. M1 and M3
    // are new and get the first customer and location of their names, 5 and 3, since nothing
    // chosen stands for them. M2 keeps 6, 4 and 6 by the chosen device. M4 stays at location 4,
    // although its name "Hall 1" would be found first under 3.
    EXPECT_EQ(host.Query("SELECT DEV_NO, DEV_ID IN (7, 8), CUST_ID, LOCATION_ID, COST_CENTRE_ID, FINAL_RSLT FROM "
                         "TEST_REPORT JOIN C_DEVICE USING (DEV_ID) ORDER BY DEV_NO"),
              "M1|0|5|3|0|3\nM2|1|6|4|6|3\nM3|0|5|3|0|3\nM4|1|5|4|6|3");
    EXPECT_EQ(host.Query(kMasterData), before);
}

TEST_F(Review, AChosenRecordThatIsGoneStopsTheWrite) {
    host.Query(
        "INSERT INTO C_LOCATION VALUES (4, 'Hall 4');"
        "INSERT INTO C_DEVICE (DEV_ID, DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID) VALUES (7, 'M2', 2, 1, 4);"
        // So that no new type takes the number of a deleted one.
        "INSERT INTO C_DEV_TYPE (TYPE_ID, MANUFACTURER_ID, TYPE_NAME) VALUES (9, -1, 'Spare');");
    // Another user deletes what the row of M2 took from its device while the write is under way; or nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"DELETE FROM C_LOCATION WHERE LOCATION_ID = 4", "Hall 4"},
        {"DELETE FROM C_DEV_TYPE WHERE TYPE_ID = 1", "Drill"},
        {"SELECT 1", nullptr},
    };
    for (const auto& [deletion, name] : cases) {
        // The new customer of M1 fires the trigger, so the deletion happens after the grid has
        // read M2 and before M2 is written. For this M1 must come first in the file, and
        // "Newcomer" must be removed before each case, or it would not be inserted again.
        host.Query(std::string("DELETE FROM TEST_REPORT; DROP TRIGGER IF EXISTS Gone; DELETE FROM C_CUSTOMER WHERE "
                               "F_ACRONYM = 'Newcomer'; CREATE TRIGGER Gone AFTER INSERT ON C_CUSTOMER BEGIN ") +
                   deletion + "; END");
        const ProcessResult run = Work({kMarkAll, Pick("2,DEV_NO_APP", "M2"), kImport},
                                       ExportFile({"DATE 05-MAR-21;ITEM M1;SITE Newcomer;USER Ann;VISUAL F",
                                                   Record("M2", "05-MAR-21", "VISUAL F")}));
        // The control case deletes nothing, and both reports are stored. The type made for M1 gets
        // 10, the number after the spare 9. M2 still has type 1 and location 4, so the deletions
        // of the failed cases were undone together with their writes.
        if (!name) {
            EXPECT_EQ(host.Query("SELECT DEV_NO, TYPE_ID, LOCATION_ID FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) "
                                 "ORDER BY DEV_NO"),
                      "M1|10|0\nM2|1|4");
            continue;
        }
        EXPECT_THAT(run.output, HasSubstr(std::string("error: TESMARO-AddIn: \"") + name +
                                          "\" was chosen in the review and is no longer"));
        // M1 had nothing wrong with it, but its report goes as well: the write is one whole.
        EXPECT_EQ(host.Query("SELECT count(*) FROM TEST_REPORT"), "0") << name;
        EXPECT_EQ(Rows("ISIMPORTED"), "0\n0") << name;
    }
}

TEST_F(Review, TheTestThatTheTesterMadeLastOnADayDecidesInWhateverOrderTheRowsAreStored) {
    // The tester tested each appliance twice on one day, and it failed the second time.
    const auto file = [](const std::string& item) {
        return ExportFile({Record(item, "05-MAR-21", "VISUAL P"), Record(item, "05-MAR-21", "VISUAL F")});
    };
    const struct {
        const char* item;
        std::vector<Arguments> actions;
        Arguments arguments;
    } cases[] = {
        {"N1", {Mark(2), kImport, Mark(1), kImport}, {}},
        {"N2", {Mark(1), kImport, Mark(2), kImport}, {}},
        {"N3", {Mark(2), kImport, Mark(1), kImport}, {"--do", "fCB_TaskKind=Maintenance"}},
    };
    for (const auto& [item, actions, arguments] : cases) {
        // The task kind chosen in N3 needs its setting. Work puts the arguments ahead of the
        // actions, so the task kind is chosen before the first mark.
        host.Set("Use task kinds", arguments.empty() ? "0" : "1");
        Work(actions, file(item), arguments);
    }
    // Whichever row was stored last, the device takes its status and its last report from the
    // second record, the failed one. For N3 the status is kept with the due date of the task kind,
    // and the status of the standard test stays empty.
    EXPECT_EQ(host.Query("SELECT DEV_NO, STATUS, F_STATUS_OF_STANDARD_TEST, "
                         "(SELECT FINAL_RSLT FROM TEST_REPORT WHERE REPORT_ID = LAST_REPORT_ID), "
                         "(SELECT group_concat(F_STATUS) FROM DEVICE_DUE_DATE d WHERE d.DEV_ID = C_DEVICE.DEV_ID) "
                         "FROM C_DEVICE WHERE DEV_NO LIKE 'N%' ORDER BY DEV_NO"),
              "N1|4|4|3|\nN2|4|4|3|\nN3|4||3|4");
}

TEST_F(Review, ClosingNamesEachRecordThatIsNotStored) {
    // D2 has no date, and so no row; the failed D3 is hidden when all rows are marked.
    const std::string file = ExportFile({Record("D1", "05-MAR-21", "VISUAL P"), Record("D2", "never", "VISUAL F"),
                                         Record("D3", "05-MAR-21", "VISUAL F")});
    const struct {
        std::vector<Arguments> actions;
        const char* named;
    } cases[] = {
        {{}, "1 (D1), 2 (D2), 3 (D3)."},
        {{Filter("Result", "=", "OK"), kMarkAll, kImport}, "2 (D2), 3 (D3)."},
    };
    for (const auto& [actions, named] : cases) {
        // Closing, which Work adds as the last step, brings up the question. In the first case
        // nothing is stored and all three are named, including D2, which never had a row.
        EXPECT_TRUE(Shows(Work(actions, file), "confirmation", EIDS::ReviewRecordsNotStored, named));
    }
    EXPECT_EQ(Verdicts(), "D1|0");

    // With all records stored there is nothing to name, and closing asks nothing.
    const ProcessResult stored = Work({kMarkAll, kImport});
    EXPECT_FALSE(Shows(stored, "confirmation", EIDS::ReviewRecordsNotStored));
}

TEST_F(Review, ARecordWithoutTestNumberOrItemIsNamedByItsPlaceAsWithoutTheGrid) {
    // The first record lost its test number, and an empty line parts it from its last test. The second names no item
    // either, and is stored under the number that the import makes for it, which the tester never showed.
    const std::string file =
        "MODEL 6500-02\r\nSN 4711\r\n\r\n"
        "TEST NUMBER\r\nDATE 05-MAR-21\r\nSITE Acme\r\nUSER Ann\r\nVISUAL P\r\n\r\nLOAD 12 A F\r\n\r\n"
        "TEST NUMBER 3\r\nDATE 05-MAR-21\r\nSITE Acme\r\nUSER Ann\r\nVISUAL F\r\n\r\n";
    // Without a test number the record is named by its place in the run, here the first.
    const std::string firstByPlace = host.Text(static_cast<int>(EIDS::MsgRecordOfTheRun)) + "1 ";
    // The same file without the grid and with it: the messages and the stored report must be the
    // same.
    for (const char* grid : {"0", "1"}) {
        SCOPED_TRACE(grid);
        host.Set("Use Importinterface", grid);
        ForgetReports();
        const ProcessResult run = *grid == '1' ? Work({kMarkAll, kImport}, file) : host.Import(file);
        EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten, firstByPlace));
        EXPECT_THAT(run.output, Not(HasSubstr("(InvNr")));
        // The number that is made up ends in the record's test number 3, not in its place, which
        // is 2.
        EXPECT_EQ(Verdicts(), "InvNr 05-MAR-21-3|3");
    }
}

TEST_F(Review, UndatedRowsAreNamedWithTheirFiles) {
    host.Set("Import from Divers ESCAP File", "1");
    host.Write("in/a.flk", ExportFile({Record("A", "05-MAR-21", "VISUAL P"), Record("B", "never", "VISUAL F")}));
    host.Write("in/b.flk", ExportFile({"DATE never;SITE Acme;USER Ann;VISUAL F"}));
    // Two files are read in one run, and record numbers repeat between files, so the message puts
    // the file's name before them. The record in b.flk has no item and appears as "1" alone.
    const ProcessResult run = host.Run({"--command", "201", "--folder", host.Native("in"), "--do", "fM_Close"});
    EXPECT_TRUE(Shows(run, "warning", EIDS::ReviewRecordsWithoutDate, "a.flk: 2 (B); b.flk: 1."));
}

TEST_F(Review, AChosenDeviceBringsWhatItHoldsAndNothingElse) {
    // D9 has no type, location or cost centre. Row 1 shows those of D1, row 3 shows none.
    host.Query(
        "INSERT INTO C_DEVICE (DEV_ID, DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, COST_CENTRE_ID) "
        "VALUES (9, 'D9', 2, 0, 0, 0)");
    const struct {
        const char* cell;
        const char* device;
        const char* rows;
    } choices[] = {
        {"3,DEV_NO_APP", "D1", "D1|Drill|1|Tool|Maker|Hall|Workshop\n||||||\nD1|Drill|1|Tool|Maker|Hall|Workshop"},
        {"1,DEV_NO_APP", "D9", "D9||||||\n||||||\n||||||"},
    };
    // The second choice is the harder one: row 1 shows the values of D1, and they must disappear
    // when D9, which has none, takes its place.
    for (const auto& [cell, device, rows] : choices) {
        Work({Pick(cell, device)});
        EXPECT_EQ(Rows("DEV_NO_APP, DEV_TYPE_APP, DEV_TYPE_ID_APP, DEV_KIND_APP, MANUFACTURER_APP, LOC_APP, COST_APP"),
                  rows)
            << device;
    }

    const std::vector<Arguments> both = {kMarkAll, Pick("1,DEV_NO_APP", "D9"), Pick("3,DEV_NO_APP", "D1"), kImport};
    const ProcessResult kept = Work(both);
    // Values that came with a chosen device are not corrections by the user, so the warning does
    // not appear although they differ from before.
    EXPECT_FALSE(Shows(kept, "warning", EIDS::MsgCorrectionsNotWritten)) << kept;
    host.Set("update device data", "1");
    Work(both);
    // Even with updates allowed, the devices keep their own values: D1 is not emptied by the
    // record's blanks, and D9 does not inherit what its row showed for D1.
    EXPECT_EQ(
        host.Query("SELECT DEV_NO, TYPE_ID = 1, LOCATION_ID, COST_CENTRE_ID FROM C_DEVICE WHERE DEV_ID IN (1, 9)"),
        "D1|1|1|2\nD9|0|0|0");
    EXPECT_EQ(Verdicts(), "D9|0\nD2|0\nD1|3");
}

TEST_F(Review, ANewCustomerBringsWhatItsDeviceHoldsAndNothingElse) {
    // C1 holds a D1 of its own: with nothing, or with all that differs from Acme's D1.
    const std::string bare =
        "DELETE FROM C_DEVICE WHERE DEV_ID = 9; INSERT INTO C_DEVICE (DEV_ID, DEV_NO, CUST_ID, "
        "TYPE_ID, LOCATION_ID, COST_CENTRE_ID) VALUES (9, 'D1', 1, 0, 0, 0)";
    // Changes the device that bare creates, so it needs bare to have run before it.
    const std::string full = "UPDATE C_DEVICE SET TYPE_ID = 2, LOCATION_ID = 2, COST_CENTRE_ID = 3 WHERE DEV_ID = 9";
    host.Query(
        "INSERT INTO C_LOCATION VALUES (2, 'Yard'); "
        "INSERT INTO C_DEV_TYPE (TYPE_ID, DEV_KIND_ID, MANUFACTURER_ID, TYPE_NAME) VALUES (2, 1, 1, 'Saw')");
    const Arguments toC1 = Pick("1,CUST_APP", "C1");
    const struct {
        // Statement to run before the case; empty where the database stays as the case before left
        // it. The cases therefore go from no D1 at C1 to a bare one and then to a full one.
        std::string device;
        std::vector<Arguments> actions;
        const char* rows;
    } cases[] = {
        // Neither customer holds D2; what the user put in a cell stays.
        {"", {Pick("2,LOC_APP", "Hall"), Pick("2,CUST_APP", "C1")}, "Drill|Hall|Workshop|X\n|Hall||?\n|||?"},
        {"", {toC1}, "|||?\n|||?\n|||?"},
        // Back to the record's own customer, whose device it shows again.
        {"", {toC1, {"DBGrid=1,CUST_APP", "fDeleteCelle"}}, "Drill|Hall|Workshop|X\n|||?\n|||?"},
        {bare, {toC1}, "|||X\n|||?\n|||?"},
        {bare, {toC1, {"DBGrid=1,CUST_APP", "fDeleteClomn"}}, "Drill|Hall|Workshop|X\n|||?\n|||?"},
        {full, {toC1}, "Saw|Yard|Stores|X\n|||?\n|||?"},
        {full, {Pick("1,COST_APP", "Office"), toC1}, "Saw|Yard|Office|X\n|||?\n|||?"},
        {full, {{"DBGrid=2,RESULT", "fUmSetCustForAllDev"}}, "Saw|Yard|Stores|X\n|||?\n|||?"},
    };
    for (const auto& [device, actions, rows] : cases) {
        if (!device.empty()) {
            host.Query(device);
        }
        const ProcessResult run = Work(actions);
        EXPECT_EQ(Rows("DEV_TYPE_APP, LOC_APP, COST_APP, DEV_EXIST_ICON"), rows) << run;
    }
    // The type's id, maker and kind follow the type of the device at C1, as its name does.
    EXPECT_EQ(Rows("DEV_TYPE_ID_APP, MANUFACTURER_APP, DEV_KIND_APP"), "2|Maker|Tool\n||\n||");

    // The record has no type text of its own: the write gives it the placeholder, as for a new device.
    host.Set("update device data", "1");
    const struct {
        std::string device;
        const char* devices;
    } writes[] = {
        {bare, "D1|2|Drill|1|2\nD1|1|Unbekannt SK ?|0|0"},
        {full, "D1|2|Drill|1|2\nD1|1|Saw|2|3"},
    };
    for (const auto& [device, devices] : writes) {
        host.Query(device);
        // The row is written to the D1 of C1 and not to that of Acme, which reads the same after
        // both writes.
        EXPECT_TRUE(Succeeded(Work({kMarkAll, toC1, kImport})));
        EXPECT_EQ(host.Query("SELECT DEV_NO, CUST_ID, TYPE_NAME, LOCATION_ID, COST_CENTRE_ID FROM C_DEVICE "
                             "LEFT JOIN C_DEV_TYPE USING (TYPE_ID) WHERE DEV_ID IN (1, 9) ORDER BY DEV_ID"),
                  devices);
    }
}

/// With the preview, or without it: what the preview fills in stands for the user's choice as well.
class ReviewOfNamesStoredShort : public Review, public testing::WithParamInterface<bool> {};

TEST_P(ReviewOfNamesStoredShort, ARowFindsTheEntriesThatOlderImportsStoredCutShortAsTheWriteDoes) {
    const bool preview = GetParam();
    // Older imports stored the customer and a location cut with their lines at the 18th character, and the
    // appliance K1 whole.
    host.Query(
        "INSERT INTO C_CUSTOMER VALUES (3, 'Hartig Elektr', 'C3'); INSERT INTO C_LOCATION VALUES (2, 'Werkstatt Ha');"
        "INSERT INTO C_DEVICE (DEV_ID, DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, COST_CENTRE_ID) "
        "VALUES (2, 'K1', 3, 1, 1, 2)");
    // The cut at the 18th character counts the keyword: "SITE " and "Hartig Elektr" are 5 and 13
    // characters, "SITE1 " and "Werkstatt Ha" are 6 and 12. Both "Hartig Elektro GmbH" and "Hartig
    // Elektrik AG" therefore end as "Hartig Elektr".
    const auto record = [](const std::string& item, const std::string& site, const std::string& location = {}) {
        return "DATE 05-MAR-21;ITEM " + item + ";SITE " + site + ";" +
               (location.empty() ? "" : "SITE1 " + location + ";") + "USER Ann;VISUAL F";
    };
    const std::vector<std::string> alone = {record("K1", "Hartig Elektro GmbH"), record("K2", "Hartig Elektro GmbH")};
    std::vector<std::string> besideAnother = alone;
    besideAnother.push_back(record("K3", "Hartig Elektrik AG"));
    const std::vector<std::string> twoLocations = {record("K1", "Hartig Elektro GmbH", "Werkstatt Halle Nord"),
                                                   record("K2", "Hartig Elektro GmbH", "Werkstatt Halle Ost")};
    // Beside another name cut alike, the entry may be either's: the grid shows nothing of the host for the row, which
    // would stand for a choice, and the write names it.
    const struct {
        std::vector<std::string> records;
        const char* rows;
        const char* reports;
    } cases[] = {
        {besideAnother, "||?|\n||?|\n||?|", ""},
        {twoLocations, "||?|\n||?|", ""},
        {alone, "Hartig Elektr|K1|X|Hall\nHartig Elektr||?|", "K1|Hartig Elektr\nK2|Hartig Elektr"},
    };
    // The two doubtful cases come first and store nothing. In the last one a single name fits the
    // short entry, and both records are stored under it.
    for (const auto& [records, rows, reports] : cases) {
        const std::string file = ExportFile(records);
        Work({}, file);
        EXPECT_EQ(Rows("CUST_APP, DEV_NO_APP, DEV_EXIST_ICON, LOC_APP"), rows);
        const ProcessResult run = Work(
            preview ? std::vector<Arguments>{kMarkAll, kPreview, kImport} : std::vector<Arguments>{kMarkAll, kImport},
            file);
        EXPECT_EQ(Reports(), reports) << run;
        // The warning and the reports exclude each other: it must appear exactly where nothing was
        // stored.
        EXPECT_EQ(Shows(run, "warning", EIDS::MsgRecordsNotWritten), *reports == '\0') << run;
        // No full name was added beside its short form, neither as customer nor, below, as
        // location.
        EXPECT_EQ(host.Query("SELECT count(*) FROM C_CUSTOMER WHERE CUST_ID > 0"), "3");
        EXPECT_EQ(host.Query("SELECT count(*) FROM C_LOCATION WHERE LOCATION_ID > 0"), "2") << run;
    }
    // The report of K1 went to the device that was there, and no second K1 was created.
    EXPECT_EQ(host.Query("SELECT DEV_ID FROM C_DEVICE WHERE DEV_NO = 'K1'"), "2");
}
TEST_F(Review, RowsWrittenOneAtATimeFileNoTwoNamesUnderTheEntryOfTheirShortForm) {
    host.Query("INSERT INTO C_CUSTOMER VALUES (3, 'Hartig Elektr', 'C3')");
    const auto record = [](const std::string& item, const std::string& site) {
        return "DATE 05-MAR-21;ITEM " + item + ";SITE " + site + ";USER Ann;VISUAL F";
    };
    const std::string file = ExportFile({record("K1", "Hartig Elektro GmbH"), record("K2", "Hartig Elektrik AG")});
    // The row that is not written still holds the other name that the entry may stand for.
    for (const int row : {1, 2}) {
        // If the check looked at the marked row alone, K1 would go under the short entry in the
        // first run and K2 in the second, and two firms would share one customer.
        const ProcessResult run = Work({Mark(row), kImport}, file);
        EXPECT_EQ(Reports(), "") << run;
        EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten)) << run;
    }
    EXPECT_EQ(host.Query("SELECT count(*) FROM C_CUSTOMER WHERE CUST_ID > 0"), "3");
}

// Runs the test once with true and once with false; the function gives the two runs readable
// names.
INSTANTIATE_TEST_SUITE_P(Review, ReviewOfNamesStoredShort, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithThePreview" : "WithoutThePreview";
                         });

}  // namespace
}  // namespace test
