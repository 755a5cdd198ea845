/*
 * Extracts icons from the test program and from files, draws one onto a bitmap, and checks how
 * calls are handed to the main thread. The program's own icon is half red and half transparent, so
 * single pixels tell whether icon or background was drawn.
 */
#include <atomic>
#include <thread>

#include "BTL/system/BTL_ThreadUtilities.h"
#include "BTL/system/WIN_Exception.h"
#include "BTL/system/WIN_Icon.h"
#include "platform/vcl/Application.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

// Red on the left, transparent on the right.
PLATFORM_MODULE_ICON(R"(/* XPM */
static const char* icon[] = {"4 1 2 1", "r c #FF0000", ". c None", "rr.."};
)");

namespace {

TEST(Icons, ComeFromModulesAndAreDrawnOnTheBackground) {
    const UnicodeString module = GetModuleFileName(nullptr);
    // Two places for each size although the module has one icon; the unused place must come back
    // as null.
    HICON large[2];
    HICON small[2];
    ASSERT_EQ(WIN::ExtractIconExW(module, 0, large, small, 2), 2U);
    EXPECT_EQ(large[0]->Width, 32);
    EXPECT_EQ(large[1], nullptr);

    TBitmap bitmap;
    WIN::DrawSmalIcon(&bitmap, small[0], clBlue);
    EXPECT_EQ(bitmap.getHeight(), 16);
    EXPECT_EQ(bitmap.getCanvas()->getPixel(0, 0), clRed);
    EXPECT_EQ(bitmap.getCanvas()->getPixel(15, 0), clBlue);
    EXPECT_EQ(bitmap.getCanvas()->getPixel(0, 15), 1);
    EXPECT_THROW(WIN::DrawSmalIcon(&bitmap, nullptr, clBlue), WIN::XLastError);
}

TEST(Icons, ADocumentHasOnlyThatOfItsKind) {
    const test::TempFolder folder;
    const UnicodeString document = folder.Write("a.txt", "text");
    // Starts at 3 so that the reset to 0 can be seen.
    std::uint16_t index = 3;
    EXPECT_EQ(WIN::ExtractSmallIcon(document), nullptr);
    EXPECT_NE(WIN::ExtractAssociatedIconW(document, index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(WIN::ExtractAssociatedIconW(folder.Path("missing"), index), nullptr);
}

TEST(Threads, AWorkerWaitsUntilTheMainThreadHasRunItsCall) {
    // Needs no lock: the worker waits while the main thread adds an entry, and the main thread
    // adds none of its own after starting it.
    std::vector<bool> onMainThread;
    const auto note = [&] { onMainThread.push_back(BTL::IsTheCurrentThreadTheMainThread()); };
    // On the main thread the call runs at once, before any message is handled.
    BTL::SynchronizeWithMainThread(note);
    std::atomic<bool> done = false;
    std::thread worker([&] {
        BTL::SynchronizeWithMainThread({});
        BTL::SynchronizeWithMainThread(note);
        note();
        done = true;
    });
    while (!done) {
        // The worker's call runs in here. Simply joining the thread would leave both waiting for
        // each other.
        Application->HandleMessage();
    }
    worker.join();
    EXPECT_THAT(onMainThread, testing::ElementsAre(true, true, false));
}

}  // namespace
