/*
 * Takes the tester module through detection, measuring and the end of its testers, against a
 * linked host and a simulated serial line. The fixture is itself the detection handler:
 * DetectTester calls back into it, and the tests then work with the testers collected in found.
 * Detected testers share one driver, which GetDriver returns until the last of them has ended.
 * Later tests build testers by hand instead, to show what works without a port or a driver and
 * what the base class passes on.
 */
#include <chrono>
#include <thread>

#include "addin/shell/F6500_addin.h"
#include "addin/tester/F6500_driver.h"
#include "addin/tester/F6500_m_safetytester.h"
#include "addin/tester/F6500_safetytester.h"
#include "addin/tester/F6500_testdevdetector.h"
#include "addin_base/AWU_Driver.h"
#include "hostlink/AW_Values.h"
#include "platform/win/Clock.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TesterModule : public testing::Test, protected AW::ADetectionHandler {
protected:
    TesterModule() {
        linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
        // Clock time runs eight times as fast as real time, so a silence of 3000 ms costs the test
        // only 375 real ones.
        platform::SetClockSpeed(8);
        module->AddFunctions();
    }

    std::int32_t ReportText(const UnicodeString& port, const UnicodeString& device) override {
        probed.push_back(device + u" on " + port);
        return 0;
    }
    // The cast is unchecked and holds only while the module reports nothing but testers.
    void ReportDevice(AW::ADevice* device) override { found.push_back(static_cast<AW::ATester*>(device)); }
    std::int32_t Poll() override { return 0; }

    /// As the host ends a tester.
    void End(AW::ATester* tester) {
        // The handle comes from the tester itself, so the host's entry must go before the object
        // is deleted. Pointers left in found dangle afterwards, which is why tests that detect
        // again clear it.
        linked.host.objects.Remove(tester->GetHandle());
        delete tester;
    }

    /// The results, or "failed" and whatever was added nonetheless.
    std::string Measure(AW::ATester& tester, const UnicodeString& name, const std::vector<double>& numbers = {}) {
        const AW::CValues values;
        // The numbers go straight into the host's object behind the handle, and the results are
        // read back the same way, so both cross the link as in a real call.
        linked.host.objects.Get<host::Values>(values.GetHandle()).values = numbers;
        AW::CResults results;
        std::string text = tester.Measure(name, values, results, {}) ? "" : "failed";
        for (const auto& result : linked.host.objects.Get<host::Results>(results.GetHandle()).results) {
            text += ToUtf8(host::ResultText(result));
        }
        return text;
    }

    F6500::CAddIn& addIn = F6500::GetAddIn();
    test::LinkedHost linked;
    F6500::CModule* module = new F6500::CModule;  // The host ends it.
    std::vector<UnicodeString> probed;
    std::vector<AW::ATester*> found;
};

TEST_F(TesterModule, DescribesItsFunctionsToTheHost) {
    const auto& known = linked.host.objects.Get<host::DeviceModule>(module->GetHandle());
    const auto describe = [&](const UnicodeString& name) {
        UnicodeString text = known.Find(name)->caption;
        for (const AW::CFuncItem& item : known.Find(name)->items) {
            text += FormatString(u"|%d %s [%s]", item.Kind, item.Caption.c_str(), item.Unit.c_str());
        }
        return text;
    };
    ASSERT_EQ(known.functions.size(), 10u);
    EXPECT_EQ(describe(u"F6500 Ib(P)"), u"Touch current (P)|0 Touch current (P) [mA]");
    // Each item reads as kind, caption and unit; the function test has no unit, hence the empty
    // brackets.
    EXPECT_EQ(describe(u"F6500 L-Test"),
              u"Lead test|0 Protective conductor resistance [\\W]|0 Insulation resistance [M\\W]|2 Function test []");
}

TEST_F(TesterModule, TwoTestersShareOneDriverAndEndInEitherOrder) {
    const test::TesterSim tester;
    for (const int first : {0, 1}) {
        ASSERT_TRUE(module->DetectTester(*this) && module->DetectTester(*this));
        // Two detections but one probe: the second finds the driver of the first and does not
        // search the ports again.
        EXPECT_THAT(probed, ElementsAre(u"F6500 on COM 1"));

        // With first = 0 the tester found first goes and found[1] must still measure; with first =
        // 1 it is the other way round.
        End(found[first]);
        AW::ATester* left = found[1 - first];
        EXPECT_EQ(left->GetCaption() + u" " + left->GetVersionText() + u" " + left->GetPortName(),
                  u"Zuzav 6500 V1.28 COM1");
        EXPECT_EQ(Measure(*left, u"F6500 Rpe 10A"), "0.06");
        End(left);
        EXPECT_EQ(F6500::GetDriver(), nullptr);
        probed.clear();
        found.clear();
    }
}

