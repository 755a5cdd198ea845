// What an import makes of the host's data, options and rights.

#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;

using HostData = ImportTest;

// The order of the dates decides, not the order in the file. For A the newer report comes first,
// and for B both are of the same day, where the later one in the file counts.
TEST_F(HostData, AnOlderReportNeverOverridesANewerOne) {
    const std::string bytes = ExportFile({
        Record("A", "05-MAR-23", "VISUAL F"),
        Record("A", "05-MAR-21", "VISUAL P"),
        Record("B", "05-MAR-23", "VISUAL P"),
        Record("B", "05-MAR-23", "VISUAL F"),
    });
    ASSERT_TRUE(Succeeded(host.Import(bytes)));
    // For A, report 1 of 2023 stays the last one and report 2 of 2021 becomes both first and
    // previous. For B, reports 3 and 4 share a day, so 4 is the last and its failure sets status
    // 4. The next test of a failed device falls on the day of the last.
    EXPECT_EQ(host.Query("SELECT STATUS, F_STATUS_OF_STANDARD_TEST, date(F_LAST_STANDARD_TEST), "
                         "date(F_NEXT_STANDARD_TEST), FIRST_REPORT_ID, PREV_REPORT_ID, LAST_REPORT_ID FROM C_DEVICE"),
              "4|4|2023-03-05|2023-03-05|2|2|1\n4|4|2023-03-05|2023-03-05|3|3|4");

    // The same records again, which the host would hold already.
    ForgetReports();
    ASSERT_TRUE(Succeeded(host.Import(bytes, {"--do", "fCB_TaskKind=Maintenance"})));
    // The due dates of a task kind follow the same rule as the standard test: both devices show
    // the failure of 2023-03-05, although A's older pass was read after it.
    EXPECT_EQ(host.Query("SELECT K_TASK_KIND_ID, F_STATUS, F_USER_STATUS, date(F_LAST_DATE) FROM DEVICE_DUE_DATE"),
              "2|4|I|2023-03-05\n2|4|A|2023-03-05");
    // Each device has a single due date, and both of its reports point to it, the older one
    // included.
    EXPECT_EQ(host.Query("SELECT group_concat(K_DUE_DATE_ID) FROM TEST_REPORT"), "1,1,2,2");
    EXPECT_EQ(host.Setting("Last task kind"), "Maintenance");
}

TEST_F(HostData, ADevicesReportsFarApartInOneImportAllCount) {
    // Enough records between the two of A that the host's caches are cleared meanwhile.
    std::vector<std::string> records = {Record("A", "05-MAR-23", "VISUAL F")};
    // These records take report IDs 2 to 251, one device each. The closing two, for A and B0, thus
    // become 252 and 253, which the expected rows below rely on.
    for (int i = 0; i < 250; ++i) {
        records.push_back(Record("B" + std::to_string(i), "05-MAR-22", "VISUAL P"));
    }
    records.push_back(Record("A", "05-MAR-21", "VISUAL P"));
    records.push_back(Record("B0", "05-MAR-24", "VISUAL F"));
    ASSERT_TRUE(Succeeded(host.Import(ExportFile(records))));
    // A keeps report 1 of 2023 as its last, although 252 was stored long after it. B0 moves on to
    // 253, as that test is newer, and its status changes from 3 to 4. B1 has a single report,
    // which is first, previous and last at once.
    EXPECT_EQ(host.Query("SELECT DEV_NO, STATUS, F_STATUS_OF_STANDARD_TEST, date(F_LAST_STANDARD_TEST), "
                         "date(LAST_SAFETY_TEST), FIRST_REPORT_ID, PREV_REPORT_ID, LAST_REPORT_ID FROM C_DEVICE "
                         "WHERE DEV_NO IN ('A', 'B0', 'B1')"),
              "A|4|4|2023-03-05|2023-03-05|252|252|1\n"
              "B0|4|4|2024-03-05|2024-03-05|2|2|253\n"
              "B1|3|3|2022-03-05|2022-03-05|3|3|3");
}

