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

    test::TempFolder folder;
    TSQLiteUniProvider provider{nullptr};
    TUniConnection connection{nullptr};
};

TEST_F(RowBatchTest, EveryRowThatIsAddedAndFlushedIsWrittenOnceWithItsOwnValues) {
    // Around the size of a batch, where a statement is full or left over.
    for (const int count : {0, 1, 63, 64, 65, 128, 130}) {
        connection.ExecSQL(u"DELETE FROM T");
        F6500::CRowBatch batch(connection, u"INSERT INTO T (POS, NAME, MARK) VALUES", u"(?, ?, 7)");
        std::vector<UnicodeString> expected;
        for (int pos = 0; pos < count; ++pos) {
            const UnicodeString name = u"n'" + IntToStr(pos);
            batch.Add({pos, name});
            expected.push_back(IntToStr(pos) + u" " + name + u" 7");
        }
        batch.Flush();
        batch.Flush();
        EXPECT_EQ(Rows(), expected) << count;
    }
}

TEST_F(RowBatchTest, RowsThatAreNotFlushedAreNotWritten) {
    {
        F6500::CRowBatch batch(connection, u"INSERT INTO T (POS, NAME, MARK) VALUES", u"(?, ?, ?)");
        batch.Add({1, u"a", 0});
    }
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
