#pragma once

#include <exception>
#include <memory>
#include <new>

#include "platform/rtl/Event.h"
#include "platform/rtl/Object.h"

using TThreadMethod = TEvent<void()>;

/// A thread that runs Execute. Make it with platform::Create, which starts one that is not created suspended, and free
/// it with `delete`, which ends it first.
///
/// Suspending is cooperative: the thread parks in its own Suspend, and otherwise at its next getTerminated or
/// Synchronize. No call but WaitFor and freeing waits for the thread.
class TThread : public TObject {
public:
    explicit TThread(bool createSuspended);
    ~TThread() override;

    static void operator delete(TThread* thread, std::destroying_delete_t);
    /// The plain pair, for a constructor that throws.
    static void* operator new(std::size_t size) { return GetMem(size); }
    static void operator delete(void* storage) { FreeMem(storage); }

    void AfterConstruction() override;

    void Start() { Resume(); }
    /// These nest.
    void Suspend();
    void Resume();
    bool getSuspended() const;
    /// Whether Execute is to return, because the thread is being aborted or freed.
    bool getTerminated();
    /// Makes the thread leave Execute at its next parking place. False when it is not running.
    bool Abort();
    /// Leaves Execute of the calling thread. Raises EInvalidOperation on a thread that is no TThread.
    [[noreturn]] static void Exit();
    /// Waits until Execute has returned; on the main thread it runs synchronised calls meanwhile.
    void WaitFor();
    /// The exception that ended Execute, if any.
    std::exception_ptr getFatalException() const;

    /// Runs the method in the main thread's message pump, waits for it, and passes on its exception. On the main thread
    /// it runs at once. A call that has not begun when the thread is freed is dropped.
    void Synchronize(TThreadMethod method);
    /// The same from any thread; `thread` may be null.
    static void Synchronize(TThread* thread, TThreadMethod method);

protected:
    virtual void Execute() = 0;
    /// Ends the thread and waits for it. `delete` does this while the object is whole; the destructor of a derived
    /// class calls it for objects that are not freed that way.
    void Shutdown();

private:
    struct State;

    void Launch();
    void Run();
    void Park();

    std::unique_ptr<State> state_;
};

namespace platform {

bool IsMainThread();

}  // namespace platform