TEST_F(HostData, ANumberThatTheHostFindsAsADeviceOfTheSameImportGetsThatDevice) {
    // The host finds a number also by its Windows-1252 form, in which the second item reads as the first.
    const std::string bytes = "\xEF\xBB\xBF" + ExportFile({
                                                   Record("?-1", "05-MAR-23", "VISUAL F"),
                                                   Record("\xC4\x80-1", "05-MAR-24", "VISUAL P"),
                                               });
    ASSERT_TRUE(Succeeded(host.Import(bytes)));
    // One device carries both reports instead of a second device being created under a number that
    // the host cannot tell from the first. The newer pass decides its status.
    EXPECT_EQ(host.Query("SELECT DEV_NO, STATUS, FIRST_REPORT_ID, LAST_REPORT_ID FROM C_DEVICE"), "?-1|3|1|2");
}

// The host already holds a report of 2024 when a pass of 2021 comes in. The status must follow the
// later report, whatever that one says.
TEST_F(HostData, ALaterReportOfTheHostDecidesTheDevicesStatus) {
    const std::string bytes = ExportFile({Record("A", "05-MAR-21", "VISUAL P")});
    host.Import(bytes);
    // Moves the stored report past the date of the record, which turns the next import into an
    // older test.
    host.Query("UPDATE TEST_REPORT SET TEST_DATE = '2024-01-01 00:00:00'");
    // Of these final results 2 alone leads to status 3; both 1 and 7 lead to 4. Were the imported
    // pass to decide, the status would be 3 each time.
    for (const auto& [result, status] : {std::pair{"1", "4"}, {"2", "3"}, {"7", "4"}}) {
        host.Query(std::string("UPDATE TEST_REPORT SET FINAL_RSLT = ") + result + " WHERE REPORT_ID = 1");
        // Else the host would hold the record's report of the last round already.
        host.Query("DELETE FROM TEST_REPORT WHERE REPORT_ID <> 1");
        ASSERT_TRUE(Succeeded(host.Import(bytes)));
        EXPECT_EQ(host.Query("SELECT STATUS FROM C_DEVICE"), status) << "final result " << result;
    }
}

TEST_F(HostData, AnOlderTestNeverClearsAFailureThatTheHostHoldsWithoutAReport) {
    // The device's last test stands in the host, but its report is not there: removed, or stored by other means.
    struct Case {
        std::string stored;  // status and last test of the device
        std::string record;
        std::string device;
    };
    // Each row gives what the host holds, the record that comes in, and the device's status and
    // last test afterwards.
    const Case cases[] = {
        {"4, '2024-03-05'", Record("A", "05-MAR-21", "VISUAL P"), "4|2024-03-05"},
        {"4, '2024-03-05'", Record("A", "05-MAR-21", "VISUAL F"), "4|2024-03-05"},
        // A failure is never hidden behind a pass that the host holds.
        {"3, '2024-03-05'", Record("A", "05-MAR-21", "VISUAL F"), "4|2021-03-05"},
        // A later test than the host's counts, whatever its verdict.
        {"4, '2020-03-05'", Record("A", "05-MAR-21", "VISUAL P"), "3|2021-03-05"},
        {"3, '2020-03-05'", Record("A", "05-MAR-21", "VISUAL F"), "4|2021-03-05"},
    };
    for (const Case& c : cases) {
        // A host of its own for each case, so that neither the status nor the report numbers of
        // one case reach the next.
        StagedHost fresh;
        // This import creates the device, together with report 1 of 2019. The date set afterwards
        // belongs to no report, which is the situation under test.
        ASSERT_TRUE(Succeeded(fresh.Import(ExportFile({Record("A", "05-MAR-19", "VISUAL P")}))));
        fresh.Query("UPDATE C_DEVICE SET (STATUS, LAST_SAFETY_TEST) = (" + c.stored + ")");
        ASSERT_TRUE(Succeeded(fresh.Import(ExportFile({c.record}))));
        // In the third case the date even goes back from 2024 to 2021: the failure has to show,
        // and the device then carries the date of the test that failed.
        EXPECT_EQ(fresh.Query("SELECT STATUS, date(LAST_SAFETY_TEST) FROM C_DEVICE"), c.device)
            << c.stored << " then " << c.record;
        // The link goes to report 2 in every case, as it is the newest report that exists, even
        // where the device's status and date come from the host.
        EXPECT_EQ(fresh.Query("SELECT LAST_REPORT_ID FROM C_DEVICE"), "2");
    }
}

