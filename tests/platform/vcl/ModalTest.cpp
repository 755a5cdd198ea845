/*
 * Tests what happens while a loop runs: message boxes, scripted users, threads that call into the
 * main thread, and painting during long work. A modal call blocks its caller, so the tests arrange
 * beforehand what shall happen inside it, through a posted timer, a script or a thread, and check
 * the outcome after it returns. The bars count their paints, which shows when the pump lets the
 * screen catch up.
 */
#include <atomic>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Thread.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Clock.h"
#include "platform/win/UiScript.h"
#include "tests/platform/vcl/SampleForm.h"

using test::Handler;
using test::PumpUntil;
using test::TSampleForm;
using testing::ElementsAre;

namespace {

/// Synchronises its action until it is told to end.
class TRepeater : public TThread {
public:
    explicit TRepeater(std::function<void()> action, bool suspended = false)
        : TThread(suspended), action_(std::move(action)) {}

    // Atomic, since the thread raises it while the main thread reads it. It goes up before the
    // call is made, so a value above 0 does not mean that the action has run.
    std::atomic<int> attempts = 0;

private:
    void Execute() override {
        while (!getTerminated()) {
            ++attempts;
            Synchronize(Bind<&TRepeater::Act>(this));
        }
    }

    void Act() {
        // The copy keeps the function alive while it runs, even when deleting the thread destroys
        // the member.
        const auto action = action_;  // It may free the thread.
        action();
    }

    std::function<void()> action_;
};

// Draws nothing and only notes the position at the time of the paint; -1 means that it was never
// painted.
struct TCountingBar : TProgressBar {
    using TProgressBar::TProgressBar;
    void Paint() override {
        ++paints;
        painted = getPosition();
    }
    int paints = 0;
    int painted = -1;
};

/// Paints as any bar does, and counts it.
struct TWatchedBar : TProgressBar {
    using TProgressBar::TProgressBar;
    void Paint() override {
        ++paints;
        TProgressBar::Paint();
    }
    // Grabbing renders the widget and may itself count as a paint, so a caller must read the
    // counter before it takes the picture.
    QImage Picture() const { return getWidget()->grab().toImage(); }
    int paints = 0;
};

}  // namespace

TEST(MessageBox, ATextTallerThanTheScreenScrollsAndKeepsItsQuestionAndButtonsInReach) {
    // Qt's boxes themselves, over a form, and no script answers them.
    const TSampleForm form;
    // Takes the script away for this test and puts the former one back on leaving, also when an
    // assertion ends the test early.
    struct Unscripted {
        platform::UiScript* former = platform::SetUiScript(nullptr);
        ~Unscripted() { platform::SetUiScript(former); }
    } const unscripted;
    const struct {
        int names;
        bool byEscape;
        bool scrolls;
    } cases[] = {{3, false, false}, {3, true, false}, {3000, false, true}, {3000, true, true}};
    for (const auto& [names, byEscape, scrolls] : cases) {
        UnicodeString text = u"These records are not stored:";
        for (int i = 1; i <= names; ++i) {
            text += u" " + IntToStr(i) + u" (D" + IntToStr(i) + u"),";
        }
        text += u" Close all the same?";
        QRect screen;
        QRect shown;
        bool atEnd = false;
        const QScrollArea* scroll = nullptr;
        // Queued before the box opens, since MessageDlg returns only when it is closed; the box's
        // own loop then runs this.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Its layout is settled by posted events.
            QCoreApplication::sendPostedEvents();
            screen = box->screen()->availableGeometry();
            shown = box->frameGeometry();
            scroll = box->findChild<QScrollArea*>();
            const QScrollBar* bar = scroll ? scroll->verticalScrollBar() : nullptr;
            // The question is the last sentence of the text, so a long text must open scrolled to
            // its very end. A short one has no scroll area, and this stays false.
            atEnd = bar && bar->maximum() > 0 && bar->value() == bar->maximum();
            if (byEscape) {
                // Escape must give the same answer as No.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(box, &escape);
            } else {
                box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::No)->click();
            }
        });
        EXPECT_EQ(MessageDlg(text, mtConfirmation, mbYes | mbNo), IDNO) << names;
        EXPECT_TRUE(screen.contains(shown))
            << names << " names in a box at " << shown.y() << " of height " << shown.height();
        // The scroll area died with the box; the pointer may only be compared here, not followed.
        EXPECT_EQ(scroll != nullptr, scrolls) << names;
        EXPECT_EQ(atEnd, scrolls) << names;
    }
}

