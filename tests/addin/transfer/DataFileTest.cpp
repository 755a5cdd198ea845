// The data file of the serial import, written by the real transfer in the real host.

#include <filesystem>

#include "addin/shell/F6500_addin.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

constexpr char kDataFile[] = "UserData/Temp/AddIn_TESMARO.dat";

std::string Records(int count, const std::string& item) {
    std::string bytes = "MODEL 6500-02\r\nSN 7\r\n\r\n";
    for (int number = 1; number <= count; ++number) {
        bytes += "TEST NUMBER " + std::to_string(number) + "\r\nDATE 05-MAR-21\r\nITEM " + item +
                 std::to_string(number) + "\r\nVISUAL F\r\n\r\n";
    }
    return bytes + "END OF DATA\r\n";
}

TEST(DataFile, AWriteThatFailsLeavesTheFormerFileWhole) {
    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
    linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
    linked.Write("UserData/Ini/AddIn_TESMARO.ini",
                 "[COMMUNICATION]\r\nUsed port=0\r\nLogging active=0\r\n[IMPORT]\r\nData file mode=into\r\n"
                 "[SPECIFIC]\r\nPause=0\r\nUse task kinds=0\r\n");
    test::ScriptedUser user;
    const auto transfer = [&](int records, const std::string& item) {
        linked.Write("tester.flk", Records(records, item));
        const test::TesterSim tester({"--records", linked.Native("tester.flk")});
        addIn.OnCommand(kCmdImportFromTester);
        linked.host.EndCommand();
    };
    transfer(3, "B");
    const std::string former = linked.Read(kDataFile);
    ASSERT_THAT(former, testing::HasSubstr("ITEM B3"));
    {
        // Room for the header and a few records of the next transfer, which holds many more.
        const test::FileSizeLimit full(former.size());
        EXPECT_THROW(transfer(50, "A"), EWriteError);
    }
    EXPECT_EQ(linked.Read(kDataFile), former);
    EXPECT_FALSE(linked.Exists(std::string(kDataFile) + ".new"));

    transfer(50, "A");
    EXPECT_THAT(linked.Read(kDataFile), testing::HasSubstr("ITEM A50"));
}

/// A link that leads nowhere, such as one onto a disk that is not mounted, gives way as one to a file does, and where
/// either points stays as it was.
TEST(DataFile, ALinkInItsPlaceGivesWayToTheNewFileWhereverItLeads) {
    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
    linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
    linked.Write("UserData/Ini/AddIn_TESMARO.ini",
                 "[COMMUNICATION]\r\nUsed port=0\r\nLogging active=0\r\n[IMPORT]\r\nData file mode=into\r\n"
                 "[SPECIFIC]\r\nPause=0\r\nUse task kinds=0\r\n");
    linked.Write("tester.flk", Records(2, "C"));
    linked.Write("elsewhere/kept.dat", "kept");
    test::ScriptedUser user;
    for (const char* target : {"elsewhere/kept.dat", "gone/disk/AddIn_TESMARO.dat"}) {
        SCOPED_TRACE(target);
        std::filesystem::remove(linked.Native(kDataFile));
        std::filesystem::create_directories(std::filesystem::path(linked.Native(kDataFile)).parent_path());
        std::filesystem::create_symlink(linked.Native(target), linked.Native(kDataFile));
        const test::TesterSim tester({"--records", linked.Native("tester.flk")});
        addIn.OnCommand(kCmdImportFromTester);
        linked.host.EndCommand();
        EXPECT_FALSE(std::filesystem::is_symlink(linked.Native(kDataFile)));
        EXPECT_THAT(linked.Read(kDataFile), testing::HasSubstr("ITEM C2"));
        EXPECT_EQ(linked.Read("elsewhere/kept.dat"), "kept");
        EXPECT_FALSE(linked.Exists("gone"));
    }
}

}  // namespace
}  // namespace F6500
