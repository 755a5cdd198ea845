#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/SerialPorts.h"
#include "tests/system/Imports.h"
#include "tests/system/harness/Display.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Every system test runs a copy of the staged tree, and the dynamic loader tells where the copy's libraries came from.
TEST(StagedTree, ACopyUsesItsOwnLibrariesAndNoneOfTheBuildTree) {
    StagedHost copy;
    copy.environment["LD_DEBUG"] = "libs";
    const ProcessResult run = copy.Run({"--command", "201", "--file", Sample("workshop.flk")});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_THAT(run.output, HasSubstr("reports written: 6"));
    EXPECT_THAT(run.output, HasSubstr("calling init: " + copy.Native("Bin/libtesmaro-platform.so")));
    EXPECT_THAT(run.output, HasSubstr("calling init: " + copy.Native("AddIns/TESMARO/AddIn_TESMARO.so")));
    EXPECT_THAT(run.output, Not(HasSubstr(StageDir() + "/")));
}

// As in the host's window, where each submenu tells the add-in that it opens, which switches help and manual on or off
// by their files. An entry that stays off is named with the reason.
TEST(StagedTree, HelpAndManualAreReachedAsThroughTheirMenu) {
    StagedHost host;
    host.Write("Desktop/xdg-open", "#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
    std::filesystem::permissions(host.Native("Desktop/xdg-open"), std::filesystem::perms::owner_all);
    host.environment["PATH"] = host.Native("Desktop") + ":" + std::getenv("PATH");
    const auto opened = [&](const std::string& document) {
        return Eventually([&] { return host.Read("Desktop/opened").find(document) != std::string::npos; });
    };

    const ProcessResult help = host.Run({"--command", "207"});
    EXPECT_EQ(help.exitCode, 0) << help;
    EXPECT_TRUE(opened("Help_en_GB.html"));

    const ProcessResult off = host.Run({"--command", "208"});
    EXPECT_EQ(off.exitCode, 1);
    EXPECT_THAT(off.output, HasSubstr("error: The menu entry \"Zuzav 6500-2 > Manual...\" (command 208) is switched "
                                      "off, so it was not clicked. The add-in switches off what it cannot do now, such "
                                      "as a help or a manual whose file is not installed.\n"));
    host.Write("AddIns/TESMARO/Docs/Manual_en_GB.pdf", "");
    const ProcessResult manual = host.Run({"--command", "208"});
    EXPECT_EQ(manual.exitCode, 0) << manual;
    EXPECT_TRUE(opened("Manual_en_GB.pdf"));
}

/// The words of a command line, in which double quotes hold blanks.
Arguments Words(const std::string& line) {
    Arguments words;
    std::istringstream stream(line);
    for (std::string word; stream >> std::ws && !stream.eof();) {
        if (stream.peek() == '"') {
            stream.get();
            std::getline(stream, word, '"');
        } else {
            stream >> word;
        }
        words.push_back(word);
    }
    return words;
}

/// The host's arguments in each example of README.md that starts ./run.
std::vector<Arguments> ReadMeExamples() {
    constexpr std::string_view kPrompt = "    ./run ";
    std::vector<Arguments> examples;
    std::ifstream readMe(SourceDir() + "/README.md");
    for (std::string line; std::getline(readMe, line);) {
        if (line.starts_with(kPrompt)) {
            examples.push_back(Words(line.substr(kPrompt.size())));
        }
    }
    return examples;
}

std::string Joined(const Arguments& words) {
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

/// Runs the example as ./run would, with a stand-in tester on COM1, and the paths of the source tree.
ProcessResult RunExample(const StagedHost& host, Arguments arguments) {
    for (std::string& argument : arguments) {
        if (argument.starts_with("data/")) {
            argument = SourceDir() + "/" + argument;
        }
    }
    const TesterSim tester({"--records", Sample("workshop.flk")});
    arguments.insert(arguments.begin(), {"--port", tester.PortOption()});
    return host.Run(arguments);
}

// The examples without steps for the review grid run as the add-in starts, with the grid off. Those that operate the
// grid do their work whichever way it is switched, and only then is every step taken. Those that import a folder run
// with the option that offers one, as the README says.
TEST(StagedTree, EachExampleOfTheReadMeDoesItsWork) {
    const std::vector<Arguments> examples = ReadMeExamples();
    ASSERT_GE(examples.size(), 4u);
    for (const Arguments& arguments : examples) {
        const std::string example = Joined(arguments);
        const bool operatesGrid = example.find("fM_DataImport") != std::string::npos;
        for (const bool grid : {false, true}) {
            if (grid && !operatesGrid) {
                continue;
            }
            SCOPED_TRACE(example + (grid ? " with the review grid on" : " with the review grid off"));
            const StagedHost host;
            host.Run();
            host.Set("Use Importinterface", grid ? "1" : "0");
            host.Set("Import from Divers ESCAP File", example.find("--folder") != std::string::npos ? "1" : "0");
            ASSERT_EQ(arguments.front(), "--batch");

            const ProcessResult run = RunExample(host, arguments);
            EXPECT_EQ(run.exitCode, 0) << run;
            EXPECT_THAT(run.output, Not(HasSubstr("was cancelled"))) << "no form waited";
            if (grid || !operatesGrid) {
                EXPECT_THAT(run.output, Not(HasSubstr("no dialog took"))) << "every step was taken";
            }
            if (example.find("--measure") != std::string::npos) {
                EXPECT_THAT(run.output, HasSubstr("result: "));
            } else {
                EXPECT_THAT(run.output, testing::ContainsRegex("reports written: [1-9]"));
                EXPECT_NE(host.Query("SELECT count(*) FROM TEST_REPORT"), "0");
            }
        }
    }
}

}  // namespace
}  // namespace test
