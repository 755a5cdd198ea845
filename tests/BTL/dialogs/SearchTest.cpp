/*
 * Runs the text search over a string list and the cell search over a grid, with a scripted user
 * answering the find dialog. The steps in user.steps fill the dialog's controls when it opens.
 * FindLines makes a new search for each call, so no entries carry over, while cells lives as long
 * as the fixture and keeps its entries from one Execute or Repeat to the next. Hits in the grid
 * are read back from its current cell.
 */
#include "BTL/dialogs/BTL_GridCellSearch.h"
#include "BTL/dialogs/BTL_STR_StringSearchInStrings.h"
#include "BTL/dialogs/U_BTL_FindDLG.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Script.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

using testing::ElementsAre;

namespace {

class Search : public testing::Test {
protected:
    Search() {
        lines.setCommaText(u"äbc,xäbcx,other,ÄBC");
        grid.setColCount(3);
        grid.setRowCount(4);
        // Column 0 and row 0 are fixed by default, so the x at 0 2 and 2 0 must not be found. 1 1
        // is the cell where the cursor starts.
        for (const auto& [col, row] : {std::pair(0, 2), {2, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 3}}) {
            grid.setCells(col, row, u"x");
        }
    }

    std::vector<int> FindLines(const platform::FormSteps& steps) {
        user.steps = steps;
        BTL::CStringSearchInStrings search(&lines);
        // A braced list is evaluated from left to right, so Execute is sure to run before the
        // repeats.
        return {search.Execute(), search.Repeat(), search.Repeat(), search.Repeat()};
    }

    /// "COLUMN ROW", after a "-" when nothing was found.
    std::string Where(bool found) const {
        // The search has already run when its result arrives here, so column and row are those it
        // left behind.
        return (found ? "" : "-") + std::to_string(grid.getCol()) + " " + std::to_string(grid.getRow());
    }

    test::Installation installation;
    test::ScriptedUser user;
    TStringList lines;
    TStringGrid grid{nullptr};
    BTL::CGridCellSearch cells{&grid};
};

TEST_F(Search, LinesAreFoundByTheOptions) {
    EXPECT_THAT(FindLines({u"fEdit=äbc"}), ElementsAre(0, 1, 3, 0));
    EXPECT_THAT(FindLines({u"fEdit=äbc", u"fCB_EntireWord=1"}), ElementsAre(0, 3, 0, 3));
    EXPECT_THAT(FindLines({u"fEdit=äbc", u"fRG_UpDown=A&ufwärts"}), ElementsAre(3, 1, 0, 3));
    EXPECT_TRUE(user.messages.empty());
    EXPECT_THAT(FindLines({u"fEdit=äbc", u"fCB_MatchCase=1"}), ElementsAre(0, 1, -1, 0));
    EXPECT_TRUE(user.Saw(u"\"äbc\" was not found"));

    lines.Clear();
    // The percent sign has to reach the message as plain text and must not be taken for a
    // placeholder.
    EXPECT_THAT(FindLines({u"fEdit=100%s"}), ElementsAre(-1, -1, -1, -1));
    EXPECT_TRUE(user.Saw(u"\"100%S\" was not found"));
}

TEST_F(Search, ACancelledDialogKeepsItsEntriesAndIsAskedAgain) {
    BTL::CStringSearchInStrings search(&lines);
    user.onForm = [](TCustomForm& form) {
        // The dialog has no default button as long as nothing has been typed.
        EXPECT_EQ(form.FindDefaultButton(), nullptr);
        platform::TypeText(form, u"other");
        platform::PressKey(form, VK_ESCAPE);
    };
    EXPECT_EQ(search.Execute(), -1);
    user.onForm = nullptr;
    EXPECT_EQ(search.Repeat(), 2);
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(Search, CellsAreFoundOnceAroundWithoutTheStartCellAndTheFixedOnes) {
    user.steps = {u"fEdit=X"};
    // Starting from 1 1, the fourth call comes round to the start cell. It holds an x too, but
    // counts as the end of the round and not as a hit.
    EXPECT_THAT(
        (std::vector{Where(cells.Repeat()), Where(cells.Repeat()), Where(cells.Repeat()), Where(cells.Repeat())}),
        ElementsAre("2 1", "1 2", "2 3", "-1 1"));
    EXPECT_EQ(user.messages.size(), 1U);

    user.steps = {u"fRG_UpDown=A&ufwärts"};
    EXPECT_THAT(
        (std::vector{Where(cells.Execute()), Where(cells.Repeat()), Where(cells.Repeat()), Where(cells.Repeat())}),
        ElementsAre("2 3", "1 2", "2 1", "-1 1"));

    // From 1 3 upwards the next hit is 1 2. A round starts anew at the cell the user has chosen.
    grid.setRow(3);
    EXPECT_EQ(Where(cells.Repeat()), "1 2") << "The user has moved";
}

TEST_F(Search, TheSearchEndsInAGridThatHasShrunk) {
    grid.setRow(3);
    grid.setCol(2);
    user.steps = {u"fEdit=x"};
    EXPECT_EQ(Where(cells.Execute()), "1 1");
    // The round began at 2 3, a cell that is now gone, so the search may not wait to meet it
    // again.
    grid.setRowCount(2);
    grid.setCells(2, 1, {});
    EXPECT_EQ(Where(cells.Repeat()), "-1 1");
    // With all three columns fixed there is no cell left to search, and the call must still
    // return.
    grid.setFixedCols(3);
    EXPECT_FALSE(cells.Repeat());
    grid.setRowCount(0);
    EXPECT_FALSE(cells.Repeat());
}

}  // namespace
