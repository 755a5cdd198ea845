/*
 * Installs the recording memory manager, allocates through it and directly, and reads the leak
 * report from a file. A second test looks at the end of a process, when the former manager must be
 * back.
 */
#include <thread>

#include "BTL/system/BTL_MemoryManager.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Memory.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

using BTL::CMemoryManager;
using testing::HasSubstr;

namespace {

std::string LeakReport() {
    const test::TempFolder folder;
    CMemoryManager::LogLeaks(folder.Path("leaks"));
    return folder.Read("leaks");
}

TEST(MemoryManager, ReportsWhatIsStillAllocatedOnce) {
    CMemoryManager::Init();
    CMemoryManager::Init();
    {
        // The thread is joined at the closing brace, so none of its blocks are in use when the
        // report is made.
        const std::jthread other(CMemoryManager::StressMemoryManager);
        CMemoryManager::StressMemoryManager();
    }
    const auto list = std::make_unique<TStringList>();
    void* block = CMemoryManager::New(64, "a.cpp", 12);
    EXPECT_EQ(std::string(static_cast<char*>(block), 64), std::string(64, '\x55'));
    // Resizing through the platform's manager keeps the recorded file and line; only the size
    // changes to 8.
    block = GetMemoryManager().ReallocMem(block, 8);

    EXPECT_THAT(LeakReport(),
                AllOf(testing::StartsWith("2 Leaks\n"), HasSubstr("Size    8\nFile    a.cpp\nLine    12\n"),
                      HasSubstr("File    Unknown File\nLine    -1\n")));
    // Blocks already reported are not listed again, though both are still allocated.
    EXPECT_EQ(LeakReport(), "0 Leaks\n");
    CMemoryManager::Delete(block);
}

TEST(MemoryManager, TheFormerManagerIsBackWhenTheRecordsAreGone) {
    // Runs the statement in a freshly started program, where the first test has not called Init.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        static const auto former = GetMemoryManager().GetMem;
        // Exit handlers run in reverse order. Registered before Init, this one runs after any that
        // Init adds, and its code replaces the 2 passed to exit.
        std::atexit([] { std::_Exit(GetMemoryManager().GetMem == former ? 0 : 1); });
        CMemoryManager::Init();
        std::exit(2);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

}  // namespace
