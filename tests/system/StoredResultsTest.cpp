// What the reports and due dates of an import hold.

#include "tests/system/Imports.h"

namespace test {
namespace {

using StoredResults = ImportTest;

// An interval unit of -1 counts as no interval, and the search goes down from the device's class
// to class 0. The type is tried first without a task kind, then a task whose own class 0 interval
// must win over the type's.
TEST_F(StoredResults, AHazardClassWithoutAnIntervalFallsBackAsFarAsClassZero) {
    host.Run();
    // The device is in class 2, and classes 1 and 2 have unit -1, so class 0 decides: 5 of unit 2
    // (months) for the type, 4 of unit 4 (days) for the task. Falling through to TEST_INTERVAL
    // would add 24 months instead. The task kind's id, 5000000000, does not fit into 32 bits, so a
    // narrowed id would miss the task.
    host.Query(R"(
        INSERT INTO C_CUSTOMER VALUES (1, 'Acme', '1');
        INSERT INTO C_DEV_TYPE (TYPE_ID, MANUFACTURER_ID, TYPE_NAME, TEST_INTERVAL, F_INTERVAL_0, F_INTERVAL_UNIT_0,
                                F_INTERVAL_UNIT_1, F_INTERVAL_UNIT_2)
            VALUES (1, -1, 'Saw', 24, 5, 2, -1, -1);
        INSERT INTO C_DEVICE (DEV_NO, CUST_ID, TYPE_ID, F_HAZARD_CLASS) VALUES ('A', 1, 1, 2);
        INSERT INTO DEVICE_TASK_KIND VALUES (5000000000, 'Wide');
        INSERT INTO DEVICE_TASK (K_ID, K_TASK_KIND_ID, F_DSGN, F_AUTO_UPDATE, F_INTERVAL_0, F_INTERVAL_UNIT_0,
                                 F_INTERVAL_UNIT_1, F_INTERVAL_UNIT_2)
            VALUES (7, 5000000000, 'Saw check', 1, 4, 4, -1, -1);
        INSERT INTO DEV_TYPE_TASK VALUES (1, 1, 7);)");
    const std::string bytes = ExportFile({Record("A", "05-JAN-21", "TYPE1 Saw;VISUAL P")});

    ASSERT_TRUE(Succeeded(host.Import(bytes)));
    EXPECT_EQ(host.Query("SELECT date(F_NEXT_TEST_DATE) FROM TEST_REPORT"), "2021-06-05") << "five months";
    // The queries have no WHERE, so a report left from the first import would add a second line to
    // the next result.
    ForgetReports();
    ASSERT_TRUE(Succeeded(host.Import(bytes, {"--do", "fCB_TaskKind=Wide"})));
    EXPECT_EQ(host.Query("SELECT date(F_NEXT_TEST_DATE) FROM TEST_REPORT"), "2021-01-09") << "four days";
    // The due date carries the task's id and has to agree with the date in the report.
    EXPECT_EQ(host.Query("SELECT K_TASK_ID, date(F_DATE) FROM DEVICE_DUE_DATE"), "7|2021-01-09");
}

// A due date outside the years 1 to 9999 is held at the nearest edge, in both date columns alike,
// and the import still succeeds.
TEST_F(StoredResults, AnIntervalBeyondTheCalendarEndsAtItsEdge) {
    host.Run();
    // 2000000000 fits into a 32-bit integer, but as weeks it makes 14000000000 days, which does
    // not. Where the class interval is 0, TEST_INTERVAL applies in months: 120000 months are 10000
    // years and pass the edge, while 6 months lead from 2023-03-05 to 2023-09-05.
    host.Query(R"(
        INSERT INTO C_DEV_TYPE (TYPE_ID, MANUFACTURER_ID, TYPE_NAME, TEST_INTERVAL, F_INTERVAL_0, F_INTERVAL_UNIT_0)
            VALUES (1, -1, 'Years', 6, 9999, 1), (2, -1, 'Months', 6, 2000000000, 2), (3, -1, 'Weeks', 6, 2000000000, 3),
                   (4, -1, 'Back', 6, -2000000000, 4), (5, -1, 'Default', 120000, 0, 0), (6, -1, 'Sound', 6, 2, 1),
                   (7, -1, 'SoundDefault', 6, 0, 0);)");
    std::vector<std::string> records;
    // Each name serves as device number and type name, and the order here is that of the expected
    // lines, which are sorted by REPORT_ID.
    for (const char* type : {"Years", "Months", "Weeks", "Back", "Default", "Sound", "SoundDefault"}) {
        records.push_back(Record(type, "05-MAR-23", std::string("TYPE1 ") + type + ";VISUAL P"));
    }
    ASSERT_TRUE(Succeeded(host.Import(ExportFile(records))));
    EXPECT_EQ(host.Query("SELECT DEV_NO, date(F_NEXT_TEST_DATE), date(NEXT_SAFETY_TEST) FROM TEST_REPORT "
                         "JOIN C_DEVICE USING (DEV_ID) ORDER BY REPORT_ID"),
              "Years|9999-12-31|9999-12-31\n"
              "Months|9999-12-31|9999-12-31\n"
              "Weeks|9999-12-31|9999-12-31\n"
              "Back|0001-01-01|0001-01-01\n"
              "Default|9999-12-31|9999-12-31\n"
              "Sound|2025-03-05|2025-03-05\n"
              "SoundDefault|2023-09-05|2023-09-05");
}

// Without a mark, A gets result 3 and final result 3, just as a failure would; B, with its P,
// shows the passing values 2 and 0.
TEST_F(StoredResults, AVisualCheckThatLostItsMarkIsStoredAsFailed) {
    ASSERT_TRUE(
        Succeeded(host.Import(ExportFile({Record("A", "05-MAR-21", "VISUAL"), Record("B", "05-MAR-21", "VISUAL P")}))));
    EXPECT_EQ(host.Query("SELECT DEV_NO, FINAL_RSLT, NAME, RESULT FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) "
                         "JOIN TEST_REPORT_ITEM USING (REPORT_ID) JOIN TEST_RSLT USING (ITEM_ID) ORDER BY REPORT_ID"),
              "A|3|i F6500 Sicht|3\nB|0|i F6500 Sicht|2");
}

TEST_F(StoredResults, AValueIsStoredAsPrintedOrAsUnreadableWithItsMark) {
    // Each spoilt value beside the sound one that it was; an insulation value's limit is its lower one.
    const struct {
        // The device number of the record, which is also the first column of its expected row.
        const char* item;
        const char* tests;
        // The row in the column order of the query below, where a lone blank is the absent sign.
        // "1.8E1" leaves VALUE empty instead of becoming 1.8, yet its P still gives RESULT 2.
        // "&gt;2g9MOHM" loses its sign along with the value, while its limit stays 1.0.
        const char* stored;
    } cases[] = {
        {"Point", "EARTH 0.08 OHM P;LIMIT 0.30 OHM", "Point|0| |0.08||0.3|2|0"},
        {"Comma", "EARTH 0,08 OHM P;LIMIT 0,30 OHM", "Comma|0| |0.08||0.3|2|0"},
        {"CommaFailed", "EARTH 1,87 OHM F;LIMIT 0,30 OHM", "CommaFailed|0| |1.87||0.3|3|3"},
        {"Exponent", "EARTH 1.8E1 OHM P;LIMIT 0.30 OHM", "Exponent|0| |||0.3|2|0"},
        {"ExpFailed", "EARTH 1.8E1 OHM F;LIMIT 3E-1 OHM", "ExpFailed|0| ||||3|3"},
        {"Letter", "EARTH 0.O8 OHM P;LIMIT 0.30 OHM", "Letter|0| |||0.3|2|0"},
        {"Glued", "INS 1 >299MOHM P;LIMIT 1,00 MOHM", "Glued|0|>|299.0|1.0||2|0"},
        {"GluedSpoilt", "INS 1 >2g9MOHM P;LIMIT 1,00 MOHM", "GluedSpoilt|0| ||1.0||2|0"},
    };
    std::vector<std::string> records;
    std::string stored;
    for (const auto& c : cases) {
        records.push_back(Record(c.item, "05-MAR-21", c.tests));
        stored += (stored.empty() ? "" : "\n") + std::string(c.stored);
    }
    // All cases share one import, so an unreadable value must neither fail it nor keep the other
    // records from being stored.
    ASSERT_TRUE(Succeeded(host.Import(ExportFile(records))));
    EXPECT_EQ(
        host.Query("SELECT DEV_NO, KIND, SIGN, VALUE, LOWER_LIMIT, UPPER_LIMIT, RESULT, FINAL_RSLT FROM TEST_REPORT "
                   "JOIN C_DEVICE USING (DEV_ID) JOIN TEST_REPORT_ITEM USING (REPORT_ID) "
                   "JOIN TEST_RSLT USING (ITEM_ID) ORDER BY REPORT_ID"),
        stored);
    // DISTINCT folds equal pairs, so the comma record passes only if it adds no precision or
    // digits that the point record lacks.
    EXPECT_EQ(host.Query("SELECT DISTINCT PRECISION, DIGITS FROM TEST_RSLT JOIN TEST_REPORT_ITEM USING (ITEM_ID) "
                         "JOIN TEST_REPORT USING (REPORT_ID) JOIN C_DEVICE USING (DEV_ID) "
                         "WHERE DEV_NO IN ('Point', 'Comma')"),
              host.Query("SELECT DISTINCT PRECISION, DIGITS FROM TEST_RSLT JOIN TEST_REPORT_ITEM USING (ITEM_ID) "
                         "JOIN TEST_REPORT USING (REPORT_ID) JOIN C_DEVICE USING (DEV_ID) WHERE DEV_NO = 'Point'"));
}

}  // namespace
}  // namespace test
