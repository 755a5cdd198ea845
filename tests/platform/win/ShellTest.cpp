// The desktop's opener, which ends at once with a failure when it finds no program for a document.

#include <cstdlib>
#include <filesystem>

#include "platform/win/Clock.h"
#include "platform/win/Shell.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

TEST(Shell, SeesThatTheOpenerFindsNoProgram) {
    const test::TempFolder folder;
    const UnicodeString document = folder.Write("Help a.html", "<p>help</p>");
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.Native() + ":" + path).c_str(), true);
    // Its waits are on the clock; a real second is then more than it waits.
    platform::SetClockSpeed(2);
    const struct {
        const char* opener;
        bool opens;
    } cases[] = {
        {"exit 0", true},
        {"exit 3", false},  // It found no program.
        {"exit 4", false},  // The program failed.
        {"sleep 3", true},  // It shows the document itself, and runs on.
    };
    for (const auto& [opener, opens] : cases) {
        SCOPED_TRACE(opener);
        folder.Write("xdg-open", std::string("#!/bin/sh\n") + opener + "\n");
        std::filesystem::permissions(folder.Native("xdg-open"), std::filesystem::perms::owner_all);
        const int expected = opens ? kShellErrorLimit + 1 : SE_ERR_NOASSOC;
        EXPECT_EQ(ShellExecute({}, document), expected) << "a document";
        EXPECT_EQ(ShellExecute({}, u"xdg-open", UrlCreateFromPath(document)), expected) << "an address";
    }
    platform::SetClockSpeed(1);
    setenv("PATH", path.c_str(), true);
}

}  // namespace
