#include "BTL/system/BTL_Timer.h"
#include "BTL/system/WIN_TickCount.h"
#include "platform/win/Clock.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

constexpr std::int64_t kWrap = std::int64_t{1} << 32;

/// The clock moves only when it is set.
class Timers : public testing::Test {
protected:
    Timers() { platform::SetClockSpeed(1e-9); }

    static void At(std::int64_t milliseconds) { platform::SetClockMilliseconds(kWrap + milliseconds); }
};

TEST_F(Timers, ATimeOutEndsOnEitherSideOfTheWrap) {
    At(-1000);
    BTL::CTimer across(5000);
    BTL::CTimer before(900);
    EXPECT_FALSE(BTL::CTimer(0));
    At(3999);
    EXPECT_FALSE(before);
    EXPECT_TRUE(across);
    EXPECT_EQ(across.GetTicks(), 4999U);
    At(4000);
    EXPECT_FALSE(across);
    At(kWrap);
    EXPECT_FALSE(across) << "It stays expired when the count comes round again";
}

TEST_F(Timers, DurationsAndEstimates) {
    const std::pair<std::uint32_t, const char16_t*> cases[] = {
        {5, u"0:0:0.5"}, {1000, u"0:0:1"}, {3'723'004, u"1:2:3"}, {90'000'000, u"25:0:0"}};
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(WIN::GetDuration(milliseconds), text);
    }

    const test::Installation root;
    At(-1000);
    WIN::CTickCount watch;
    At(2000);
    EXPECT_EQ(watch.GetDuartionInfo(1, 3), u"Finished in 0:0:6, ø 3000 msec");
    EXPECT_EQ(watch.GetDuartionInfo(4000, 4000), u"Finished in ");
    EXPECT_EQ(watch.GetDuartionInfo(0, 10) + watch.GetDuartionInfo(5, 4), u"");
    watch.Stop();
    At(4000);
    EXPECT_EQ(watch.getLastDuration() + u" " + watch.getCurDuration(), u"0:0:3 0:0:5");
}

}  // namespace
