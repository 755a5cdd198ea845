#include <sys/fsuid.h>

#include <atomic>
#include <list>

#include "BTL/system/BTL_StartOnce.h"
#include "BTL/system/WIN_CSharedMemory.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using namespace BTL;
using test::Child;
using test::Eventually;
using testing::ElementsAre;

class StartOnce : public testing::Test {
public:
    int Receive(UnicodeString& text) {
        received.push_back(text);
        return text.Length() % 100;
    }

protected:
    ~StartOnce() override { delete std::exchange(BTL_MessageReceiverDLG, nullptr); }

    void Listen(CStartOnce& start) {
        start.OnMessage = Bind<&StartOnce::Receive>(this);
        start.CreateMessageWindow();
    }

    /// Pumps messages until the child has ended.
    static int Serve(Child& child) {
        while (child.IsRunning()) {
            Application->HandleMessage();
        }
        return child.Wait();
    }

    std::vector<UnicodeString> received;
};

TEST_F(StartOnce, OfManyThatStartAtOnceOneWinsAndItsDeathFreesTheName) {
    constexpr int kStarts = 8;
    struct Race {
        std::atomic<int> ready, decided, winners;
    };
    WIN::CSharedMemory memory(u"race", sizeof(Race));
    memory.CreateOrOpen();
    Race& race = *new (memory.getView()) Race{};

    std::list<Child> starts;
    for (int i = 0; i < kStarts; ++i) {
        starts.emplace_back([&] {
            for (++race.ready; race.ready < kStarts;) {
                sched_yield();
            }
            const CStartOnce start;
            race.winners += start.IsMainProcess();
            ++race.decided;
            return pause();
        });
    }
    ASSERT_TRUE(Eventually([&] { return race.decided == kStarts; }));
    EXPECT_EQ(race.winners, 1);

    const test::Installation root;
    const test::ScriptedUser user;
    const CStartOnce late;
    EXPECT_TRUE(late.ShowMessageIfNotSingular());
    EXPECT_TRUE(user.Saw(u"The program is already running."));

    starts.clear();
    EXPECT_FALSE(late.ExistsMainProcess());
    EXPECT_FALSE(CStartOnce().ShowMessageIfNotSingular());
}

TEST_F(StartOnce, ASecondProcessWaitsForTheWindowAndGetsTheAnswer) {
    const UnicodeString large = UnicodeString::StringOfChar(u'Ω', 1'000'042);
    Child second([&] { return CStartOnce("other", "window").SendMessageToMainProcess(large); });
    CStartOnce main("app", "window");
    Listen(main);

    EXPECT_EQ(Serve(second), 42);
    EXPECT_EQ(main.SendMessageToMainProcess("self"), 4);
    EXPECT_TRUE(received == std::vector<UnicodeString>({large, u"self"}));
}

TEST_F(StartOnce, WithoutAWindowOnlyIsReadyAnswersAtOnce) {
    platform::SetClockSpeed(1000);
    const CStartOnce start("alone");
    const std::int64_t begin = platform::ClockMilliseconds();
    EXPECT_EQ(start.SendMessageToMainProcess("open"), 0);
    EXPECT_GE(platform::ClockMilliseconds() - begin, 300'000);

    platform::SetClockSpeed(1);
    const std::int64_t then = platform::ClockMilliseconds();
    EXPECT_EQ(start.SendMessageToMainProcess("-IsReady"), 0);
    EXPECT_LT(platform::ClockMilliseconds() - then, 100'000);
}

TEST_F(StartOnce, DataIsReadWithinItsLength) {
    CStartOnce main("app");
    Listen(main);
    const HWND window = FindWindow(u"app");
    SendCopyData(window, {0, 5, u"abcdef"});
    SendCopyData(window, {0, 8, u"a\0bc"});
    SendCopyData(window, {});
    EXPECT_THAT(received, ElementsAre(u"ab", u"a", u""));
}

TEST_F(StartOnce, AnotherUserIsNotHeard) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Only the superuser can become another";
    }
    Child stranger([] {
        constexpr uid_t kNobody = 65534;
        HWND window;
        if (!Eventually([&] { return (window = FindWindow(u"app")) != nullptr; }) || seteuid(kNobody) != 0) {
            return -1;
        }
        // It may still open our files, so only the receiver stands in its way.
        setfsuid(0);
        return CStartOnce::SendMessageTo(window, u"quit");
    });
    CStartOnce main("app");
    Listen(main);
    EXPECT_EQ(Serve(stranger), 0);
    EXPECT_TRUE(received.empty());
}

TEST_F(StartOnce, CommandsAreWordsOutsideParentheses) {
    EXPECT_EQ(GetStartOnceCommand("app -IsReady -1 -Initialize"), kStartCommandInitialize);
    EXPECT_EQ(GetStartOnceCommand(u"app -IsReady -1"), kStartCommandOnce);
    EXPECT_EQ(GetStartOnceCommand("app (a (b) -1) -IsReady"), kStartCommandIsReady);
    EXPECT_EQ(GetStartOnceCommand("app -12"), kStartCommandNone);
    EXPECT_TRUE(ContainsStartOnceCommand("app -Initialize -1"));
}

}  // namespace