TEST_F(HostData, AnErrorNamesTheStepThatItBrokeOff) {
    // Each pair gives the write that is made to fail and the steps that the message must name,
    // from the outer to the inner one. The steps are compared letter for letter, so they have to
    // match what the add-in prints.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"INSERT ON C_CUSTOMER", {"inserting new customer record"}},
        {"INSERT ON C_LOCATION", {"insering location record"}},
        {"INSERT ON C_DEV_TYPE", {"prepairing device type record", "inserting device type record"}},
        {"INSERT ON C_DEVICE", {"insering inventory record"}},
        {"INSERT ON TEST_RSLT", {"saving test reports"}},
        {"UPDATE ON C_DEVICE WHEN NEW.STATUS = 4", {"saving test reports"}},
    };
    // The tables must exist before a trigger can be put on them.
    host.Run();
    for (const auto& [event, steps] : cases) {
        // Replaces the trigger of the round before, so that one write fails at a time. As the
        // failed import leaves nothing behind, the same record is new again in each round and
        // reaches the same inserts.
        host.Query("DROP TRIGGER IF EXISTS fault; CREATE TRIGGER fault BEFORE " + event +
                   " BEGIN SELECT RAISE(ABORT, 'disk on fire'); END");
        std::string pattern = "error: ";
        for (const std::string& step : steps) {
            pattern += "TESMARO-AddIn: Unknown error while " + step + ": ";
        }
        // The department makes the import create a location, and the failed test brings the device
        // to status 4. Without these two the location trigger and the last one would never fire.
        const ProcessResult run = host.Import(ExportFile({Record("A", "05-MAR-21", "DEPT1 Hall;VISUAL F")}));
        EXPECT_TRUE(Failed(run));
        // The host rolls the whole write back, which the heading does not say.
        EXPECT_THAT(run.output, testing::ContainsRegex(pattern + "[^-]*disk on fire Nothing was stored\\.\n")) << event;
    }
}

TEST_F(HostData, WithoutTheTestingRightTheOfferedNameIsFinal) {
    const std::string bytes = ExportFile({"DATE 05-MAR-21;ITEM A;SITE Acme;VISUAL P"});
    const Arguments typeBob = {"--deny", "GLOBAL.TESTING.5", "--do", "E_Pruefer=Bob"};
    // The first run may still type a name despite the missing right, as there is none to offer. It
    // also makes Bob the name that the next run offers.
    ASSERT_TRUE(Succeeded(host.Import(bytes, typeBob))) << "no name is on offer yet";
    // Now Bob is on offer, so the field is closed, and the host reports that the step could not be
    // carried out.
    EXPECT_THAT(host.Import(bytes, typeBob).output, testing::HasSubstr("E_Pruefer is hidden or disabled"));

    host.SetHostOption("LoginNameAsTesterName", "true");
    ASSERT_TRUE(Succeeded(host.Import(bytes, {"--deny", "GLOBAL.TESTING.5"})));
    // Two rows for three imports: the second run stored nothing. The third took the login name,
    // which goes before the last tester.
    EXPECT_EQ(host.Query("SELECT TESTER_NAME = 'Bob' FROM TEST_REPORT"), "1\n0");
}

