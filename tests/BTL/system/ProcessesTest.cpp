#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "BTL/system/BTL_SYS_Utilities.h"
#include "BTL/system/WIN_CSelfProcess.h"
#include "BTL/system/WIN_CSharedMemory.h"
#include "BTL/system/WIN_Exception.h"
#include "BTL/system/WIN_Process.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/ShellFolders.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

static int killsToRefuse = 0;

/// Takes the place of the C library's, since root may end any process.
extern "C" int kill(pid_t process, int signal) noexcept {
    if (signal == SIGKILL && killsToRefuse > 0) {
        --killsToRefuse;
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_kill, process, signal));
}

namespace {

namespace fs = std::filesystem;
using test::Child;
using test::Eventually;

TEST(Processes, ArgumentsArriveUnchangedAndNoShellReadsThem) {
    const test::TempFolder folder;
    const UnicodeString program = folder.Write(
        "my tools/show it", "#!/bin/sh\nsleep 0.1\nprintf '%s|' \"$@\" > \"${0%/*}/out\"\npwd > \"${0%/*}/cwd\"\n");
    EXPECT_THROW(WIN::ExecAndWait(program, {}, SW_SHOWNORMAL), WIN::XLastError) << "Not yet executable";
    fs::permissions(folder.Native("my tools/show it"), fs::perms::owner_all);

    EXPECT_TRUE(WIN::WinExecAndWait(u"\"" + program + uR"(" "a b" $HOME;x \"q\" "" Z:\tmp\f)"));
    EXPECT_EQ(folder.Read("my tools/out"), "a b|$HOME;x|\"q\"||/tmp/f|");

    WIN::ExecApplication(program, {}, SW_SHOWNORMAL);
    EXPECT_TRUE(Eventually([&] { return folder.Read("my tools/cwd") == folder.Native("my tools\n"); }));
    EXPECT_FALSE(WIN::CreateProcessW({}, program, SW_SHOWNORMAL)) << "Without quotes the name ends at the blank";
}

TEST(Processes, AreFoundCountedAndEndedByName) {
    const test::TempFolder folder;
    // No other process of the machine has this name.
    const std::string name = "Idler-" + fs::path(folder.Native()).parent_path().filename().string();
    fs::copy_file("/bin/sleep", folder.Native(name));
    PROCESS_INFORMATION started[3];
    for (PROCESS_INFORMATION& info : started) {
        ASSERT_TRUE(WIN::CreateProcessW(folder.Path(name), u"idler 120", info));
    }
    const UnicodeString upper = UpperCase(FromUtf8(name));
    const auto countBecomes = [&](int count) {
        return Eventually([&] { return WIN::CountProcesses(upper) == count; });
    };

    EXPECT_TRUE(countBecomes(3));
    EXPECT_TRUE(WIN::IsExeRunning(u"C:\\Elsewhere\\" + upper));
    EXPECT_TRUE(BTL::ProcessIsRunning(FromUtf8(name)));
    EXPECT_FALSE(BTL::ProcessIsRunning(upper));
    EXPECT_GT(WIN::K32GetProcessMemoryInfo(), 0U);

    EXPECT_TRUE(WIN::KillProcess(upper, false));
    EXPECT_TRUE(countBecomes(2));
    killsToRefuse = 1;
    EXPECT_FALSE(WIN::KillProcess(upper, true)) << "The last was ended, but not the first";
    EXPECT_TRUE(countBecomes(1));
    EXPECT_TRUE(WIN::KillProcess(upper, true));
    EXPECT_TRUE(countBecomes(0));
    EXPECT_FALSE(WIN::KillProcess(upper, true));
    EXPECT_THROW(WIN::K32GetProcessMemoryInfo(started[0].hProcess), WIN::XLastError);
    EXPECT_EQ(WIN::GetProcessMemoryInfoWithoutException(0), 0U);
}

TEST(Processes, APriorityClassReachesTheSystem) {
    EXPECT_THROW(WIN::CSelfProcess::SetPriorityClass(1), WIN::XLastError);
    EXPECT_THROW(WIN::CSelfProcess::SetPriority(7), WIN::XLastError);
    Child child([] {
        WIN::CSelfProcess::SetPriorityClass(IDLE_PRIORITY_CLASS);
        return WIN::CSelfProcess::GetPriorityClass() == IDLE_PRIORITY_CLASS ? nice(0) : 0;
    });
    EXPECT_GT(child.Wait(), 10);
}

TEST(System, KnowsItsUserMachineAndFolders) {
    EXPECT_EQ(WIN::GetUserShellFolderPathW(u"Desktop"), SHGetFolderPath(CSIDL_DESKTOPDIRECTORY));
    EXPECT_EQ(WIN::GetUserShellFolderPathW(u"desktop"), u"");
    EXPECT_EQ(BTL::GetShellPath(999), u"");
    EXPECT_TRUE(BTL::GetModulePath(nullptr).EndsWith(u"\\tests\\"));
    EXPECT_TRUE(UpperCase(WIN::GetComputerNameW()).StartsWith(WIN::GetComputerNameA()));

    MEMORYSTATUSEX memory;
    WIN::GlobalMemoryStatus(memory);
    EXPECT_GT(memory.ullTotalPhys, memory.ullAvailPhys);
}

char* Bytes(const WIN::CSharedMemory& block) {
    return static_cast<char*>(block.getView());
}

TEST(SharedMemory, TwoProcessesSeeOneBlockUntilTheLastClosesIt) {
    WIN::CSharedMemory block(u"Global\\../block", 64);
    EXPECT_FALSE(block.Open());
    block.CreateOrOpen();
    EXPECT_FALSE(block.getExisted());
    std::strcpy(Bytes(block), "ping");

    Child writer([] {
        WIN::CSharedMemory same(u"Global\\../block", 64);
        same.CreateOrOpen();
        Bytes(same)[1] = 'o';
        return same.getExisted() ? 0 : 1;
    });
    EXPECT_EQ(writer.Wait(), 0);

    WIN::CSharedMemory tooLarge(u"Global\\../block", 65);
    EXPECT_THROW(tooLarge.CreateOrOpen(), WIN::XLastError);
    EXPECT_EQ(tooLarge.getView(), nullptr);

    WIN::CSharedMemory reader(u"Global\\../block", 64);
    ASSERT_TRUE(reader.Open(WIN::kSharedMemoryRead));
    block.Close();
    EXPECT_STREQ(Bytes(reader), "pong");
    // The system refuses to write there, where a store of our own would crash.
    EXPECT_EQ(getcwd(Bytes(reader), 64), nullptr);
    reader.Close();
    EXPECT_FALSE(reader.Open());
}

TEST(SharedMemory, AKilledProcessLeavesNoContents) {
    Child killed([] {
        WIN::CSharedMemory block(u"left", 8);
        block.CreateOrOpen();
        Bytes(block)[0] = 'x';
        return raise(SIGKILL);
    });
    ASSERT_EQ(killed.Wait(), -1);

    WIN::CSharedMemory block(u"left", 8);
    block.CreateOrOpen();
    EXPECT_FALSE(block.getExisted());
    EXPECT_EQ(Bytes(block)[0], '\0');
}

}  // namespace
