#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

namespace BTL {

/// A time-out in milliseconds that survives the wrap of the tick count.
class CTimer {
public:
    explicit CTimer(int timeout) { Start(timeout); }

    void Start(int timeout);
    /// True while the time-out runs. Once expired it stays so until the next Start.
    explicit operator bool() const;

    // Each returns when the time-out has expired.
    void Sleep();
    void SleepEx(int milliseconds);

    /// The milliseconds since the start.
    std::uint32_t GetTicks() const;
    UnicodeString GetDuration() const;

private:
    std::uint32_t start_ = 0;
    std::uint32_t timeout_ = 0;
    mutable bool expired_ = false;
};

}  // namespace BTL