// The task kind is chosen first and the box ticked afterwards, so the tick has to undo a choice
// already made. The failure then counts for the standard test, and no due date appears.
TEST_F(HostData, NeverAskingAgainAlsoDropsTheChosenTaskKind) {
    ASSERT_TRUE(Succeeded(host.Import(ExportFile({Record("A", "05-MAR-21", "VISUAL F")}),
                                      {"--do", "fCB_TaskKind=Maintenance", "--do", "fCheckBox_NeverUseTask"})));
    EXPECT_EQ(host.Query("SELECT F_STATUS_OF_STANDARD_TEST, (SELECT count(*) FROM DEVICE_DUE_DATE) FROM C_DEVICE"),
              "4|0");
    EXPECT_EQ(host.Setting("Use task kinds"), "0");
}

TEST_F(HostData, TheNextTestFollowsTheTypeOrItsTask) {
    host.Run();
    // The types and tasks are written straight into the tables, because the intervals, units and
    // hazard class used here do not come from an export. The task kind's ID does not fit into 32
    // bits, so cutting it short anywhere would lose the task.
    host.Query(R"(
        INSERT INTO C_CUSTOMER VALUES (1, 'Acme', '1');
        INSERT INTO C_DEV_TYPE (TYPE_ID, MANUFACTURER_ID, TYPE_NAME, TEST_INTERVAL, F_INTERVAL_1, F_INTERVAL_UNIT_1,
                                F_INTERVAL_UNIT_2, F_INTERVAL_UNIT_3)
            VALUES (1, -1, 'Saw', 6, 2, 3, -1, -1), (2, -1, 'Lamp', 24, 0, 0, 0, 0);
        INSERT INTO C_DEVICE (DEV_NO, CUST_ID, TYPE_ID, F_HAZARD_CLASS)
            VALUES ('Weeks', 1, 1, 3), ('Months', 1, 1, 0), ('ByHand', 1, 2, 0), ('NoType', 1, NULL, 0);
        INSERT INTO DEVICE_TASK_KIND VALUES (5000000000, 'Wide');
        INSERT INTO DEVICE_TASK (K_ID, K_TASK_KIND_ID, F_DSGN, F_AUTO_UPDATE, F_INTERVAL_0, F_INTERVAL_UNIT_0)
            VALUES (7, 5000000000, 'Saw check', 1, 3, 1), (8, 5000000000, 'Lamp check', 0, 3, 1);
        INSERT INTO DEV_TYPE_TASK VALUES (1, 1, 7), (2, 2, 8);)");
    const std::string bytes = ExportFile({
        Record("Weeks", "31-JAN-21", "TYPE1 Saw;VISUAL P"),
        Record("Months", "31-JAN-21", "TYPE1 Saw;VISUAL P"),
        Record("ByHand", "31-JAN-21", "TYPE1 Lamp;VISUAL P"),
        Record("NoType", "31-JAN-21", "VISUAL P"),
    });
    constexpr char kNext[] = "SELECT date(F_NEXT_TEST_DATE), K_TASK_ID, TEST_SPEC_NAME FROM TEST_REPORT ";

    ASSERT_TRUE(Succeeded(host.Import(bytes)));
    // From 2021-01-31, Weeks gets 2 of unit 3, which is 14 days. Months falls back on the type's 6
    // months and ByHand on its 24. The device without a type in the host gets 12 months.
    EXPECT_EQ(host.Query(kNext), "2021-02-14||\n2021-07-31||\n2023-01-31||\n2022-01-31||");

    ForgetReports();
    ASSERT_TRUE(Succeeded(host.Import(bytes, {"--do", "fCB_TaskKind=Wide"})));
    // Saw check sets 3 of unit 1, which is three years, so 2024-01-31 replaces the type's 6
    // months. Lamp check has F_AUTO_UPDATE at 0 and gives no date at all, though the report still
    // names the task. A device without a task keeps its 12 months.
    EXPECT_EQ(host.Query(kNext + std::string("WHERE REPORT_ID > 1")),
              "2024-01-31|7|Saw check\n|8|Lamp check\n2022-01-31||");
    // Device 2 is Months. Its due date carries the full ID of the task kind and the same date as
    // its report.
    EXPECT_EQ(host.Query("SELECT K_TASK_KIND_ID, K_TASK_ID, date(F_DATE) FROM DEVICE_DUE_DATE WHERE DEV_ID = 2"),
              "5000000000|7|2024-01-31");
}

