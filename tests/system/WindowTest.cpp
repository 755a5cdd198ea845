/*
 * Drives the host's real windows on a virtual display while a simulated tester feeds the port,
 * then checks the stored reports. Each Focus waits for its window, so the keys after it reach that
 * window.
 */
#include "tests/support/SerialPorts.h"
#include "tests/system/Imports.h"
#include "tests/system/harness/Display.h"

namespace test {
namespace {

using Window = ImportTest;

TEST_F(Window, AUserImportsFromTheTesterWithMouseAndKeys) {
    host.Run();
    const TesterSim sim({"--records", Sample("office.escap")});
    const Display display;
    Process program({host.Native("Bin/host"), "--port", sim.PortOption()}, display.GetEnvironment());

    // The first entry of the menu "Devices", and the request to connect the tester.
    const std::string main = display.Focus("^TESMARO Host$");
    display.Click(main, 70, 10);
    display.Press({"Down", "Return"});
    // The request bears the main window's title, so that window's id is passed to be left out of
    // the search.
    display.Focus("^TESMARO Host$", main);
    display.Press({"Return"});

    const std::string taskKind = display.Focus("^Task kind$");
    display.Press({"Down"});
    display.Click(taskKind, 260, 283);

    display.Focus("^6500-2$");
    display.Type("Bob");
    display.Press({"Tab"});
    display.Type("Spring");
    display.Press({"Return"});

    ASSERT_TRUE(Eventually([&] { return !Verdicts().empty(); })) << program.Output();
    EXPECT_EQ(Verdicts(), "C-3001|0\nC-3002|3\nC-3003|0");
    // DISTINCT folds the three reports into one row only if they all carry the same typed values.
    EXPECT_EQ(host.Query("SELECT DISTINCT TESTER_NAME, F_TEST_SESSION, K_TASK_KIND_ID FROM TEST_REPORT "
                         "JOIN DEVICE_DUE_DATE USING (DEV_ID)"),
              "Bob|Spring|1");
}

}  // namespace
}  // namespace test
