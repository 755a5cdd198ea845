#include "standins/host/MainWindow.h"
#include "tests/standins/host/MinimalHost.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"
#include "tests/system/harness/Display.h"

namespace {

TEST(Window, RunsCommandsSelectionsAndMeasurementsAndEndsCleanly) {
    constexpr char kTitle[] = "TESMARO Host";
    const test::MinimalHost host;
    const test::Display display;
    test::Environment environment = display.GetEnvironment();
    environment["ANNOUNCE_MEASURING"] = "1";
    test::Process process({host.Native("Bin/host"), "--port", "COM7=/dev/null"}, environment);
    const auto press = [&](const std::string& title, const test::Arguments& keys) {
        display.Focus(title);
        display.Press(keys);
    };
    const auto dismiss = [&](const std::string& title) {
        press(title, {"Return"});
        display.AwaitClosed(title);
    };

    // The last entry of the submenu opens a selection list; the first imports.
    press(kTitle, {"alt+d", "Right", "Up", "Return"});
    press("TE_EMPLOYEE", {"Down", "alt+c"});
    dismiss("Chose 2");
    press(kTitle, {"alt+d", "Right", "Return"});
    EXPECT_TRUE(test::Eventually([&] { return host.Query("SELECT count(*) FROM TEST_REPORT") == "1"; }));

    // Detection handles messages, so a key that comes too early finds the button still switched off.
    press(kTitle, {"alt+e"});
    EXPECT_TRUE(test::Eventually([&] {
        display.Press({"alt+m"});
        return test::Process({"xdotool", "search", "--name", "Measuring Good"}, environment).Wait().exitCode == 0;
    }));
    dismiss("Measuring Good");

    press(kTitle, {"alt+f", "q"});
    const test::ProcessResult run = process.Wait();
    EXPECT_EQ(run.exitCode, 0) << run;
    // The window says what the import stored, as batch mode does; the selection and the measurement stored nothing.
    EXPECT_EQ(run.output, "reports written: 1\n");
}

/// Started from a desktop, the host has no terminal that would show its error output.
TEST(Window, AHostThatCannotStartSaysWhyInABox) {
    const test::MinimalHost host("de");
    ASSERT_EQ(host.Run().exitCode, 0);
    host.Write("UserData/DB/host.db", std::string(4096, 'x'));
    const test::Display display;
    test::Process process({host.Native("Bin/host")}, display.GetEnvironment());
    display.Focus("Der Host kann nicht starten");
    display.Press({"Return"});
    const test::ProcessResult run = process.Wait();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, testing::StartsWith("host: Die Datei " + host.Native("UserData/DB/host.db") +
                                                " ist keine Datenbank des Hosts oder beschädigt"));
}

TEST(Window, AMissingResultIsNeitherANumberNorAVerdict) {
    const test::Installation installation;
    const std::vector<AW::CFuncItem> items = {{AW::kItemKindValue, u"R", u"M\\W"}, {AW::kItemKindCheck, u"Lead", u""}};
    const AW::CResultBlock unknown{.Prefix = u'?'};
    EXPECT_EQ(host::DescribeResults({{.Prefix = u'>', .Value = 299}, {.Value = 1}}, items),
              u"R: >299 MΩ;  Lead: passed");
    EXPECT_EQ(host::DescribeResults({unknown, {.Value = 0}}, items), u"R: ?;  Lead: failed");
    EXPECT_EQ(host::DescribeResults({unknown}, items), u"R: ?;  Lead: ?");
}

}  // namespace