TEST_F(HostData, OptionsAndSettingsReachTheRecords) {
    host.SetHostOption("DevTpyeTestInterval", "9");
    host.SetHostOption("TestInterval0", "10");
    // With the interval of 10 set before, unit 4 means days: the test of 5 March is followed by
    // the next on 15 March, as expected below.
    host.SetHostOption("TestIntervalUnit0", "4");
    host.SetHostOption("DefaultReportProtection", "TRUE");
    host.Set("test kind", "DGUV V3");
    host.Set("Save department as location", "0");
    ASSERT_TRUE(Succeeded(host.Import(
        ExportFile({Record("A", "05-MAR-21", "SITE1 Hall;DEPT1 Sales;TYPE1 Saw;VISUAL P"), "DATE 06-MAR-21;VISUAL P"}),
        {"--do", "B_Tester"})));
    // The second record has no item, so its number is made from the date and its position 2 in the
    // file. It names no tester either, and the B_Tester step fills in the name there, while the
    // first keeps Ann.
    EXPECT_EQ(host.Query("SELECT DEV_NO, TYPE_NAME, TEST_INTERVAL, date(F_NEXT_TEST_DATE), TEST_KIND, F_PROTECTED, "
                         "TESTER_NAME FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) JOIN C_DEV_TYPE USING (TYPE_ID)"),
              "A|Saw|9|2021-03-15|3|1|Ann\nInvNr 06-MAR-21-2|Unbekannt SK ?|9|2021-03-16|3|1|Erika Mustermann");

    constexpr char kPlace[] = "SELECT LOCATION_ID, K_DEPARTMENT_ID FROM C_DEVICE WHERE DEV_NO = 'A'";
    const std::string moved = ExportFile({Record("A", "07-MAR-21", "SITE1 Yard;VISUAL P")});
    host.Import(moved);
    // The record names another location, but without the option a known device stays where it was.
    EXPECT_EQ(host.Query(kPlace), "1|1");
    host.Set("update device data", "1");
    host.Import(moved);
    // With the option on, the device moves to the new location. The record names no department, so
    // the old one is cleared to 0 rather than kept beside a place that it may not belong to.
    EXPECT_EQ(host.Query(kPlace), "2|0");
}

TEST_F(HostData, WithoutTheRightToImportNothingIsRead) {
    // Each command is paired with the one right that it needs: 200 and 202 share theirs, while 201
    // and 204 have one each for devices and for types.
    const std::pair<int, const char*> cases[] = {
        {200, "GLOBAL.DB.5"}, {202, "GLOBAL.DB.5"}, {201, "C_DEVICE.5"}, {204, "C_DEV_TYPE.5"}};
    for (const auto& [command, right] : cases) {
        const ProcessResult run =
            host.Import(ExportFile({Record("A", "05-MAR-21", "VISUAL P")}), {"--deny", right}, command);
        EXPECT_TRUE(Failed(run));
        EXPECT_TRUE(Shows(run, "warning", EIDS::MsgNoRight));
    }
    // The one row is the host's own unknown type. Not even the four placeholder types were
    // created, so the right is checked before any preparation of the tables.
    EXPECT_EQ(host.Query("SELECT count(*) FROM C_DEV_TYPE"), "1");
}

