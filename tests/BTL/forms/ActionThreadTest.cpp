/*
 * Runs an action repeatedly on a thread that belongs to a form, once through the main thread and
 * once directly on the worker. The action itself closes the waiting form and stops the thread,
 * after which the same thread can be started again.
 */
#include "BTL/forms/BTL_ActionThread.h"
#include "platform/vcl/Forms.h"
#include "tests/support/Testing.h"

namespace BTL {
namespace {

struct Action {
    void Run() {
        onMainThread = platform::IsMainThread();
        // Each third run ends a round. The counter is not reset, so the two rounds end at 3 and 6.
        if (++runs % 3 == 0) {
            thread->CloseForm(result);
            thread->Stop();
        }
    }

    std::unique_ptr<TActionThreadWithForm> thread;
    int result = mrOk;
    // Atomic because the unsynchronised action writes it on the worker while the test reads it.
    std::atomic<int> runs = 0;
    std::atomic<bool> onMainThread = false;
};

TEST(ActionThread, RepeatsItsActionUntilStoppedAndClosesTheWaitingForm) {
    for (const bool synchronised : {true, false}) {
        TForm form(nullptr);
        Action action;
        action.thread.reset(platform::Create<TActionThreadWithForm>(&form, true, true, synchronised));
        action.thread->OnAction = Bind<&Action::Run>(&action);
        test::ScriptedUser user;
        // Started from within the modal loop, so that CloseForm meets a form that is already
        // waiting.
        user.onForm = [&](TCustomForm&) { action.thread->Start(); };
        for (const int runs : {3, 6}) {
            EXPECT_EQ(form.ShowModal(), mrOk);
            // CloseForm comes before Stop, so ShowModal can return while the thread still runs.
            // Messages must be handled meanwhile, as a synchronised action needs the main thread.
            while (!action.thread->getSuspended()) {
                Application->HandleMessage();
            }
            EXPECT_EQ(action.runs, runs);
        }
        EXPECT_EQ(action.onMainThread, synchronised);
    }
}

TEST(ActionThread, CanBeFreedWhileItWaitsForTheMainThreadAndOutlivesItsForm) {
    auto form = std::make_unique<TForm>(nullptr);
    Action action;
    action.thread.reset(platform::Create<TActionThreadWithForm>(form.get(), true, true, true));
    action.thread->OnAction = Bind<&Action::Run>(&action);
    form.reset();
    // The form is gone by now, so this must do nothing.
    action.thread->CloseForm(mrOk);
    action.thread->Start();
    // The unique_ptr gives up the thread before Kill, so it will not delete it as well.
    action.thread.release()->Kill();
    // A call still queued for the main thread would run here and raise the counter.
    Application->ProcessMessages();
    EXPECT_EQ(action.runs, 0);
}

}  // namespace
}  // namespace BTL
