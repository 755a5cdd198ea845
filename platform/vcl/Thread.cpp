/*
 * Runs Execute of a TThread on a std::thread and lets other threads have functions run on the main
 * thread. The threads share one mutex and one condition variable in `shared`, so a waiter has to
 * test its own condition again after each wake-up. A worker queues a Call and sleeps until
 * RunSynchronizedCalls has run it; WaitFor serves that queue too when the main thread waits, or
 * the two would block each other. Suspending and aborting change the state under the lock, and the
 * worker acts on it when it reaches Park.
 */
#include "platform/vcl/Thread.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/vcl/private/Runtime.h"

namespace {

/// Unwinds a thread out of its Execute.
struct ThreadExit {};

struct Call {
    std::function<void()> function;
    const bool* abandoned = nullptr;  // Tells whose call it is.
    std::exception_ptr error;
    bool done = false;
};

/// One lock for the calls and for the state of all threads, since the main thread waits for either.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Call>> calls;
    std::atomic<bool> hasCalls = false;
};

Shared& shared = *new Shared;  // Never destroyed: a static object may hold a thread.
// Set at the start of Run and null on threads that Run does not serve, which is how Park and Exit
// know their caller.
thread_local TThread* currentThread = nullptr;

using Lock = std::unique_lock<std::mutex>;

/// Has the main thread run the function. Gives up as soon as `abandoned` is set.
void CallAndWait(std::function<void()> function, const bool& abandoned) {
    Lock lock(shared.mutex);
    // Shutdown has already cleared the queue by then, so a call added now would outlast its
    // thread.
    if (abandoned) {
        return;
    }
    const auto call = std::make_shared<Call>();
    call->function = std::move(function);
    call->abandoned = &abandoned;
    shared.calls.push_back(call);
    shared.hasCalls = true;
    shared.changed.notify_all();
    platform::WakeMainThread();
    shared.changed.wait(lock, [&] { return call->done || abandoned; });
    if (call->error) {
        std::rethrow_exception(call->error);
    }
}

}  // namespace

bool platform::IsMainThread() {
    // On Linux the thread whose id equals the process id is the main one; the answer is kept per
    // thread.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void platform::RunSynchronizedCalls() {
    if (!shared.hasCalls) {
        return;
    }
    Lock lock(shared.mutex);
    // Only as many as are waiting now, or a busy thread would keep the pump from its other work.
    for (std::size_t count = shared.calls.size(); count > 0 && !shared.calls.empty(); --count) {
        const std::shared_ptr<Call> call = shared.calls.front();
        shared.calls.pop_front();
        // The function may itself take this lock, for example through Resume, and the mutex is not
        // recursive. It may also empty the queue through a nested WaitFor, hence the second test
        // in the loop.
        lock.unlock();
        std::exception_ptr error;
        try {
            call->function();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        call->error = std::move(error);
        call->done = true;
        shared.changed.notify_all();
    }
    shared.hasCalls = !shared.calls.empty();
}

void platform::CallOnMainThread(const std::function<void()>& function) {
    // The temporary `false` lives until CallAndWait returns, so this call is never abandoned.
    IsMainThread() ? function() : CallAndWait(function, false);
}

struct TThread::State {
    std::thread thread;
    std::exception_ptr fatalException;
    int suspendCount = 0;
    bool launched = false;
    bool terminated = false;
    bool aborted = false;
    bool shuttingDown = false;
    bool finished = false;
};

TThread::TThread(bool createSuspended) : state_(std::make_unique<State>()) {
    state_->suspendCount = createSuspended ? 1 : 0;
}

TThread::~TThread() {
    Shutdown();
}

// Shutdown comes first because Execute may still be using the fields of the derived class. The
// cast finds the start of the whole object, which FreeMem needs, and works only before the
// destructor has run.
void TThread::operator delete(TThread* thread, std::destroying_delete_t) {
    thread->Shutdown();
    void* storage = dynamic_cast<void*>(thread);
    thread->~TThread();
    FreeMem(storage);
}

void TThread::AfterConstruction() {
    const Lock lock(shared.mutex);
    Launch();
}

// Expects the lock to be held. `launched` is set last, so that WaitFor does not wait for a thread
// whose creation threw.
void TThread::Launch() {
    if (state_->suspendCount == 0 && !state_->launched && !state_->shuttingDown) {
        state_->thread = std::thread(&TThread::Run, this);
        state_->launched = true;
    }
}

void TThread::Run() {
    currentThread = this;
    std::exception_ptr error;
    try {
        if (!getTerminated()) {
            Execute();
        }
    } catch (const ThreadExit&) {
    } catch (...) {
        error = std::current_exception();
    }
    const Lock lock(shared.mutex);
    state_->fatalException = std::move(error);
    state_->finished = true;
    shared.changed.notify_all();
}

void TThread::Park() {
    if (currentThread != this) {
        return;
    }
    Lock lock(shared.mutex);
    shared.changed.wait(lock, [&] { return state_->suspendCount == 0 || state_->terminated; });
    // Only Abort unwinds from here; a thread that is being freed goes on and sees getTerminated
    // return true.
    if (state_->aborted) {
        throw ThreadExit();
    }
}

void TThread::Suspend() {
    {
        const Lock lock(shared.mutex);
        ++state_->suspendCount;
    }
    Park();
}

void TThread::Resume() {
    const Lock lock(shared.mutex);
    // A surplus Resume is not saved up. Created suspended and suspended once more, the count goes
    // 2, 1, 0, and the thread launches at 0.
    state_->suspendCount = std::max(state_->suspendCount - 1, 0);
    Launch();
    shared.changed.notify_all();
}

bool TThread::getSuspended() const {
    const Lock lock(shared.mutex);
    return state_->suspendCount > 0;
}

bool TThread::getTerminated() {
    Park();
    const Lock lock(shared.mutex);
    return state_->terminated;
}

bool TThread::Abort() {
    const Lock lock(shared.mutex);
    state_->terminated = state_->aborted = true;
    shared.changed.notify_all();
    return state_->launched && !state_->finished;
}

void TThread::Exit() {
    if (!currentThread) {
        throw EInvalidOperation(u"This thread cannot be ended");
    }
    throw ThreadExit();
}

std::exception_ptr TThread::getFatalException() const {
    const Lock lock(shared.mutex);
    return state_->fatalException;
}

void TThread::WaitFor() {
    const bool servesCalls = platform::IsMainThread();
    Lock lock(shared.mutex);
    while (state_->launched && !state_->finished) {
        if (servesCalls && !shared.calls.empty()) {
            lock.unlock();
            platform::RunSynchronizedCalls();
            lock.lock();
        } else {
            shared.changed.wait(lock);
        }
    }
}

// May run twice, from operator delete and again from the destructor; by then the thread is
// finished and no longer joinable.
void TThread::Shutdown() {
    {
        const Lock lock(shared.mutex);
        state_->terminated = state_->shuttingDown = true;
        std::erase_if(shared.calls, [&](const auto& call) { return call->abandoned == &state_->shuttingDown; });
        shared.changed.notify_all();
    }
    WaitFor();
    // `finished` is set while Run is still on its way out, and destroying a joinable std::thread
    // would terminate the program.
    if (state_->thread.joinable()) {
        state_->thread.join();
    }
}

void TThread::Synchronize(TThreadMethod method) {
    if (platform::IsMainThread()) {
        method();
        return;
    }
    Park();
    CallAndWait(method, state_->shuttingDown);
}

void TThread::Synchronize(TThread* thread, TThreadMethod method) {
    thread ? thread->Synchronize(method) : platform::CallOnMainThread(method);
}
