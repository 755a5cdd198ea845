#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/rtl/Exceptions.h"
#include "platform/win/Clock.h"

namespace test {

/// The message of the exception that the action raises; empty when it raises none of this type.
template <class Error = Exception, class Action>
UnicodeString Raised(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.getMessage();
    }
    return {};
}

/// Waits, for a long time if need be, until another process has made the condition true.
template <class Condition>
bool Eventually(Condition condition) {
    constexpr int kAttempts = 6000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (condition()) {
            return true;
        }
        Sleep(10);
    }
    return false;
}

/// A second process that runs `work` and exits with its result. It is killed when the object goes first.
class Child {
public:
    template <class Work>
    explicit Child(Work work) : id_(fork()) {
        if (id_ == 0) {
            _exit(Run(work));
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (id_ > 0) {
            kill(id_, SIGKILL);
            Wait();
        }
    }

    std::uint32_t getId() const { return id_; }

    bool IsRunning() const {
        siginfo_t ended{};
        return waitid(P_PID, id_, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
    }

    /// The result of the work; -1 when a signal ended it.
    int Wait() {
        int status = -1;
        waitpid(id_, &status, 0);
        id_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    /// An exception must not carry the child back into the test program.
    template <class Work>
    static int Run(Work work) noexcept {
        return work();
    }

    pid_t id_;
};

}  // namespace test
