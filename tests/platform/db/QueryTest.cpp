/*
 * Runs the database layer against a real SQLite file that is created anew for each fixture test.
 * The fixture connects, fills table T with three rows and shares one query, which Select points at
 * a new statement and opens. Statements sent through the connection change the table behind that
 * query, and the tests then read the effect back through its fields. The date conversions are
 * tested without a database, and the last test follows the events that travel from a data set
 * through a data source to a link.
 */
#include <functional>

#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

using platform::DataEvent;
using testing::ElementsAre;

class QueryTest : public testing::Test {
protected:
    QueryTest() {
        connection.setProviderName(u"SQLite");
        // The file has to exist before Connect, which raises for a path that is not there, as
        // MistakesRaise shows.
        connection.setDatabase(folder.Write("test.db", ""));
        connection.Connect();
        connection.ExecSQL(u"CREATE TABLE T (ID INTEGER PRIMARY KEY, NAME TEXT UNIQUE, MARK BOOLEAN, DAY DATETIME)");
        // MARK and DAY stay NULL in all three rows, which later tests use as their unset values.
        connection.ExecSQL(u"INSERT INTO T (ID, NAME) VALUES (10, 'a'), (20, 'b'), (30, 'c')");
        query.setConnection(&connection);
    }

    void Select(const UnicodeString& sql, TParamValues params = {}) {
        query.setSQL(sql, std::move(params));
        query.Open();
    }

    // Collects the names of the matching rows in ID order. The condition is pasted into the SQL as
    // it is, so it suits only literals written in a test. The shared query is left at its end with
    // a new selection, so earlier rows and positions are lost.
    std::vector<UnicodeString> Names(const UnicodeString& condition) {
        Select(u"SELECT NAME FROM T WHERE " + condition + u" ORDER BY ID");
        std::vector<UnicodeString> names;
        for (; !query.getEof(); query.Next()) {
            // The lower-case name finds the column NAME, so the lookup ignores case.
            names.push_back(query.FieldByName(u"name")->getAsString());
        }
        return names;
    }

    // Members are destroyed in reverse order: the query goes before its connection, and the folder
    // goes last, when nothing has the database file open any more.
    test::TempFolder folder;
    TSQLiteUniProvider provider{nullptr};
    TUniConnection connection{nullptr};
    TUniQuery query{nullptr};
};

TEST_F(QueryTest, BoundTextsAreDataAndNothingElse) {
    // The last text is given its length of 3, because a plain literal would end at the embedded
    // zero character.
    for (const UnicodeString& text : {UnicodeString(u"'); DROP TABLE T; --"), UnicodeString(u":name ? %s \"ä€𝄞\""),
                                      UnicodeString(u"007"), UnicodeString(), UnicodeString(u"a\0b", 3)}) {
        connection.ExecSQL(u"UPDATE T SET NAME = ? WHERE ID = ?", {text, 20});
        // The default-constructed text must be stored as a text and not as NULL: in SQL, NAME =
        // NULL is never true, and the count would be 0 instead of 1.
        Select(u"SELECT * FROM T WHERE NAME = ?", {text});
        ASSERT_EQ(query.getRecordCount(), 1);
        EXPECT_EQ(query.FieldByName(u"NAME")->getAsString(), text);
    }
}

TEST_F(QueryTest, DatesAreStoredInOneFormAndShownInTheLocale) {
    const TDateTime day = EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0);
    connection.ExecSQL(u"UPDATE T SET DAY = ? WHERE ID = 10", {platform::ToFieldValue(day)});
    test::UseLocale(u"de_DE");
    // Comparing DAY with a literal proves the stored form, independent of the locale set before.
    // Row 20 joins in to show an unset date.
    Select(u"SELECT DAY FROM T WHERE DAY = '2024-02-29 13:05:09' OR ID = 20");
    EXPECT_EQ(query.getField(0)->getAsString(), u"29.02.2024 13:05:09");
    query.Next();
    EXPECT_TRUE(query.getField(0)->getValue() == TFieldValue());
    EXPECT_EQ(query.getField(0)->getAsString(), u"");
}

