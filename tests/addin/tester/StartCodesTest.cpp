// The start of a transfer from the tester, under the setting "Pause" as a user may have edited it by hand.

#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/shell/F6500_addin.h"
#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_com_protocol.h"
#include "platform/vcl/Application.h"
#include "platform/win/Clock.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

constexpr char kStartCodes[] = "\x0E\x12\x0D\x0D\x0D";
constexpr std::int64_t kLongestPause = 10000;

class StartCodes : public testing::Test {
protected:
    StartCodes() { linked.Install("data/ids", "AddIns/TESMARO/Data/IDS"); }

    ~StartCodes() override { platform::SetSleepHandler(nullptr); }

    void SetPause(const std::string& pause) {
        linked.Write("UserData/Ini/AddIn_TESMARO.ini",
                     "[COMMUNICATION]\r\nUsed port=0\r\n[SPECIFIC]\r\nPause=" + pause + "\r\nUse task kinds=0\r\n");
    }

    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
    test::ScriptedUser user;
};

/// The real milliseconds that the sleeps have asked for since the tally was last cleared.
std::int64_t asleep = 0;

void Tally(std::int64_t realMilliseconds) {
    asleep += realMilliseconds;
}

TEST_F(StartCodes, EachPauseStaysWithinWhatATesterNeedsAndTheFileKeepsItsValue) {
    const std::pair<std::string, std::int64_t> cases[] = {
        {"2147483647", 4 * kLongestPause}, {"1500", 4 * 1500}, {"0", 0}, {"-2147483648", 0}};
    // What the sleeps ask for bounds a pause on any machine: each asks for no more than is left of it, and the time
    // that a loaded machine spends elsewhere leaves only less. The time that passes shows that no pause was cut short.
    // At this speed a slice of a pause is a whole number of real milliseconds; the last of each is rounded up.
    constexpr std::int64_t kSpeed = 10;
    constexpr std::int64_t kPauses = 4;
    platform::SetClockSpeed(kSpeed);
    for (const auto& [stored, waited] : cases) {
        SCOPED_TRACE(stored);
        SetPause(stored);
        test::PseudoTerminal tester;
        CCom_Port port(WIN::kCom1, nullptr, 0);
        // After the port, which starts Qt, and Qt sets a handler of its own.
        platform::SetSleepHandler(Tally);
        asleep = 0;
        const std::int64_t start = platform::ClockMilliseconds();
        EXPECT_TRUE(CStartTransferProtocol().Execute(port));
        EXPECT_GE(platform::ClockMilliseconds() - start, waited);
        EXPECT_LE(asleep * kSpeed, waited + (waited == 0 ? 0 : kPauses * kSpeed));
        EXPECT_EQ(tester.Receive(5), kStartCodes);
        EXPECT_THAT(linked.Read("UserData/Ini/AddIn_TESMARO.ini"), testing::HasSubstr("Pause=" + stored + "\r\n"));
    }
}

/// Clicks Cancel as soon as the progress dialog offers it.
void ClickCancel(std::int64_t) {
    if (GetProgressDialogCreator() && Progress().GetShowCancel()) {
        Progress().UserCancelClick();
    }
}

TEST_F(StartCodes, CancelEndsALongPauseAndTheImportSendsAndWritesNothingMore) {
    SetPause("2147483647");
    test::PseudoTerminal tester;
    Application->Initialize(/*offScreen=*/true);  // Which sets a handler of its own.
    platform::SetSleepHandler(ClickCancel);
    const std::int64_t start = platform::ClockMilliseconds();
    addIn.OnCommand(kCmdImportFromTester);
    linked.host.EndCommand();

    EXPECT_LT(platform::ClockMilliseconds() - start, kLongestPause);
    EXPECT_EQ(tester.Receive(2), "\x0E");
    EXPECT_EQ(linked.Query("SELECT count(*) FROM TEST_REPORT"), "0");
    // The user has asked for the end: it is no empty tester and no ended transfer, and it can be repeated.
    EXPECT_FALSE(user.Saw(Text(EIDS::MsgNothingRead)));
    EXPECT_FALSE(user.Saw(Text(EIDS::MsgTransferEnded)));
    ASSERT_EQ(user.messages.size(), 2u) << "the port's question and the end";
    EXPECT_EQ(user.messages.back().text, Text(EIDS::MsgTransferCancelled));
}

}  // namespace
}  // namespace F6500
