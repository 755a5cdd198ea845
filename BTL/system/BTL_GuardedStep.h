#pragma once

#include "platform/rtl/Exceptions.h"

namespace BTL {

/// Shows the exception that is being handled, and the place where it was caught, in an error box.
void ShowCaughtException(const UnicodeString& location);

/// Runs one step of loading. If it raises, a box tells the user, and the answer is false.
template <typename Step>
bool RunGuarded(const UnicodeString& location, Step step) {
    try {
        step();
        return true;
    } catch (...) {
        ShowCaughtException(location);
        return false;
    }
}

/// Runs `step(index)` for each index below `count`, until one raises. The box then names `location`, which ends in an
/// open bracket and the name of the count, with the count and the index.
template <typename Step>
void ForEachGuarded(const UnicodeString& location, int count, Step step) {
    int index = 0;
    try {
        for (; index < count; ++index) {
            step(index);
        }
    } catch (...) {
        ShowCaughtException(location + FormatString(u"%d,pos=%d)", count, index));
    }
}

}  // namespace BTL