TEST(StoredDates, ReadBackAsWrittenAndRefuseWhatIsNoDate) {
    // 30 December 1899 is day zero of TDateTime, so the year 1 gives a negative number and the
    // year 9999 a large positive one.
    for (const TDateTime value : {EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0), EncodeDate(1, 1, 1),
                                  EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 0), EncodeDate(1899, 12, 30)}) {
        const auto text = std::get<UnicodeString>(platform::ToFieldValue(value));
        EXPECT_EQ(double{platform::ParseStoredDate(text)}, double{value}) << ToUtf8(text);
    }
    // The year is padded to four digits, 987 becoming 0987, so that stored texts sort in the order
    // of their dates.
    EXPECT_EQ(platform::ToFieldValue(EncodeDate(987, 6, 5)), TFieldValue(UnicodeString(u"0987-06-05 00:00:00")));

    // Missing parts count as zero: a date alone means midnight, and 13:05 means 13:05:00.
    // Milliseconds are read when present.
    const std::pair<const char16_t*, TDateTime> shorter[] = {
        {u"2024-02-29", EncodeDate(2024, 2, 29)},
        {u"2024-02-29 13:05", EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 0, 0)},
        {u"2024-02-29 13:05:09.250", EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 250)},
    };
    for (const auto& [text, value] : shorter) {
        EXPECT_EQ(double{platform::ParseStoredDate(text)}, double{value}) << ToUtf8(text);
    }
    // Covers a day that only leap years have, a month and a minute out of range, letters among the
    // digits, zeros throughout and no text at all. The last one must not be read as second 0.
    for (const char16_t* text : {u"2023-02-29 10:00:00", u"2024-13-01 00:00:00", u"2024-02-29 13:60:00",
                                 u"2024-0a-29 13:05:09", u"0000-00-00 00:00:00", u"", u"2024-02-29 13:05:0x"}) {
        EXPECT_THROW(platform::ParseStoredDate(text), EConvertError) << ToUtf8(text);
    }
}

TEST_F(QueryTest, PostWritesTheEditedRowOnly) {
    // The column is selected under another name, yet Post has to write to MARK. ID comes along to
    // identify the row.
    Select(u"SELECT MARK AS CHOSEN, ID FROM T");
    // Outside Edit a field refuses to be set.
    EXPECT_THROW(query.getField(0)->setAsBoolean(true), EDatabaseError);
    query.Next();
    query.Edit();
    query.getField(0)->setAsBoolean(true);
    query.Post();
    // MARK is NULL in the other rows, which a WHERE clause treats as not true.
    EXPECT_THAT(Names(u"MARK"), ElementsAre(u"b"));
}

TEST_F(QueryTest, ARefusedPostCanBeCancelled) {
    // Row 20 already holds 'b' and NAME is UNIQUE, so the update is refused. The second selection
    // also lacks the key column ID.
    for (const char16_t* sql : {u"SELECT NAME, ID FROM T", u"SELECT NAME FROM T"}) {
        Select(sql);
        query.Edit();
        query.getField(0)->setAsString(u"b");
        EXPECT_THROW(query.Post(), EDatabaseError);
        query.Cancel();
        EXPECT_EQ(query.getField(0)->getAsString(), u"a");
    }
}

TEST_F(QueryTest, BookmarksFollowTheirRowsIntoAnotherSelection) {
    Select(u"SELECT * FROM T");
    const TBookmark first = query.getBookmark();
    query.setRecNo(3);
    const TBookmark last = query.getBookmark();
    // Row 30 was record 3 and is record 2 here, so its bookmark cannot be a mere position. Row 10
    // has left the selection, which makes its bookmark invalid.
    Select(u"SELECT * FROM T WHERE ID > 10");
    EXPECT_FALSE(query.BookmarkValid(first));
    query.GotoBookmark(last);
    EXPECT_EQ(query.FieldByName(u"NAME")->getAsString(), u"c");
}

