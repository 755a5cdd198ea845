/*
 * Drives a string grid, a grid panel and an animation on live forms, then checks the selection,
 * the cell bounds and the frames on show. Results come from the controls' getters or from a
 * picture taken of the control. The animation tests share a fixture whose members die in reverse
 * order, so the form and its control go before the folder that holds the played file.
 */
#include "platform/vcl/Animate.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GridPanel.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Script.h"
#include "platform/win/Clock.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"
#include "tests/support/Testing.h"

namespace {

TEST(StringGrid, TheUserMovesOnlyThroughCellsThatAreNotFixed) {
    TForm form(nullptr);
    auto* grid = form.AddControl<TStringGrid>(u"Grid", &form, Bounds(0, 0, 300, 150));
    form.Show();
    // The selection starts at column 1, row 1, next to the fixed cells. Left and up change
    // nothing, two downs lead to row 3 and one right to column 2.
    for (const std::uint16_t key : {VK_LEFT, VK_UP, VK_DOWN, VK_DOWN, VK_RIGHT}) {
        platform::PressKey(form, key);
    }
    EXPECT_EQ(std::pair(grid->getCol(), grid->getRow()), std::pair(2, 3));

    // With two rows only row 1 is not fixed, so the selection is pulled back from row 3, and row 2
    // is out of range.
    grid->setRowCount(2);
    EXPECT_EQ(std::pair(grid->getCol(), grid->getRow()), std::pair(2, 1));
    EXPECT_THROW(grid->setRow(2), EInvalidOperation);
}

TEST(GridPanel, CellsFollowTheirRowsAndColumnsAndKeepTheirControls) {
    TForm form(nullptr);
    auto* panel = form.AddControl<TGridPanel>(u"Panel", &form, Bounds(0, 0, 300, 100));
    panel->setBevelOuter(bvNone);
    TCellCollection& columns = *panel->getColumnCollection();
    columns.Add()->setSizeStyle(ssAuto);
    columns.Add();
    columns.Add()->setSizeStyle(ssAbsolute);
    columns.getItem(2)->setValue(50);
    std::vector<TPanel*> cells;
    // The fourth control wraps into column 0 of the next row and makes that automatic column 30
    // wide. At a panel width of 400 the middle column keeps 400 - 30 - 50 = 320.
    for (const int width : {20, 10, 10, 30}) {
        cells.push_back(form.AddControl<TPanel>({}, panel, Bounds(0, 0, width, 15)));
    }
    cells[1]->setAlign(alClient);
    cells[0]->BringToFront();
    panel->setWidth(400);

    EXPECT_EQ(cells[0]->getBoundsRect(), Bounds(0, 0, 20, 15));
    EXPECT_EQ(cells[1]->getBoundsRect(), Bounds(30, 0, 320, 15));
    EXPECT_EQ(cells[2]->getLeft(), 350);
    EXPECT_EQ(cells[3]->getBoundsRect(), Bounds(0, 15, 30, 15));
}

class Animation : public testing::Test {
protected:
    TColor Shown() {
        TBitmap picture;
        platform::TakePicture(animate, &picture);
        return picture.getCanvas()->getPixel(1, 1);
    }

    test::TempFolder folder;
    TForm form{nullptr};
    TAnimate* animate = form.AddControl<TAnimate>(u"Animate", &form, Bounds(0, 0, 50, 50));
};

TEST_F(Animation, PlaysItsRangeAsOftenAsAsked) {
    platform::SetClockSpeed(10);
    animate->setFileName(folder.Write("a.avi", test::Animation({clRed, clLime, clBlue, clNone, clBlack})));
    // Frames count from 1: the range starts at clLime and stops at the clNone frame, which leaves
    // the clBlue of frame 3 on show.
    animate->setStartFrame(2);
    animate->setStopFrame(4);
    animate->setRepetitions(2);
    animate->Open();
    EXPECT_EQ(animate->getBoundsRect(), Bounds(0, 0, 8, 4));
    EXPECT_EQ(Shown(), clLime);

    animate->setActive(true);
    while (animate->getActive()) {
        Application->HandleMessage();
    }
    EXPECT_EQ(animate->getCurrentFrame(), 4);
    EXPECT_EQ(Shown(), clBlue);
}

TEST_F(Animation, RefusesWhatItCannotPlay) {
    const std::string good = test::Animation({clRed});
    for (const std::string& bytes :
         {good.substr(0, good.size() - 1), good.substr(0, 6), test::Animation({}), test::Animation({clRed}, 1)}) {
        animate->setFileName(folder.Write("a.avi", bytes));
        EXPECT_THROW(animate->setActive(true), EInvalidGraphic);
        EXPECT_FALSE(animate->getActive());
    }
}

}  // namespace
