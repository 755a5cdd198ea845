/*
 * Runs the staged host against simulated testers on serial ports and checks what it prints, logs
 * and returns. A test scripts the simulator's answers, has the host detect it and measure, and
 * compares the values gathered from the output as one string. The tests of detection use the same
 * fixture under a second name, and some build their own argument list to offer several ports or to
 * add an import. A simulator, or a port held open as busy, has to live until the host's run has
 * ended.
 */
#include <sstream>

#include "platform/win/CommPort.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"
#include "tests/system/harness/StagedHost.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kPortBusyText = 200000020;

class Measuring : public testing::Test {
protected:
    Measuring() {
        // Slow enough that a tester on a loaded machine still answers within the time-outs.
        host.environment["TESMARO_CLOCK_SPEED"] = "8";
    }

    /// Detects the tester on its port, and runs the functions.
    test::ProcessResult Run(const test::TesterSim& tester, const std::vector<std::string>& functions) const {
        // An empty list of functions only detects, so the exit code then tells of the detection
        // alone. Each function goes in as a single argument, blanks included, such as "F6500 Rpe
        // 10A".
        test::Arguments arguments = {"--port", tester.PortOption(), "--detect"};
        for (const std::string& function : functions) {
            arguments.insert(arguments.end(), {"--measure", "F6500 " + function});
        }
        return host.Run(arguments);
    }

    /// The printed results, parted by blanks.
    static std::string Results(const test::ProcessResult& run) {
        // Lines without this label are dropped, so "result: 0.08" and "result: 0.06" around other
        // output give "0.08 0.06". The string does not show which function a value came from; the
        // expected strings rely on the order of the functions.
        constexpr std::string_view kLabel = "result: ";
        std::string results;
        std::istringstream output(run.output);
        for (std::string line; std::getline(output, line);) {
            if (line.starts_with(kLabel)) {
                results += (results.empty() ? "" : " ") + line.substr(kLabel.size());
            }
        }
        return results;
    }

    // The framework builds a new fixture for each test, so settings made on this host do not reach
    // the next one.
    test::StagedHost host;
};

TEST_F(Measuring, RunsAllTenFunctionsAndSendsNothingButTheirCodes) {
    test::TesterSim tester({"--trace"});
    const auto run =
        Run(tester, {"Rpe 200mA", "Rpe 10A", "Riso", "Iea", "Ib", "Ib(P)", "Id/Il", "Id/Il(P)", "L-Test", "PELV"});

    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_THAT(run.output, HasSubstr("tester: Zuzav 6500 on COM1\n"));
    // "Id/Il" and "L-Test" print three values each and the others one: 4.3 989 0.12 belongs to
    // "Id/Il", and 0.11 >299 1 to "L-Test".
    EXPECT_EQ(Results(run), "0.08 0.06 >299 0.21 0.03 0.03 4.3 989 0.12 4.3 989 0.12 0.11 >299 1 1");
    // The escapes are octal, so \10 is a single byte of value 8. A byte missing, added or moved
    // among those compared fails the test.
    const std::string keys = "\16|]\16\1\16\2\16\4\16\5\16\6\16\6\16\7\16\7\16\10\16";
    EXPECT_EQ(tester.ReceivedKeys(keys.size()), keys);
    EXPECT_THAT(host.Read("UserData/Log/AddIn_TESMARO.log"), HasSubstr("ID,Zuzav6500,V1.28"));
}

TEST_F(Measuring, The6200LacksTheProbeFunctions) {
    const auto run = Run(test::TesterSim({"--model", "6200"}), {"PELV", "Ib(P)", "Id/Il(P)", "Iea"});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_THAT(run.output, HasSubstr("tester: Zuzav 6200 on COM1\n"));
    // The three functions refused print no result, and "Iea" after them is still measured, though
    // the run as a whole fails.
    EXPECT_EQ(Results(run), "0.21");
}

