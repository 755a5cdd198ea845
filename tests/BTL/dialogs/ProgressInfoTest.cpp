/*
 * Checks progress reporting with 64-bit counts, first in a dialog, then through one
 * application-wide sink, and last through shared memory that another process can watch. The dialog
 * scales large counts onto a 32-bit bar while keeping the true position. A shared sink writes into
 * a block of fixed layout, and watchers read from it.
 */
#include <cstring>

#include "BTL/dialogs/BTL_CProgressInfoDialog.h"
#include "BTL/dialogs/BTL_CSharedProgressInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Script.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Testing.h"

using namespace BTL;

namespace {

TEST(Progress64, CountsAreScaledOntoTheBar) {
    constexpr std::int64_t kBar = INT32_MAX;
    // Up to the 32-bit limit the bar takes counts as they are, cut to the maximum: 2^32 of 100
    // shows 100, not the 0 of its low 32 bits. Larger maxima are scaled, so half of 2 * kBar shows
    // kBar / 2. The INT64_MAX rows rule out a plain 64-bit product of position and bar length.
    const struct {
        std::int64_t max, position, bar;
    } cases[] = {
        {kBar, 5, 5},          {2 * kBar, kBar, kBar / 2},   {kBar + 1, kBar + 1, kBar},
        {100, 1LL << 32, 100}, {INT64_MAX, INT64_MAX, kBar}, {INT64_MAX, INT64_MAX / 4, kBar / 4},
    };
    CProgress64Dialog dialog;
    for (const auto& [max, position, bar] : cases) {
        dialog.setMax(max);
        dialog.setPosition(position);
        EXPECT_EQ(dialog->fProgressBar->getPosition(), bar) << max;
        EXPECT_EQ(dialog.getPosition(), position);
    }
}

TEST(Progress64, ANewRunForgetsTheFormerCancel) {
    CProgress64Dialog dialog;
    const auto cancel = [&] {
        platform::Click(dialog->fBtn_Cancel);
        EXPECT_THROW(dialog.IncPosition(1), EProgressException);
    };
    dialog.Prepare(10, true, true, {}, {}, {}, nullptr, 0);
    dialog.Start(0);
    // An empty caption falls back to the application's title.
    EXPECT_EQ(dialog->getCaption(), Application->getTitle());
    cancel();
    dialog.Start(0);
    cancel();
    dialog.Prepare(20, true, false, {}, {}, {}, nullptr, 0);
    EXPECT_FALSE(dialog->getBorderIcons().Contains(biSystemMenu));
    EXPECT_TRUE(dialog->getVisible());
    dialog.Stop();
    // Stop moves the position to the maximum, here 20.
    EXPECT_EQ(dialog.getPosition(), 20);
}

TEST(Progress64, ALongRunReportsOnlyEachStep) {
    CProgress64Dialog dialog;
    // With a step of 10, 25 increments report at 10 and 20. A maximum of 99 is short enough to
    // report each increment, as does a step of 0, which must not end in a division by zero.
    for (const auto& [max, step, reports] : {std::tuple(1000, 10, 2), {100, 10, 2}, {99, 10, 25}, {1000, 0, 25}}) {
        dialog.Start(max);
        int reported = 0;
        for (int count = 0; count < 25; ++count) {
            reported += dialog.IncPositionModulo(step);
        }
        EXPECT_EQ(reported, reports) << max << " " << step;
        EXPECT_EQ(dialog.getPosition(), 25);
    }
    dialog.Free();
    EXPECT_FALSE(dialog.IncPositionModulo(1));
    // Once the dialog is freed, the position reads as the largest value and increments report
    // nothing.
    EXPECT_EQ(dialog.getPosition(), INT64_MAX);
}

TEST(ProgressInfo, TheOneDialogStartsUncancelledAndOutlivesTheApplicationsForms) {
    AProgressInfo* sink = AProgressInfo::Get(true);
    sink->Prepare(3, false, true, u"Copy", u"One", {}, u"Line", 0);
    sink->Start(0);
    sink->IncPosition();
    sink->SetText_VA(1, "%d of %d", 1, 3);
    TProgress64DLG* dialog = static_cast<CProgressInfoDialog*>(sink)->getDialog();
    EXPECT_EQ(dialog->fProgressBar->getPosition(), 1);
    EXPECT_EQ(dialog->fLabel1->getCaption(), u"1 of 3");
    EXPECT_TRUE(dialog->fMemo->getShowing());

    dialog->Close();
    EXPECT_TRUE(sink->getUserCancel());
    EXPECT_EQ(AProgressInfo::Get(true), sink);
    // Fetching the sink again returns the same object but clears the cancel of the earlier job.
    EXPECT_FALSE(sink->getUserCancel());

    // This destroys the dialog behind the sink's back, so the next Get has to supply a fresh one,
    // with 100 as its maximum instead of 3.
    Application->DestroyComponents();
    EXPECT_EQ(AProgressInfo::Get(true)->getMax(), 100);
    // Removes the new dialog too, so later tests start without it.
    Application->DestroyComponents();
}

TEST(SharedProgress, AnotherProcessIsWatched) {
    test::Child worker([] {
        CSharedProgressInfo sink(u"job", 0);
        sink.Prepare(1LL << 40, false, false, UnicodeString::StringOfChar(u'c', 150), u"One", u"Two", u"Lines", 0);
        sink.IncPosition();
        // The worker must stay alive, as the watchers below look for its block and its process id.
        pause();
        return 0;
    });
    // The block may not exist yet, so every attempt opens a new watcher. The position is written
    // after the texts; once it is 1, they are in place.
    ASSERT_TRUE(test::Eventually([&] { return CSharedProgressInfo(true, u"job", worker.getId()).getPosition() == 1; }));

    CSharedProgressInfo watcher(true, u"job", worker.getId());
    // A watcher has no say: neither this call nor the new text changes what the worker wrote.
    watcher.SetProgressEndPosition();
    watcher.setText2(u"Ignored");
    EXPECT_EQ(watcher.getMax(), 1LL << 40);
    EXPECT_EQ(watcher.getPosition(), 1);
    EXPECT_EQ(watcher.getCaption().Length(), 100);
    EXPECT_EQ(watcher.getText2(), u"Two");

    // The full block name is the given name followed by the process id. A writer that finds the
    // block in place joins it without resetting the content.
    const CSharedProgressInfo secondWriter(u"job" + IntToStr(worker.getId()));
    EXPECT_EQ(secondWriter.getData().ProcessId, worker.getId());
    EXPECT_EQ(secondWriter.getText1(), u"One");
}

TEST(SharedProgress, TheBlockHasItsLayout) {
    CSharedProgressInfo sink(u"layout");
    sink.Prepare(7, false, false, u"Caption", u"One", u"A longer text", u"Lines", 0);
    // A shorter text over a longer one shows that the terminator is written, as the rest of "A
    // longer text" would otherwise be read as well.
    sink.setText2(u"Two");
    sink.setMessage(u"Message");
    sink.IncPosition();

    WIN::CSharedMemory block(u"layout", 3920);
    ASSERT_TRUE(block.Open());
    auto* bytes = static_cast<char*>(block.getView());
    // The second argument supplies the type to read. Copying the bytes avoids reading them through
    // a pointer of the wrong type.
    const auto at = [&]<class Value>(int offset, Value value) {
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    };
    const auto textAt = [&](int offset) { return UnicodeString(reinterpret_cast<char16_t*>(bytes + offset)); };
    EXPECT_EQ(at(0, 0), getpid());
    EXPECT_NEAR(at(8, 0.0), Now(), 0.1);
    EXPECT_EQ(at(16, 0LL), 7);
    EXPECT_EQ(at(24, 0LL), 1);
    // The first four texts lie 202 bytes apart, room for 100 characters and a terminator. The
    // message has 1026 bytes, room for 512 and a terminator.
    EXPECT_EQ(textAt(32) + textAt(234) + textAt(436) + textAt(638) + textAt(840), u"CaptionOneTwoLinesMessage");
    EXPECT_TRUE(textAt(1866).Contains(u"test_BTL_dialogs"));

    // With every terminator overwritten, reading the message must stop at its 512 characters
    // instead of running on through the block.
    std::memset(bytes, 'x', 3920);
    EXPECT_EQ(sink.getMessage().Length(), 512);
}

}  // namespace
