/*
 * Derives an adjustable clock from the machine's steady clock: a reading fixed at one real moment
 * runs on from there at the current speed. Tick counts, sleeps and conversions to real time share
 * one instance, whose mutex guards its reading and speed together.
 */
#include "platform/win/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double RealMilliseconds() {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double InitialSpeed() {
    const char* setting = std::getenv("TESMARO_CLOCK_SPEED");
    const double speed = setting ? std::atof(setting) : 0;
    // A setting that is missing, unreadable, zero or negative gives 1, because waits are divided
    // by the speed.
    return speed > 0 ? speed : 1;
}

class Clock {
public:
    double Read() {
        const std::lock_guard lock(mutex_);
        // A reading of 1000 set 50 real milliseconds ago at speed 10 gives 1500.
        return reading_ + (RealMilliseconds() - setAt_) * speed_;
    }

    double Speed() {
        const std::lock_guard lock(mutex_);
        return speed_;
    }

    void Set(double reading, double speed) {
        const std::lock_guard lock(mutex_);
        setAt_ = RealMilliseconds();
        reading_ = reading;
        speed_ = speed;
    }

private:
    std::mutex mutex_;
    double setAt_ = RealMilliseconds();
    // Needs `setAt_` to be declared before it, as members are initialised in that order.
    double reading_ = setAt_;
    double speed_ = InitialSpeed();
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

std::atomic<platform::SleepHandler> sleepHandler = nullptr;

}  // namespace

std::uint32_t GetTickCount() {
    return static_cast<std::uint32_t>(platform::ClockMilliseconds());
}

void Sleep(std::uint32_t milliseconds) {
    if (const platform::SleepHandler handler = sleepHandler) {
        // The handler's own running time adds to the pause; the full sleep still follows.
        handler(platform::ToRealMilliseconds(milliseconds));
    }
    std::this_thread::sleep_for(Milliseconds(milliseconds / TheClock().Speed()));
}

namespace platform {

std::int64_t ClockMilliseconds() {
    return static_cast<std::int64_t>(TheClock().Read());
}

std::int64_t ToRealMilliseconds(std::int64_t clockMilliseconds) {
    // 5 ms at speed 2 become 3, not 2, so that a wait does not end early.
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(clockMilliseconds) / TheClock().Speed()));
}

void SetClockSpeed(double factor) {
    TheClock().Set(TheClock().Read(), factor);
}

void SetClockMilliseconds(std::int64_t milliseconds) {
    TheClock().Set(static_cast<double>(milliseconds), TheClock().Speed());
}

void SetSleepHandler(SleepHandler handler) {
    sleepHandler = handler;
}

}  // namespace platform
