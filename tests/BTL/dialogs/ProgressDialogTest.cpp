/*
 * Checks the progress dialog through its wrapper: the layout that Prepare builds, cancelling, the
 * events raised as the position moves, and a wrapper that has no dialog. Prepare sets up the
 * panels and limits, and Start begins a run, so the helper calls them in that order.
 */
#include "BTL/dialogs/BTL_ProgressDLG.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "platform/vcl/Script.h"
#include "tests/support/Testing.h"

namespace {

class ProgressDialog : public testing::Test {
protected:
    void Run(int max, bool cancelRaises) {
        dialog.Prepare(max, cancelRaises, true, u"Caption", u"One", u"Two", nullptr, 0);
        dialog.Start(0);
    }

    void NotePosition(TObject*) { positions.push_back(dialog.getPosition()); }

    BTL::CProgressDialog dialog;
    std::vector<int> positions;
    const TNotifyEvent notePosition = Bind<&ProgressDialog::NotePosition>(this);
};

TEST_F(ProgressDialog, PanelsComeAndGoInTheirOrder) {
    // A maximum of 0, no Cancel button and one text leave a single panel, whose height is then the
    // whole client height.
    dialog.Prepare(0, false, false, {}, {}, u"Two", nullptr, 0);
    EXPECT_EQ(dialog->getClientHeight(), dialog->fPanel3->getHeight());

    TStringList lines;
    lines.Add(u"Line");
    dialog.Prepare(5, false, true, {}, u"One", u"Two", &lines, 500);
    int top = 0;
    for (TPanel* panel : {dialog->fPanel1, dialog->fPanel2, dialog->fPanel3, dialog->fPanel4, dialog->fPanel5}) {
        // The exchange hands back the expected top and advances it by this panel's height, so a
        // gap, an overlap or a wrong order fails.
        EXPECT_EQ(std::exchange(top, top + panel->getHeight()), panel->getTop()) << ToUtf8(panel->getName());
    }
    EXPECT_EQ(dialog->getClientHeight(), top);
    EXPECT_EQ(dialog.getWidth(), 500);
    EXPECT_EQ(dialog->GetLines()->getString(0), u"Line");
}

TEST_F(ProgressDialog, ACancelRaisesOnlyWhereAskedAndEndsWithItsRun) {
    Run(10, true);
    EXPECT_EQ(BTL::AHourGlassCursor::smDisabled, 1);
    platform::Click(dialog->fBtn_Cancel);
    EXPECT_THROW(dialog.IncPosition(1), EProgressException);
    dialog.Start(0);
    // Start has forgotten the cancel; otherwise this step would raise again.
    dialog.IncPosition(1);

    Run(10, false);
    dialog->Close();
    // In a run that does not raise, the cancel is visible through getUserCancel alone.
    dialog.setPosition(5);
    EXPECT_TRUE(dialog.getUserCancel());
    EXPECT_EQ(BTL::AHourGlassCursor::smDisabled, 0);
}

TEST_F(ProgressDialog, AFullBarIsAnnouncedAtEachStep) {
    Run(4, false);
    dialog->OnMaxPosition = notePosition;
    dialog->IncPositionExt_VA(3, 2, "%d of %s", 3, "four");
    // 3 + 3 is cut to the maximum of 4 and announced. The next step cannot move the bar but is
    // announced again.
    dialog.IncPosition(3);
    dialog.IncPosition(1);
    EXPECT_THAT(positions, testing::ElementsAre(4, 4));
    EXPECT_EQ(dialog.getText2(), u"3 of four");
}

TEST_F(ProgressDialog, ADelayedPositionIsReachedInSteps) {
    Run(100, false);
    dialog->SetPositionDelayed(5, 10, 0);
    dialog->SetPositionDelayed(10, 10, 20);
    dialog->OnTimer = notePosition;
    dialog->SetPositionDelayed(20, 3, 1);
    // Timer ticks arrive as messages, so the loop pumps them until the timer is switched off. The
    // handler sees 10, 13, 16 and 19, the position before each step of 3, and the last step is cut
    // to 20.
    while (dialog->fTimer->getEnabled()) {
        Application->HandleMessage();
    }
    EXPECT_THAT(positions, testing::ElementsAre(10, 13, 16, 19));
    EXPECT_EQ(dialog.getPosition(), 20);
}

TEST_F(ProgressDialog, WithoutADialogNothingHappens) {
    // No dialog is created, so setters are ignored and getters answer with fixed values.
    BTL::CProgressDialog none(false);
    none.Start(3);
    none.setUserCancel(true);
    none.SetText_VA(1, u"%d", 1);
    EXPECT_EQ(none.getMax(), INT32_MAX);
    EXPECT_FALSE(none.getUserCancel());
    EXPECT_EQ(none.getText1(), u"");
}

}  // namespace