TEST_F(Measuring, NoResultLineIsAFailureWithoutAValue) {
    // Semicolons part the lines of a scripted reply. Neither reply here gives even a marked value,
    // unlike the damaged readings of the next test.
    const auto run = Run(test::TesterSim({"--reply", "rpe200=", "--reply", "iea=busy;0.2"}), {"Rpe 200mA", "Iea"});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(Results(run), "");
}

TEST_F(Measuring, AMissingOrDamagedReadingIsMarkedAndNeverAPerfectZero) {
    const test::TesterSim tester(
        {"--reply", "load=<0.10 mA", "--reply", "rpe200=9.#9 R", "--reply", "rpe10=0.00 R", "--reply", "iea=!.50 mA"});
    // The single load line is in mA and fills the third value of "Id/Il", leaving the first two as
    // ?0. A real 0.00 R stays a plain 0, so a damaged reading can be told from it.
    EXPECT_EQ(Results(Run(tester, {"Id/Il", "Rpe 200mA", "Rpe 10A", "Iea"})), "?0 ?0 <0.1 ?0 0 ?0");
}

TEST_F(Measuring, AReadingBelowZeroIsMarkedAndOneBeyondTheRangeThatWeAssumedIsPassedOn) {
    const test::TesterSim tester({"--reply", "rpe200=-.87 R", "--reply", "rpe10=25.0 R", "--reply", "riso=300 M",
                                  "--reply", "iea=19.99 mA", "--reply", "load=20.5 A;99999 W;-0 mA", "--reply",
                                  "ib=<-0.05 mA"});
    // The sign alone is enough for the mark: -0 mA and <-0.05 mA both become ?0, while 99999 W
    // passes unchanged.
    EXPECT_EQ(Results(Run(tester, {"Rpe 200mA", "Rpe 10A", "Riso", "Iea", "Id/Il", "Ib"})),
              "?0 25 300 19.99 20.5 99999 ?0 ?0");
}

TEST_F(Measuring, EveryLineThatTheTesterSendsCountsAndTheLastReadingWins) {
    // The earth test's reading settles; a value that no line brings is missing, beside those that came.
    const test::TesterSim tester({"--reply", "rpe200=0.30 R;0.08 R", "--reply", "load=3.9 A;897 W", "--reply",
                                  "ib=0.01 mA;0.02 mA;0.03 mA;0.04 mA"});
    // "Rpe 10A" has no scripted reply here and gives the simulator's own 0.06.
    EXPECT_EQ(Results(Run(tester, {"Rpe 200mA", "Rpe 10A", "Id/Il", "Ib"})), "0.08 0.06 3.9 897 ?0 0.04");
}

TEST_F(Measuring, OnlyAClearVerdictPassesALead) {
    // The third value is the verdict: 1 for a pass, 0 for a failure, ?0 when no line stands for
    // it. Words that are neither, such as WAIT or NOT PASS, print no third value at all. A reading
    // that shares its line with FAIL is lost as well: "1.5 R FAIL;2 M;PASS" gives ?0 2 0.
    const std::pair<std::string, std::string> cases[] = {
        {"1.5 R;2 M;FAIL", "1.5 2 0"},
        {"1.5 R;2 M;PASS FAIL", "1.5 2 0"},
        {"1.5 R;2 M;WAIT", "1.5 2"},
        {"1.5 R;2 M", "1.5 2 ?0"},
        {"1.5 R;2 M;NOT PASSED", "1.5 2"},
        {"1.5 R;2 M;NOT PASS", "1.5 2"},
        {"1.5 R;2 M;BYPASS", "1.5 2"},
        {"1.5 R;2 M;PASS.", "1.5 2 1"},
        {"1.5 R;2 M;FAILED PASS", "1.5 2 0"},
        {"1.5 R;2 M;PASSED", "1.5 2 1"},
        // A failure on any line of the answer wins over a pass on another.
        {"1.5 R FAIL;2 M;PASS", "?0 2 0"},
        {"1.5 R;2 M FAIL;PASS", "1.5 ?0 0"},
        {"FAIL;1.5 R;PASS", "1.5 ?0 0"},
        {"PASS;1.5 R;2 M", "1.5 2 1"},
        // Also on a line beyond those that the test gives, and in any case.
        {"1.5 R;2 M;PASS;FAIL", "1.5 2 0"},
        {"1.5 R;2 M;Fail", "1.5 2 0"},
        {"1.5 R;2 M;PASS;fail", "1.5 2 0"},
        {"1.5 R;2 M;PASS;Pass", "1.5 2 1"},
        {"1.5 R;PASS", "1.5 ?0 1"},
    };
    for (const auto& [reply, result] : cases) {
        const test::TesterSim tester({"--reply", "lead=" + reply});
        EXPECT_EQ(Results(Run(tester, {"L-Test"})), result) << reply;
    }
}

