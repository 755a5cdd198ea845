#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

namespace WIN {

/// "1:2:3" for hours, minutes and seconds. Below one second the count of milliseconds follows: "0:0:0.5" is 5 ms.
UnicodeString GetDuration(std::uint32_t milliseconds);

/// A stop-watch in milliseconds that runs from its construction or last Start.
class CTickCount {
public:
    CTickCount() { Start(); }

    void Start();
    std::uint32_t GetTicks() const;
    /// Records the time so far for getLastDuration. The watch runs on.
    std::uint32_t Stop();

    UnicodeString getLastDuration() const;
    UnicodeString getCurDuration() const;
    /// When a job of `total` units will be finished, and how long one takes. Empty unless 0 < done <= total.
    UnicodeString GetDuartionInfo(std::int64_t done, std::int64_t total) const;

private:
    std::uint32_t start_ = 0;
    std::uint32_t lastDuration_ = 0;
};

}  // namespace WIN
