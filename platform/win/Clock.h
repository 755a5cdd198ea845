#pragma once

#include <cstdint>

// Every sleep and time-out goes through this clock, so that tests can speed it up.

/// Milliseconds since the system started. It wraps after 49.7 days.
std::uint32_t GetTickCount();
void Sleep(std::uint32_t milliseconds);

namespace platform {

/// The tick count that does not wrap.
std::int64_t ClockMilliseconds();
/// How long to wait in real time for this much to pass on the clock; rounded up.
std::int64_t ToRealMilliseconds(std::int64_t clockMilliseconds);

/// Lets the clock run `factor` times as fast from now on. It starts at the speed that the environment variable
/// TESMARO_CLOCK_SPEED gives, or at 1.
void SetClockSpeed(double factor);
/// Lets the clock jump to this reading and run on from there.
void SetClockMilliseconds(std::int64_t milliseconds);

/// For the user interface: the handler runs before each Sleep, on the thread that sleeps.
using SleepHandler = void (*)(std::int64_t realMilliseconds);
void SetSleepHandler(SleepHandler handler);

}  // namespace platform