TEST(Script, StepsGoToTheFormsThatTheyName) {
    TSampleForm form;
    UnicodeString asked = u"old";
    Handler ask([&] { InputQuery(u"Caption", u"Prompt", asked); });
    form.check->setOnClick(ask);
    test::ScriptedUser user;
    // The value starts at the first '=', so "a=b.c" keeps its own '=' and dot. The step for the
    // check box opens the input form, which takes the next step; the last names a form that never
    // appears and stays in the list.
    user.steps = {u"Sample.Name=a=b.c", u"check", u"Value=new", u"Other.Cancel"};

    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.name->getText(), u"a=b.c");
    EXPECT_EQ(asked, u"new");
    EXPECT_THAT(user.forms, ElementsAre(u"Sample", u"InputForm"));
    EXPECT_THAT(user.steps.getRemaining(), ElementsAre(u"Other.Cancel"));
    EXPECT_FALSE(form.getVisible());
}

TEST(Script, AStepThatAUserCouldNotTakeCancelsTheForm) {
    TSampleForm form;
    form.name->setEnabled(false);
    test::ScriptedUser user;
    user.steps = {u"Name=x"};
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(user.Saw(u"Name is hidden or disabled"));
}

TEST(Script, AFormThatStaysOpenIsCancelled) {
    struct Impatient : test::ScriptedUser {
        int FormPatience() const override { return 20; }
        // Refuses each ordinary attempt to close, so the form can end only by being cancelled
        // after the patience has run out.
        void Refuse(TObject*, bool& canClose) { canClose = false; }
        void FormTimedOut(TCustomForm& form) override { timedOut.push_back(&form); }
        std::vector<TCustomForm*> timedOut;
    } user;
    TSampleForm form;
    form.setOnCloseQuery(Bind<&Impatient::Refuse>(&user));
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_THAT(user.timedOut, testing::ElementsAre(&form));
}

TEST(Threads, ASynchronisedCallClosesAModalForm) {
    TSampleForm form;
    // Leaves the synchronised call to end the form, not the OK button.
    form.ok->Hide();
    // Declared after the form and so destroyed before it, because the action refers to the form.
    // It starts suspended and runs only while the form is shown.
    const std::unique_ptr<TThread> thread(platform::Create<TRepeater>(
        [&] {
            EXPECT_TRUE(platform::IsMainThread());
            form.setModalResult(mrRetry);
        },
        true));
    Handler show([&] { thread->Start(); });
    Handler hide([&] { thread->Suspend(); });
    form.setOnShow(show);
    form.setOnHide(hide);
    const test::ScriptedUser user;
    EXPECT_EQ(form.ShowModal(), mrRetry);
    EXPECT_TRUE(thread->getSuspended());
}

TEST(Threads, FreeingAThreadDropsTheCallThatItWaitsFor) {
    // Repeated, because the outcome depends on how far the thread has got when it is stopped.
    for (int round = 0; round < 50; ++round) {
        auto* thread = platform::Create<TRepeater>([] { ADD_FAILURE() << "The call ran"; });
        // Nothing is pumped here, so the call cannot run in the meantime. Pumping after the
        // deletion would run a call that had been left behind.
        while (thread->attempts == 0) {
            std::this_thread::yield();
        }
        thread->Suspend();
        delete thread;
        Application->ProcessMessages();
    }
}

TEST(Threads, AThreadMayBeFreedByItsOwnCall) {
    TThread* thread = nullptr;
    // The pointer is cleared before the thread goes, and that is what the pump waits for. The call
    // needs the pump to run, so the assignment is over by then.
    thread = platform::Create<TRepeater>([&] { delete std::exchange(thread, nullptr); });
    EXPECT_TRUE(PumpUntil([&] { return !thread; }));
}

