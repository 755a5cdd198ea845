/*
 * Tests the controls that show or edit rows of a data set, against a real SQLite file. The fixture
 * fills a table and connects query, source and form; each test adds its control, sends input and
 * compares what arrived. Event handlers append texts to one shared list, so its order and length
 * also show events that came too often. Select reopens the query in the middle of a test to see
 * what a control keeps.
 */
#include "platform/db/Connection.h"
#include "platform/vcl/CheckLists.h"
#include "platform/vcl/DBEdit.h"
#include "platform/vcl/DBGrid.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/LookupComboBox.h"
#include "platform/vcl/Script.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

using testing::ElementsAre;

// The order of the members matters, since they are destroyed from the last to the first. The form
// and its controls go before the query, the connection and the list that the handlers write to,
// and the folder with the database file goes last.
class DataControls : public testing::Test {
protected:
    DataControls() {
        connection.setProviderName(u"SQLite");
        connection.setDatabase(folder.Write("test.db", ""));
        connection.Connect();
        connection.ExecSQL(u"CREATE TABLE T (ID INTEGER PRIMARY KEY, NAME TEXT)");
        // Gives 1000 rows with the ids 10 to 10000. The integer division lets neighbours share a
        // name: 20 and 30 are both "name 1", so a name alone does not identify a row.
        connection.ExecSQL(
            u"WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n LIMIT 1000) "
            u"INSERT INTO T SELECT 10 * i, 'name ' || (i / 2) FROM n");
        query.setConnection(&connection);
        source.setDataSet(&query);
        // The condition is true for each row, so the whole table is selected.
        Select(u"1");
        form.SetClientSize(300, 200);
    }

    void Select(const UnicodeString& condition) {
        // Lasts until the method returns and so covers both the new SQL and the opening; the
        // controls do not follow the steps in between.
        const TControlsPause pause(query);
        query.setSQL(u"SELECT * FROM T WHERE " + condition);
        query.Open();
    }

    TDBGrid* ShowGrid() {
        auto* grid = form.AddControl<TDBGrid>(u"grid", &form, form.getClientRect());
        grid->setDataSource(&source);
        grid->AddColumn(u"ID", u"Id");
        grid->AddColumn(u"NAME", u"Name");
        grid->setOnCellClick(cellClick);
        form.Show();
        return grid;
    }

    // Columns count from 0 and records from 1. The point lies a few pixels inside the cell, clear
    // of its border.
    static void ClickCell(TDBGrid* grid, int column, int recNo, TShiftState shift = {}) {
        const TRect cell = grid->CellRect(column, recNo);
        platform::ClickMouse(grid, {cell.Left + 8, cell.Top + 5}, mbLeft, shift);
    }

    void CellClick(TColumn* column) { seen.push_back(column->getField()->getAsString()); }
    // Records the text of the field while a cell is being drawn, so the field must then give the
    // value of the drawn row, not of the current one.
    void DrawCell(TObject*, const TRect&, int, TColumn* column, TGridDrawState) { CellClick(column); }
    void Changed(TObject* sender) { seen.push_back(static_cast<TControl*>(sender)->getText()); }

    test::TempFolder folder;
    TSQLiteUniProvider provider{nullptr};
    TUniConnection connection{nullptr};
    TUniQuery query{nullptr};
    TDataSource source{nullptr};
    std::vector<UnicodeString> seen;
    const TNotifyEvent changed = Bind<&DataControls::Changed>(this);
    const TDBGridClickEvent cellClick = Bind<&DataControls::CellClick>(this);
    const TDrawColumnCellEvent drawCell = Bind<&DataControls::DrawCell>(this);
    TForm form{nullptr};
};

TEST_F(DataControls, TheGridMovesTheDataSetByMouseAndKeys) {
    TDBGrid* grid = ShowGrid();
    ClickCell(grid, 1, 4);
    // From the name in record 4, the keys go down to record 5 and left to the id. The space bar
    // then counts as a click there and reports 50.
    for (const std::uint16_t key : {VK_DOWN, VK_LEFT, VK_SPACE}) {
        platform::PressKey(form, key);
    }
    EXPECT_THAT(seen, ElementsAre(u"name 2", u"50"));
    EXPECT_THAT(grid->getSelectedRows(), ElementsAre(50));
}

TEST_F(DataControls, TheSelectionOutlastsAReopeningWithFewerRows) {
    TDBGrid* grid = ShowGrid();
    ClickCell(grid, 0, 1);
    // Shift extends the selection from record 1 to 3, and Ctrl adds record 5 alone.
    ClickCell(grid, 0, 3, {ssShift});
    ClickCell(grid, 0, 5, {ssCtrl});
    EXPECT_THAT(grid->getSelectedRows(), ElementsAre(10, 20, 30, 50));
    Select(u"ID <> 20");
    // Without id 20 the fifth record is 60. The id 50 stays selected although it is now the
    // fourth, so the selection goes by key and not by position.
    ClickCell(grid, 0, 5, {ssCtrl});
    EXPECT_THAT(grid->getSelectedRows(), ElementsAre(10, 30, 50, 60));
}

TEST_F(DataControls, ARightClickEntersTheCellThatAReopeningMadeCurrent) {
    TDBGrid* grid = ShowGrid();
    ClickCell(grid, 0, 3);
    Select(u"ID <> 30");
    seen.clear();
    // Set after the reopening, so that what arrives can come from the right click alone. The click
    // hits the cell that is already current, now id 10, and must still report it.
    grid->setOnCellEnter(cellClick);
    const TRect cell = grid->getCurrentCellRect();
    platform::ClickMouse(grid, {cell.Left + 8, cell.Top + 5}, mbRight, {});
    EXPECT_THAT(seen, ElementsAre(u"10"));
}