TEST_F(HostData, AnImportOfTypesNamesTheRecordsWhoseTypesItLeftOut) {
    // Beside each record that gives no type, a sound twin whose type is stored.
    const std::string bytes = ExportFile({
        Record("Saw", "05-MAR-21", "TYPE1 Saw;VISUAL F"),
        Record("Drill", "05-XYZ-21", "TYPE1 Drill;VISUAL P"),
        Record("Lamp", "05-MAR-21", "TYPE1 Lamp;NOTE1 none"),
    });
    const ProcessResult run = host.Import(bytes, {}, 204);
    ASSERT_TRUE(Succeeded(run));
    // The undated record loses its type, but Lamp, which has no tests, is not named: for an import
    // of types that is no reason to leave it out.
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgTypesNotWritten, "2 (Drill) – no readable date."));
    EXPECT_FALSE(Shows(run, "warning", EIDS::MsgRecordsNotWritten)) << "no record is stored as a report here";
    // IDs up to 4 belong to the placeholder types.
    EXPECT_EQ(host.Query("SELECT group_concat(TYPE_NAME) FROM C_DEV_TYPE WHERE TYPE_ID > 4"), "Saw,Lamp");

    // Without the right to create types, those that stand are found, and those that would be new are named.
    const ProcessResult denied = host.Import(ExportFile({
                                                 Record("Saw", "05-MAR-21", "TYPE1 Saw;VISUAL F"),
                                                 Record("Kettle", "05-MAR-21", "TYPE1 Kettle;VISUAL P"),
                                                 Record("Kettle2", "05-MAR-21", "TYPE1 Kettle;VISUAL P"),
                                                 Record("Lamp", "05-MAR-21", "TYPE1 Lamp;VISUAL P"),
                                             }),
                                             {"--deny", "C_DEV_TYPE.1"}, 204);
    ASSERT_TRUE(Succeeded(denied));
    // Both records with the missing type are named, and they share one reason. Saw and Lamp exist
    // already and need no right to be created.
    EXPECT_TRUE(Shows(denied, "warning", EIDS::MsgTypesNotWritten,
                      "2 (Kettle), 3 (Kettle2) – its device type could not be created."));
    EXPECT_EQ(host.Query("SELECT count(*) FROM C_DEV_TYPE WHERE TYPE_NAME = 'Kettle'"), "0");

    // The whole import stores the report under the unknown type, and names nothing.
    const ProcessResult whole =
        host.Import(ExportFile({Record("Kettle", "05-MAR-21", "TYPE1 Kettle;VISUAL P")}), {"--deny", "C_DEV_TYPE.1"});
    ASSERT_TRUE(Succeeded(whole));
    EXPECT_THAT(whole.output, testing::Not(testing::HasSubstr("warning")));
    // The report is kept and its device gets type -1, so a missing right costs the type but not
    // the test.
    EXPECT_EQ(host.Query("SELECT TYPE_ID FROM C_DEVICE JOIN TEST_REPORT USING (DEV_ID)"), "-1");
}

TEST_F(HostData, OtherMissingRightsAreNoErrors) {
    ASSERT_TRUE(Succeeded(host.Import(
        ExportFile({Record("Known", "05-MAR-21", "TYPE1 Saw;DEPT1 Hall;VISUAL P")}),
        {"--deny", "C_CUSTOMER.1", "--deny", "C_DEV_TYPE.1", "--deny", "C_LOCATION.1", "--deny", "C_DEVICE.2"})));
    // Each missing right leaves its own part out: customer and type fall back to -1, the location
    // to 0, and the status stays empty because the device may not be changed. The report itself is
    // stored.
    EXPECT_EQ(host.Query("SELECT CUST_ID, TYPE_ID, LOCATION_ID, STATUS FROM C_DEVICE"), "-1|-1|0|");

    const ProcessResult run =
        host.Import(ExportFile({Record("New", "05-MAR-21", "VISUAL F"), Record("Known", "06-MAR-21", "VISUAL F")}),
                    {"--deny", "C_CUSTOMER.1", "--deny", "C_DEVICE.1", "--deny", "DEVICE_DUE_DATE.2", "--deny",
                     "GLOBAL.TESTING.7", "--deny", "GLOBAL.TESTING.8", "--do", "fCB_TaskKind=Maintenance"});
    ASSERT_TRUE(Succeeded(run));
    // Without the right to create devices a report has nothing to belong to, so this is the one
    // case here in which the record is left out and named.
    EXPECT_TRUE(Shows(run, "warning", EIDS::MsgRecordsNotWritten, "1 (New) – its device could not be created."));
    EXPECT_EQ(Verdicts(), "Known|0\nKnown|3");
    // Report 1 comes from the run before, in which GLOBAL.TESTING.7 and GLOBAL.TESTING.8 were not
    // denied, and it has no snapshot. Report 2 has one and is protected.
    EXPECT_EQ(host.Query("SELECT REPORT_ID, F_PROTECTED FROM SNAPSHOT_DEVICE JOIN TEST_REPORT USING (REPORT_ID)"),
              "2|1");
    // Maintenance was chosen, but the right to its due dates is missing, so the run leaves them
    // out without a complaint.
    EXPECT_EQ(host.Query("SELECT count(*) FROM DEVICE_DUE_DATE"), "0");
}

