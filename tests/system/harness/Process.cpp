/*
 * Forks and executes a program, with its output going to a file in a temporary folder. Wait()
 * reaps the child, clears the id and reports what it used. If nobody waited, the destructor ends
 * and reaps it.
 */
#include "tests/system/harness/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

constexpr int kSignalBase = 128;
constexpr int kNotFound = 127;

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

Process::Process(Arguments arguments, const Environment& environment) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // execvp finds the end of the list by this null. The other pointers lead into `arguments`.
    argv.push_back(nullptr);
    const std::string outputFile = folder_.Native("output");

    id_ = fork();
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const auto& [name, value] : environment) {
            setenv(name.c_str(), value.c_str(), true);
        }
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // Both streams share one file offset, so neither overwrites the other.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; the message goes to the output file.
        std::perror(argv[0]);
        _exit(kNotFound);
    }
}

Process::~Process() {
    if (id_ > 0) {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }
}

ProcessResult Process::Wait() {
    int status = 0;
    rusage usage{};
    wait4(std::exchange(id_, 0), &status, 0, &usage);
    // Signal 15 gives 128 + 15 = 143. Linux counts ru_maxrss in kilobytes.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status), Output(),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace test
