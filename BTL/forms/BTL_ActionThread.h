#pragma once

#include <atomic>
#include <cstdint>

#include "platform/vcl/Component.h"
#include "platform/vcl/Thread.h"

class TCustomForm;

namespace BTL {

/// Runs its action again and again while it is started, and parks while it is stopped. A synchronised thread runs the
/// action on the main thread. Make it with platform::Create.
class TActionThread : public TThread {
public:
    using TThreadAction = TEvent<void(TActionThread* thread)>;

    /// With `processMessages`, the main thread pumps its messages after each run.
    TActionThread(bool createSuspended, bool processMessages, bool synchronised);
    TActionThread(TThreadMethod action, bool createSuspended, bool processMessages, bool synchronised);
    /// This form is never synchronised, whatever its last flag says.
    TActionThread(TThreadAction action, bool createSuspended, bool processMessages, bool);
    ~TActionThread() override;

    /// Does nothing unless the thread is suspended.
    void Start();
    /// The first start of a thread that was created suspended.
    void Start2();
    /// The current run ends, and the thread then suspends itself.
    void Stop();
    void ForceResume();
    void ForceSuspend();
    /// Ends the thread and frees this object.
    void Kill();
    /// Ends the calling worker thread. Threads have no exit code here.
    [[noreturn]] static void ExitThread(std::uint32_t exitCode);
    /// Ends the thread at its next parking place. False when it is not running.
    bool TerminateThread();

    void DoAction();
    void DoProcessMessages();

    /// Change these on the thread that runs them, or while the thread is suspended.
    TThreadMethod OnAction;
    TThreadAction OnThreadAction;

protected:
    void Execute() override;

private:
    std::atomic<bool> running_ = true;
    const bool synchronised_;
    std::atomic<bool> processMessages_;
};

/// An action thread that can end a modal form, which waits for its work.
class TActionThreadWithForm : public TActionThread {
public:
    TActionThreadWithForm(TCustomForm* form, bool createSuspended, bool processMessages, bool synchronised);
    TActionThreadWithForm(bool createSuspended, bool processMessages, bool synchronised);
    ~TActionThreadWithForm() override;

    /// Set the form's modal result on the main thread; callable from either thread. A null or freed form is left out.
    void CloseForm(int modalResult);
    void CloseForm(TCustomForm* form, int modalResult);

private:
    void DoCloseCurrForm();

    const platform::Weak<TCustomForm> form_;
    platform::Weak<TCustomForm> formToClose_;
    int modalResult_ = 0;
};

}  // namespace BTL