TEST_F(QueryTest, RowsAreCurrentUntilARowChangesOrTheConnectionIsRenewed) {
    EXPECT_FALSE(query.getRowsCurrent());
    Select(u"SELECT * FROM T");
    EXPECT_TRUE(query.getRowsCurrent());
    connection.ExecSQL(u"UPDATE T SET MARK = 1 WHERE ID = 99");
    EXPECT_TRUE(query.getRowsCurrent()) << "a statement that changes no row";
    // The order matters: the second change inserts row 40, which the third deletes and brings
    // back. Even that rollback ends the currency of the rows, although the table is as before.
    const std::function<void()> changes[] = {
        [&] { connection.ExecSQL(u"UPDATE T SET MARK = 1 WHERE ID = 10"); },
        [&] { connection.ExecSQL(u"INSERT INTO T (ID, NAME) VALUES (40, 'd')"); },
        [&] {
            connection.StartTransaction();
            connection.ExecSQL(u"DELETE FROM T WHERE ID = 40");
            connection.Rollback();
        },
        [&] {
            query.Edit();
            // Field 2 is MARK, which the first change set to 1 in row 10.
            query.getField(2)->setAsBoolean(false);
            query.Post();
        },
        [&] {
            connection.Disconnect();
            connection.Connect();
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        query.Close();
        query.Open();
        // Reopening must make the rows current again, or the check after the change would prove
        // nothing.
        ASSERT_TRUE(query.getRowsCurrent()) << i;
        changes[i]();
        EXPECT_FALSE(query.getRowsCurrent()) << i;
    }
    query.Close();
    EXPECT_FALSE(query.getRowsCurrent());
}

TEST_F(QueryTest, RollbackUndoes) {
    connection.StartTransaction();
    connection.ExecSQL(u"DELETE FROM T");
    connection.Rollback();
    // The condition 1 is true for every row.
    EXPECT_THAT(Names(u"1"), ElementsAre(u"a", u"b", u"c"));
}

TEST_F(QueryTest, MistakesRaise) {
    EXPECT_THROW(Select(u"SELECT * FROM MISSING"), EDatabaseError);
    // A failed Open must not leave the query active.
    EXPECT_FALSE(query.getActive());
    // One call takes one statement; the next line leaves a placeholder without a value.
    EXPECT_THROW(connection.ExecSQL(u"SELECT 1; DELETE FROM T"), EDatabaseError);
    EXPECT_THROW(connection.ExecSQL(u"UPDATE T SET NAME = ?"), EDatabaseError);
    connection.Disconnect();
    for (const UnicodeString& path : {folder.Path("missing.db"), UnicodeString()}) {
        connection.setDatabase(path);
        EXPECT_THROW(connection.Connect(), EDatabaseError);
        EXPECT_FALSE(connection.getConnected());
    }
}

TEST_F(QueryTest, ControlsCatchUpOnceAndOutliveTheirDataSet) {
    std::vector<DataEvent> events;
    TDataLink link([&](DataEvent event) { events.push_back(event); });
    TDataSource source(nullptr);
    link.setDataSource(&source);
    {
        TUniQuery other(nullptr);
        other.setConnection(&connection);
        other.setSQL(u"SELECT * FROM T");
        source.setDataSet(&other);
        // Drops the events caused by attaching the data set, so only those of the pause are
        // compared.
        events.clear();
        {
            TControlsPause pause(other);
            other.Open();
            other.Next();
            other.Next();
            EXPECT_TRUE(events.empty());
        }
        // Opening and two steps are reported when the pause ends, as one event of each kind.
        EXPECT_THAT(events, ElementsAre(DataEvent::RowsChanged, DataEvent::Scrolled));
        EXPECT_EQ(link.getActiveDataSet(), &other);
    }
    // The data set is gone while source and link live on, so the link must answer null rather than
    // a dangling pointer.
    EXPECT_EQ(link.getActiveDataSet(), nullptr);
}

}  // namespace
