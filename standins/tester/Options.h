#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>

#include "standins/tester/Tester.h"

namespace sim {

extern const char kUsage[];

/// What goes wrong in every answer that is long enough.
struct Fault {
    enum class Kind { Stop, Garble, HangUp };

    Kind kind;
    std::size_t offset;
};

/// A pause in every answer that is long enough, as a tester that stops to think.
struct Pause {
    std::size_t offset;
    std::chrono::milliseconds length;
};

struct Options {
    Tester tester;
    std::optional<Fault> fault;
    std::optional<Pause> pause;
    bool manual = false;
    bool paced = false;
    bool noise = false;
    bool twice = false;
    bool asIs = false;
    bool trace = false;
    bool help = false;
};

/// Throws `std::invalid_argument` on bad usage.
Options ParseOptions(std::span<char*> arguments);

}  // namespace sim
