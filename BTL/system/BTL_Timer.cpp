#include "BTL/system/BTL_Timer.h"

#include "BTL/system/WIN_TickCount.h"
#include "platform/win/Clock.h"

namespace BTL {

void CTimer::Start(int timeout) {
    start_ = GetTickCount();
    timeout_ = timeout;
    expired_ = false;
}

CTimer::operator bool() const {
    expired_ = expired_ || GetTicks() >= timeout_;
    return !expired_;
}

void CTimer::Sleep() {
    SleepEx(1);
}

void CTimer::SleepEx(int milliseconds) {
    while (*this) {
        ::Sleep(milliseconds);
    }
}

std::uint32_t CTimer::GetTicks() const {
    return GetTickCount() - start_;
}

UnicodeString CTimer::GetDuration() const {
    return WIN::GetDuration(GetTicks());
}

}  // namespace BTL