TEST(Threads, SuspendingNestsAndAnExceptionGoesToTheThread) {
    const std::unique_ptr<TRepeater> thread(platform::Create<TRepeater>([] { throw EReadError(u"No answer"); }, true));
    // Created suspended and suspended once more makes two, so the first Resume leaves the thread
    // waiting and only the second lets it run.
    thread->Suspend();
    thread->Resume();
    EXPECT_TRUE(thread->getSuspended());
    EXPECT_EQ(thread->attempts, 0);
    thread->Resume();
    // The synchronised call needs the main thread, which is waiting right here, so WaitFor has to
    // serve such calls or both would wait for ever. What the call throws ends Execute and is kept
    // by the thread.
    thread->WaitFor();
    EXPECT_THROW(std::rethrow_exception(thread->getFatalException()), EReadError);
}

TEST(Pump, TheLastStepIsPaintedBeforeAPause) {
    TSampleForm form;
    auto* bar = form.AddControl<TCountingBar>(u"", &form, Bounds(8, 70, 280, 17));
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return bar->paints > 0; }));
    for (int step = 1; step <= 100; ++step) {
        bar->setPosition(step);
        Application->ProcessMessages();
    }
    // The pump may skip paints between quick steps, but a pause must first bring the last one to
    // the screen, or the bar would stand at an older position.
    Sleep(20);
    EXPECT_EQ(bar->painted, 100);
}

TEST(Pump, LongWorkPaintsRarelyButStillHearsTimers) {
    TSampleForm form;
    auto* bar = form.AddControl<TCountingBar>(u"", &form, Bounds(8, 70, 280, 17));
    Handler tick;
    TTimer timer(nullptr);
    timer.setInterval(1);
    timer.setOnTimer(tick);
    form.Show();

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1); };
    // The time limit keeps a pump that starves timers or paints from hanging the test; the
    // expectations below then fail.
    for (int step = 0; (tick.calls < 5 || bar->paints < 5) && elapsed() < 30'000; ++step) {
        bar->setPosition(step % 100);
        Application->ProcessMessages();
    }
    EXPECT_GE(tick.calls, 5);
    EXPECT_GE(bar->paints, 5);
    // At most one paint for 10 ms on average, with 3 to spare: 200 ms of work allow 23, however
    // many steps it took.
    EXPECT_LE(bar->paints, 3 + elapsed() / 10);
}

// The bar is painted again for every step that changes its picture, and hardly ever for one that does not, also
// once it has been widened.
TEST(Pump, ABarIsPaintedAgainWhenItsPictureChanges) {
    struct Case {
        int width;
        int max;
    };
    // Some bars have fewer pixels than steps: 150 pixels for 2000 steps change about every 13
    // steps, and the steps between should cost no paint.
    for (const auto [width, max] : {Case{280, 100}, Case{37, 7}, Case{150, 2000}, Case{423, 2500}}) {
        SCOPED_TRACE(testing::Message() << width << " pixels for " << max << " steps");
        TSampleForm form;
        auto* bar = form.AddControl<TWatchedBar>(u"", &form, Bounds(8, 70, width, 17));
        bar->setMax(max);
        form.Show();
        ASSERT_TRUE(PumpUntil([&] { return bar->paints > 0; }));
        QImage former = bar->Picture();
        int changes = 0;
        int stepPaints = 0;
        for (int position = 1; position <= max; ++position) {
            if (position == max / 2) {
                // The fill is then of another width for the same position.
                bar->setWidth(width + 31);
                QCoreApplication::processEvents();
                // Taken anew, so that the widening itself does not count as a change made by the
                // next step.
                former = bar->Picture();
            }
            const int paints = bar->paints;
            bar->setPosition(position);
            QCoreApplication::processEvents();
            // Decided before the picture is grabbed, which could raise the counter as well.
            const bool painted = bar->paints > paints;
            stepPaints += painted;
            QImage picture = bar->Picture();
            if (picture != former) {
                ++changes;
                ASSERT_TRUE(painted) << "at " << position;
            }
            former = std::move(picture);
        }
        // Two paints more than changes are tolerated over the whole run.
        EXPECT_LE(stepPaints, changes + 2);
    }
}