TEST_F(DataControls, TheGridDrawsOnlyWhatIsOnScreenAndLeavesTheCurrentRowAlone) {
    TDBGrid* grid = ShowGrid();
    grid->getColumn(1)->setVisible(false);
    grid->setOnDrawColumnCell(drawCell);
    // Record 500 has the id 5000. A window 200 pixels high shows few rows around it, so ids far
    // away would mean that the grid draws the whole table.
    query.setRecNo(500);
    TBitmap picture;
    platform::TakePicture(grid, &picture);
    EXPECT_THAT(seen, testing::IsSupersetOf({u"4990", u"5000"}));
    EXPECT_THAT(seen, testing::Each(testing::AllOf(testing::Gt(u"4800"), testing::Lt(u"5200"))));
    // Drawing reads other rows but must not move the data set.
    EXPECT_EQ(query.getRecNo(), 500);
}

TEST_F(DataControls, TextCanBeReadOnAColumnOfItsOwnColour) {
    TDBGrid* grid = ShowGrid();
    // The column gets the colour that text normally has, so the grid must choose another one for
    // the text.
    grid->getColumn(1)->setColor(clWindowText);
    TBitmap picture;
    platform::TakePicture(grid, &picture);
    const TRect cell = grid->CellRect(1, 2);
    std::set<TColor> colors;
    // Walks along the middle of the cell without its edges, so that a second colour comes from the
    // text and not from the grid lines.
    for (int x = cell.Left + 1; x < cell.Right - 1; ++x) {
        colors.insert(picture.getCanvas()->getPixel(x, (cell.Top + cell.Bottom) / 2));
    }
    EXPECT_GT(colors.size(), 1u);
}

TEST_F(DataControls, TheLookupBoxGivesTheKeyOfTheRowThatWasChosen) {
    auto* box = form.AddControl<TcxLookupComboBox>(u"box", &form, Bounds(0, 0, 100, 21));
    box->setOnEditValueChanged(changed);
    box->setKeyFieldNames(u"ID");
    box->AddListColumn(u"name", u"Name");
    box->AddListColumn(u"ID", u"Id");
    box->setListSource(&source);
    form.Show();
    EXPECT_EQ(box->getEditValue(), std::nullopt);

    box->setText(u"name 1");
    // Ids 20 and 30 share this name, and the first match wins.
    EXPECT_EQ(box->getEditValue(), 20);
    // Typed text is also looked up in the second column, which is how the key 30 can be reached.
    platform::EnterText(box, u"30");
    EXPECT_EQ(box->getEditValue(), 30);
    Select(u"ID > 10");
    // The row has moved up by one record, but the value is tied to its key.
    EXPECT_EQ(box->getEditValue(), 30);
    box->setText(u"not listed");
    EXPECT_EQ(box->getItemIndex(), -1);
    EXPECT_EQ(box->getText(), u"not listed");
    // Just the typed "30" fired, and the box then showed that row's name. The texts set by code
    // and the reopening fired nothing.
    EXPECT_THAT(seen, ElementsAre(u"name 1"));
    // The box searches the rows without moving the query that other controls may share.
    EXPECT_EQ(query.getRecNo(), 1);
}

TEST_F(DataControls, TextFromAScriptReachesTheTableWhenTheRowIsLeft) {
    auto* edit = form.AddControl<TDBEdit>(u"edit", &form, Bounds(0, 0, 100, 21));
    edit->setDataSource(&source);
    edit->setDataField(u"NAME");
    form.Show();
    platform::EnterText(edit, u"entered");
    // Leaving the first row writes the edited text to the table; the new selection then reads it
    // back from there.
    query.setRecNo(2);
    Select(u"ID = 10");
    EXPECT_EQ(edit->getText(), u"entered");
}

TEST_F(DataControls, TheCheckComboNamesWhatIsTicked) {
    auto* box = form.AddControl<TcxCheckComboBox>(u"box", &form, Bounds(0, 0, 100, 21));
    box->setEmptySelectionText(u"none");
    box->setOnChange(changed);
    for (const char16_t* text : {u"a", u"b", u"c"}) {
        box->AddItem(text);
    }
    form.Show();
    // Each text toggles its entry, so the second "c" takes its tick away.
    for (const char16_t* text : {u"c", u"a", u"c"}) {
        platform::EnterText(box, text);
    }
    EXPECT_TRUE(box->getChecked(0));
    box->ClearItems();
    // The names follow the order of the entries, not of the ticks: "a, c". Clearing the entries
    // also fires, with the text for an empty selection.
    EXPECT_THAT(seen, ElementsAre(u"c", u"a, c", u"a", u"none"));
    EXPECT_THROW(box->getChecked(0), EListError);
}

TEST_F(DataControls, ATickFollowsItsEntry) {
    auto* list = form.AddControl<TCheckListBox>(u"list", &form, form.getClientRect());
    list->getItems()->setCommaText(u"a,b");
    form.Show();
    platform::EnterText(list, u"a");
    // The ticked "a" moves to index 1 and has to take its tick along, while the new entry starts
    // without one.
    list->getItems()->Insert(0, u"new");
    EXPECT_FALSE(list->getChecked(0));
    EXPECT_TRUE(list->getChecked(1));
}

}  // namespace
