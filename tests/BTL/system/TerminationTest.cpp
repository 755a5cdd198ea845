#include <filesystem>

#include "BTL/system/BTL_SYS_Utilities.h"
#include "BTL/system/WIN_Error.h"
#include "platform/vcl/Application.h"
#include "platform/win/LastError.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Desktop.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

// An application that has terminated stays so, so each case ends it in a process of its own.

TEST(Termination, ARestartEndsTheApplicationOnlyOnceItsSuccessorRuns) {
    const test::Installation root;
    const test::Desktop desktop;
    EXPECT_THROW(BTL::RestartApplication(), WIN::XWinError);
    EXPECT_FALSE(Application->getTerminated());

    std::filesystem::create_symlink("/bin/true", root.Native("Bin/host"));
    test::Child child([&] {
        BTL::RestartApplication();
        return Application->getTerminated() && desktop.launches.at(0).at(0) == root.Native("Bin/host");
    });
    EXPECT_EQ(child.Wait(), true);
}

TEST(Termination, TheLastErrorIsShownAndNotRaised) {
    test::Child child([] {
        const test::ScriptedUser user;
        Application->Terminate();
        SetLastError(ERROR_DISK_FULL);
        WIN::ThrowLastError(u"Main", 12);
        return user.Saw(u"File:Main\nLine: 12\n" + SysErrorMessage(ERROR_DISK_FULL)) &&
               user.messages.at(0).caption == u"LastError";
    });
    EXPECT_EQ(child.Wait(), true);
}

}  // namespace