TEST_F(HostData, StoredTextsAreInTheDatabasesLanguage) {
    host.Run();
    // Changes the country that the database gives, while the language of the program stays as it
    // is.
    host.Query("UPDATE SP_GET_COUNTRY SET CODE = 276");
    const ProcessResult run = host.Import(ExportFile({Record("A", "05-MAR-21", "VISUAL P")}));
    EXPECT_TRUE(Shows(run, "information", EIDS::MsgTransferEnded));
    // The caption alone turns German: it is stored for everyone who opens the database, not for
    // the user who runs the import.
    EXPECT_EQ(host.Query("SELECT CAPTION FROM TEST_REPORT_ITEM"), "Sichtprüfung");
}

TEST_F(HostData, TheOptionsAreSavedOnOkAlone) {
    Arguments steps = {"--command", "210",
                       "--do",      "fCB_UseImportInterface=1",
                       "--do",      "CB_Firmware=1.8.3",
                       "--do",      "FComboBox_Transferstart=ask",
                       "--do",      "cxLookupComboBox=VDE 0751",
                       "--do",      "FBtn_Cancel"};
    // Joins the four settings into one text, so that a mismatch shows all of them at once.
    const auto saved = [&] {
        return host.Setting("Use Importinterface") + "|" + host.Setting("Firmware") + "|" + host.Setting("Transfer") +
               "|" + host.Setting("Pause");
    };
    ASSERT_TRUE(Succeeded(host.Run(steps)));
    EXPECT_NE(host.Setting("Use Importinterface"), "1");
    // Exchanges the closing step alone, so both runs make the very same entries and differ in
    // nothing but the button.
    steps.back() = "Fbtn_Ok";
    ASSERT_TRUE(Succeeded(host.Run(steps)));
    // Firmware and transfer start are saved as numbers, 2 for "1.8.3" and 2 for "ask", not as the
    // text of the box. The test kind, by contrast, is saved by its name.
    EXPECT_EQ(saved(), "1|2|2|0");
    EXPECT_EQ(host.Setting("test kind"), "VDE 0751");
}

TEST_F(HostData, ATestKindThatTheHostLacksIsKeptAsText) {
    host.Set("test kind", "Own kind");
    ASSERT_TRUE(Succeeded(host.Import(ExportFile({Record("A", "05-MAR-21", "VISUAL P")}))));
    // There is no number to store, so TEST_KIND stays empty and the name goes into F_TEST_KIND. A
    // kind that the host knows does it the other way round.
    EXPECT_EQ(host.Query("SELECT TEST_KIND, F_TEST_KIND FROM TEST_REPORT"), "|Own kind");
}

TEST_F(HostData, TheDefaultTestKindIsAChoiceOfTheOptions) {
    // Opens the options, picks the kind, confirms, and returns what was saved. The second call
    // starts from the choice of the first, so it also shows that a saved kind can be replaced.
    const auto choose = [&](const std::string& kind) {
        EXPECT_TRUE(Succeeded(host.Run({"--command", "210", "--do", "cxLookupComboBox=" + kind, "--do", "Fbtn_Ok"})));
        return host.Setting("test kind");
    };
    EXPECT_EQ(choose("DGUV V3"), "DGUV V3");
    EXPECT_EQ(choose("DIN EN 50678 (VDE 0701)"), "DIN EN 50678 (VDE 0701)");
}

}  // namespace
}  // namespace test