using Detection = Measuring;

TEST_F(Detection, PassesOverEveryOtherKindOfPort) {
    const test::PseudoTerminal silent(1);
    const test::TesterSim noisy({"--noise"}, 2);
    const test::TesterSim modem({"--reply", "id=AT;OK"}, 3);
    const test::TesterSim busy({}, 4);
    const test::TesterSim unplugged({"--hang-up-at", "5"}, 5);
    // The identification comes on the fifth line and is still accepted; the next test puts it on
    // the sixth, where it is refused.
    const test::TesterSim tester({"--reply", "id=1;2;3;4;x,Zuzav6200,V2;OK"}, 7);
    platform::CommPort otherProgram;
    // The test itself holds COM4 open during the run, which makes that port busy for the host.
    ASSERT_TRUE(otherProgram.Open("COM4"));
    host.Set("Used port", "-1", "COMMUNICATION");

    test::Arguments arguments = {"--detect", "--port", silent.PortOption()};
    for (const test::TesterSim* device : {&noisy, &modem, &busy, &unplugged, &tester}) {
        arguments.insert(arguments.end(), {"--port", device->PortOption()});
    }
    const auto run = host.Run(arguments);

    EXPECT_EQ(run.exitCode, 0) << run;
    // The whole output is compared, so a message about any of the ports passed over would fail the
    // test.
    EXPECT_EQ(run.output, "tester: Zuzav 6200 on COM7\n");
}

TEST_F(Detection, RefusesAnAnswerThatIsLateOrIncomplete) {
    // In turn: the identification on the sixth line, one without its comma-parted fields, one
    // without the closing OK, and one with a shortened model.
    for (const std::string answer :
         {"1;2;3;4;5;x,Zuzav6500,V1;OK", "Zuzav6500;OK", "x,Zuzav6500,V1", "x,Zuzav65,V1;OK"}) {
        const auto run = Run(test::TesterSim({"--reply", "id=" + answer}), {});
        EXPECT_EQ(run.exitCode, 1) << answer;
        EXPECT_THAT(run.output, Not(HasSubstr("tester: "))) << answer;
    }
}

TEST_F(Detection, SaysWhyTheChosenPortIsUseless) {
    const test::TesterSim tester;
    platform::CommPort otherProgram;
    // The simulator comes first, as it provides the port that is then taken.
    ASSERT_TRUE(otherProgram.Open("COM1"));
    const auto run = Run(tester, {});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("error: " + host.Text(kPortBusyText)));
}

TEST_F(Detection, CanBeSwitchedOff) {
    host.Set("Detection active", "0", "COMMUNICATION");
    // The same simulator is detected under the default settings, so the failure comes from the
    // setting above.
    EXPECT_EQ(Run(test::TesterSim(), {}).exitCode, 1);
}

TEST_F(Detection, AnImportCanFollowOnTheSameDriver) {
    const test::TesterSim tester({"--records", test::Sample("workshop.flk")});
    // Detection and import share one run of the host, as two runs could not show that the driver
    // is kept.
    const auto run = host.Run({"--port", tester.PortOption(), "--detect", "--command", "200"});
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(host.Query("SELECT COUNT(*) FROM TEST_REPORT"), "6");
    // A second driver would have begun a new log.
    EXPECT_THAT(host.Read("UserData/Log/AddIn_TESMARO.log"), AllOf(HasSubstr("Zuzav6500"), HasSubstr("OF DATA")));
}

}  // namespace