TEST_F(TesterModule, SilenceBeforeTheIdentityLineIsWaitedOut) {
    // A tester may send other lines first, and pause between them for longer than the port waits for one line: about
    // one and a half seconds while it detects, and the lines before the identity may take four times that.
    constexpr std::int64_t kLongerThanOneWait = 3000;
    for (const std::int64_t silence : {std::int64_t{0}, kLongerThanOneWait}) {
        SCOPED_TRACE(silence);
        test::PseudoTerminal line;
        // Declared after the line it writes to, so the thread is joined before the line is
        // destroyed.
        std::jthread tester([&] {
            line.Receive(3);
            line.Send("1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(platform::ToRealMilliseconds(silence)));
            line.Send("x,Zuzav6500,V1.28\r\nOK\r\n");
        });
        ASSERT_TRUE(module->DetectTester(*this));
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0]->GetCaption() + u" " + found[0]->GetVersionText(), u"Zuzav 6500 V1.28");
        End(found[0]);
        found.clear();
    }
}

TEST_F(TesterModule, AFruitlessDetectionLeavesNoDriver) {
    const test::PseudoTerminal silent;
    EXPECT_FALSE(module->DetectTester(*this));
    EXPECT_THAT(found, IsEmpty());
    EXPECT_EQ(F6500::GetDriver(), nullptr);
}

TEST_F(TesterModule, TheFoundPortOutlivesItsDetector) {
    const test::TesterSim tester;
    ASSERT_TRUE(module->DetectTester(*this));
    EXPECT_NE(F6500::GetTestDevDetector(), nullptr);
    // Measuring after this shows that the driver holds the port by itself and needs the detector
    // only to find it.
    F6500::GetDriver()->ReleaseDetector();
    EXPECT_EQ(F6500::GetTestDevDetector(), nullptr);
    EXPECT_EQ(Measure(*found[0], u"F6500 Rpe 10A"), "0.06");
}

TEST_F(TesterModule, AnUnknownFunctionAndALostLineMeasureNothing) {
    // Optional, so that the simulated tester can vanish in mid-test while the driver still holds
    // its port.
    std::optional<test::TesterSim> tester(std::in_place);
    ASSERT_TRUE(module->DetectTester(*this));
    // Function names are matched by case: this one differs from the valid name below in nothing
    // else.
    EXPECT_FALSE(found[0]->IsFunctionAvailable(u"f6500 riso"));
    EXPECT_EQ(Measure(*found[0], u"f6500 riso"), "failed");

    tester.reset();
    EXPECT_EQ(Measure(*found[0], u"F6500 Riso"), "failed");
    // The first failure had a port with a dead line; from here on the driver has no port at all.
    F6500::GetDriver()->ReleasePort();
    EXPECT_EQ(Measure(*found[0], u"F6500 Riso"), "failed");
}

TEST_F(TesterModule, TheUserJudgesPelvEvenWithoutAPort) {
    auto* tester = new F6500::CSafetyTester(module, F6500::CDriver::Acquire());
    // The answers are used up in order: Yes gives 1, No gives 0, and Cancel fails the measurement
    // without adding a result.
    const test::ScriptedUser user({IDYES, IDNO, IDCANCEL});
    for (const char* result : {"1", "0", "failed"}) {
        EXPECT_EQ(Measure(*tester, u"F6500 PELV"), result);
    }
}

TEST_F(TesterModule, TestersThatTheHostMakesAreIdle) {
    F6500::CSafetyTester ours(nullptr, AW::ELinkMode::Link);
    AWU::ASafetyTester base;
    for (AW::ASafetyTester* tester : std::initializer_list<AW::ASafetyTester*>{&ours, &base}) {
        // Neither tester has been given a driver, so each call has to cope without one.
        tester->OnBegin();
        EXPECT_EQ(tester->GetVersionText(), u"");
        EXPECT_FALSE(tester->IsFunctionAvailable(u"F6500 Riso") || tester->Power(true));
        EXPECT_EQ(Measure(*tester, u"F6500 Riso"), "failed");
    }
    EXPECT_EQ(base.GetPortName(), u"COM0");
}

TEST_F(TesterModule, TheTesterBaseHandsItsCallsToItsDriver) {
    struct Driver : AWU::ADriver {
        Driver() { testDevInfo_ = {{{u"", u"", u"1234"}}, u"1.28"}; }
        WIN::ECom GetPort() override { return WIN::Int2Com(3); }
        bool Measure(bool flag, std::int32_t range, const AW::CFuncElecSafety&, const AW::CValues&,
                     AW::CResults& results) override {
            // Writes both arguments into the result, so that the values {1, 7} come back as "17":
            // the first became the flag, the second the range.
            results.Add(AW::CResultValue(FormatString(u"%d%d", flag, range)));
            return true;
        }
    };
    struct Tester : AWU::ASafetyTester {
        Tester() { SetDriver(std::make_unique<Driver>()); }
    } tester;
    EXPECT_EQ(tester.GetVersionText() + u" " + tester.GetPortName(), u"Ser.no.: 1234, Firmware: 1.28 COM3");
    EXPECT_EQ(Measure(tester, u"any", {1, 7}), "17");
    // This driver accepts whatever reaches it, so the failure must come from the base class before
    // the call is handed on.
    EXPECT_EQ(Measure(tester, u""), "failed");
}

}  // namespace
