/*
 * Checks batched SQL inserts and the position clause against a real SQLite database. Each test
 * starts with an empty table T in a database file of its own, fills it through a batch or plain
 * statements, and reads it back with a query. Added rows count as written only after Flush, so the
 * tests flush before they compare, except the one on unflushed rows.
 */
#include "addin/review/F6500_row_batch.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

class RowBatchTest : public testing::Test {
protected:
    RowBatchTest() {
        connection.setProviderName(u"SQLite");
        connection.setDatabase(folder.Write("rows.db", ""));
        connection.Connect();
        connection.ExecSQL(u"CREATE TABLE T (POS INTEGER PRIMARY KEY, NAME TEXT NOT NULL, MARK INTEGER NOT NULL)");
    }

    /// Each row as "POS NAME MARK", in the order of POS.
    std::vector<UnicodeString> Rows() {
        TUniQuery query(nullptr);
        query.setConnection(&connection);
        query.setSQL(u"SELECT POS || ' ' || NAME || ' ' || MARK FROM T ORDER BY POS");
        query.Open();
        std::vector<UnicodeString> rows;
        for (; !query.getEof(); query.Next()) {
            rows.push_back(query.getField(0)->getAsString());
        }
        return rows;
    }

    // The order matters: the connection is destroyed first, while the provider and the folder with
    // its database file still exist.
    test::TempFolder folder;
    TSQLiteUniProvider provider{nullptr};
    TUniConnection connection{nullptr};
};

TEST_F(RowBatchTest, EveryRowThatIsAddedAndFlushedIsWrittenOnceWithItsOwnValues) {
    // Around the size of a batch, where a statement is full or left over.
    for (const int count : {0, 1, 63, 64, 65, 128, 130}) {
        // POS is the primary key, so rows left from the previous count would collide with the new
        // ones.
        connection.ExecSQL(u"DELETE FROM T");
        F6500::CRowBatch batch(connection, u"INSERT INTO T (POS, NAME, MARK) VALUES", u"(?, ?, 7)");
        std::vector<UnicodeString> expected;
        for (int pos = 0; pos < count; ++pos) {
            // The apostrophe would end an SQL string literal if the name were pasted into the
            // statement instead of bound.
            const UnicodeString name = u"n'" + IntToStr(pos);
            batch.AddRow(pos, name);
            expected.push_back(IntToStr(pos) + u" " + name + u" 7");
        }
        batch.Flush();
        // The second Flush must find nothing left to write; a repeated insert would violate the
        // primary key.
        batch.Flush();
        EXPECT_EQ(Rows(), expected) << count;
    }
}

TEST_F(RowBatchTest, RowsThatAreNotFlushedAreNotWritten) {
    {
        F6500::CRowBatch batch(connection, u"INSERT INTO T (POS, NAME, MARK) VALUES", u"(?, ?, ?)");
        batch.AddRow(1, u"a", 0);
    }
    // The batch is gone by now, so this also shows that its destruction writes nothing.
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RowBatchTest, ATailEndsEachStatementOnceSoThatRowsCanUpdateTheRowsTheyMeet) {
    // More rows than one statement takes, so that a full and a partial statement both end with the tail.
    constexpr int kRows = 70;
    std::vector<UnicodeString> expected;
    for (int pos = 0; pos < kRows; ++pos) {
        // Even positions get MARK 0 and may be updated, odd ones get 1 and must stay old.
        connection.ExecSQL(u"INSERT INTO T VALUES (?, 'old', ?)", {pos, pos % 2});
        expected.push_back(IntToStr(pos) + (pos % 2 ? u" old 1" : u" new 0"));
    }
    F6500::CRowBatch batch(connection, u"INSERT INTO T (POS, NAME, MARK) VALUES", u"(?, 'new', 0)",
                           u" ON CONFLICT (POS) DO UPDATE SET NAME = excluded.NAME WHERE MARK = 0");
    // Runs to 70 inclusive: 0 to 69 meet existing rows, while 70 meets none and is inserted.
    for (int pos = 0; pos <= kRows; ++pos) {
        batch.AddRow(pos);
    }
    batch.Flush();
    expected.push_back(IntToStr(kRows) + u" new 0");
    EXPECT_EQ(Rows(), expected);
}

TEST_F(RowBatchTest, APositionClauseReachesExactlyTheGivenRows) {
    F6500::CRowBatch batch(connection, u"INSERT INTO T (POS, NAME, MARK) VALUES", u"(?, '', ?)");
    for (int pos = 0; pos < 12; ++pos) {
        batch.AddRow(pos, pos % 2);
    }
    batch.Flush();
    const struct {
        std::vector<std::int64_t> positions;
        std::vector<int> reached;
    } kCases[] = {
        {{}, {}},
        {{5}, {5}},
        {{0, 1, 2, 3}, {0, 1, 2, 3}},
        {{11, 3, 2, 4, 9}, {2, 3, 4, 9, 11}},
        {{7, 7, 6, 7}, {6, 7}},
        {{0, 2, 4, 5, 6, 8, 40}, {0, 2, 4, 5, 6, 8}},
    };
    for (const auto& [positions, reached] : kCases) {
        TUniQuery query(nullptr);
        query.setConnection(&connection);
        // The clause brings its own WHERE. An empty list must reach no row, and repeats or the
        // absent position 40 must not change the result.
        query.setSQL(u"SELECT POS FROM T" + F6500::WherePositions(positions) + u" ORDER BY POS");
        query.Open();
        std::vector<int> found;
        for (; !query.getEof(); query.Next()) {
            found.push_back(query.getField(0)->getAsInteger());
        }
        EXPECT_EQ(found, reached) << testing::PrintToString(positions);
    }
    // A condition appended by AND holds for the whole clause.
    connection.ExecSQL(u"UPDATE T SET NAME = 'x'" + F6500::WherePositions({1, 2, 3, 8}) + u" AND MARK = 1");
    // Positions 1, 2, 3 and 8 have the marks 1, 0, 1 and 0, which leaves 1 and 3. With an
    // unbracketed OR in the clause, AND would bind to its last part alone and 2 could be renamed
    // too.
    TUniQuery query(nullptr);
    query.setConnection(&connection);
    query.setSQL(u"SELECT group_concat(POS) FROM (SELECT POS FROM T WHERE NAME = 'x' ORDER BY POS)");
    query.Open();
    EXPECT_EQ(query.getField(0)->getAsString(), u"1,3");
}

}  // namespace
