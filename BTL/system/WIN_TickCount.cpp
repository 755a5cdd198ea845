#include "BTL/system/WIN_TickCount.h"

#include <algorithm>

#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Clock.h"

namespace WIN {

UnicodeString GetDuration(std::uint32_t milliseconds) {
    const std::uint32_t seconds = milliseconds / 1000;
    const UnicodeString text = FormatString(u"%u:%u:%u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return seconds == 0 ? text + u"." + UIntToStr(milliseconds) : text;
}

void CTickCount::Start() {
    start_ = GetTickCount();
}

std::uint32_t CTickCount::GetTicks() const {
    return GetTickCount() - start_;
}

std::uint32_t CTickCount::Stop() {
    lastDuration_ = GetTicks();
    return lastDuration_;
}

UnicodeString CTickCount::getLastDuration() const {
    return GetDuration(lastDuration_);
}

UnicodeString CTickCount::getCurDuration() const {
    return GetDuration(GetTicks());
}

UnicodeString CTickCount::GetDuartionInfo(std::int64_t done, std::int64_t total) const {
    if (done <= 0 || total < done) {
        return {};
    }
    const double perUnit = GetTicks() / static_cast<double>(done);
    const double remaining = std::min<double>(perUnit * static_cast<double>(total - done), UINT32_MAX);
    UnicodeString text = I18N_Value(BTL::kSectionBTL, u"kIDS_TickCount_FinishedIn");
    if (remaining > 0) {
        text += GetDuration(static_cast<std::uint32_t>(remaining));
    }
    if (perUnit >= 1) {
        text += u", ø " + UIntToStr(static_cast<std::uint32_t>(perUnit)) + u" msec";
    }
    return text;
}

}  // namespace WIN
