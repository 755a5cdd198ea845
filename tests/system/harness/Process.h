#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/Folders.h"

namespace test {

/// What is added to the test's own environment.
using Environment = std::map<std::string, std::string>;
using Arguments = std::vector<std::string>;

struct ProcessResult {
    int exitCode = -1;   ///< 128 and the number of the signal, if one ended it.
    std::string output;  ///< The standard output and the standard error.
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

/// A running program, looked up in the PATH. It is ended with this object, and with the test.
class Process {
public:
    explicit Process(Arguments arguments, const Environment& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// What it has printed so far.
    std::string Output() const { return folder_.Read("output"); }
    /// Call it once.
    ProcessResult Wait();

private:
    TempFolder folder_;
    int id_;
};

}  // namespace test
