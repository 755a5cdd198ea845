#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/ComTable.h"
#include "standins/host/Rights.h"

namespace host {

extern const char kUsage[];

struct Options {
    bool help = false;
    std::vector<platform::ComPort> ports;
    Rights rights;

    bool batch = false;
    std::optional<std::int32_t> command;
    /// Full paths, in Windows form.
    UnicodeString file;
    UnicodeString folder;
    bool detect = false;
    std::vector<UnicodeString> measurements;
    std::vector<UnicodeString> steps;
    /// 0 for none.
    int failingWrite = 0;
    /// Prints how many statements a command ran.
    bool countStatements = false;
};

/// Also reads the environment. Throws std::invalid_argument for bad usage.
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace host
