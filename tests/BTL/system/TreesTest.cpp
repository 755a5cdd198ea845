/*
 * Runs the folder tree functions (delete, copy, move, count, search, attributes) on real files and
 * reads the outcome back from disk. Each test starts with a new tree from the fixture, whose two
 * symbolic links lead to a folder beside it. The fixture's destructor then checks that the file
 * behind those links kept its text and its attributes, so every test also covers escapes from the
 * tree. Two tests need more set-up: one confines a child to the tree by changing its root, the
 * other swaps a folder for a link in the middle of a walk.
 */
#include <sched.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "BTL/system/BTL_Rsrc_Utilities.h"
#include "BTL/system/BTL_SYS_FileUtilities.h"
#include "BTL/system/BTL_SYS_FileUtilities_Trees.h"
#include "BTL/system/WIN_Exception.h"
#include "platform/rtl/Lists.h"
#include "platform/vcl/Application.h"
#include "platform/win/LastError.h"
#include "platform/win/OpenFolder.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

namespace fs = std::filesystem;
using namespace BTL;

/// A tree with two links that lead out of it.
class Trees : public testing::Test {
protected:
    // Each file holds its own relative path as text, so a later read tells which source a copied
    // or moved file came from.
    Trees() {
        for (const char* name : {"tree/a.txt", "tree/sub/b.txt", "tree/sub/deep/Setup.exe", "outside/kept.txt"}) {
            root.Write(name, name);
        }
        // A relative link target counts from the folder that holds the link: from tree/sub, two
        // steps up lead to the folder beside tree.
        fs::create_symlink("../../outside", root.Native("tree/sub/door"));
        fs::create_symlink("../outside/kept.txt", root.Native("tree/link"));
    }
    // The body runs before the members are destroyed, so root can still be read here.
    ~Trees() override {
        fs::current_path(startFolder);
        EXPECT_EQ(root.Read("outside/kept.txt"), "outside/kept.txt");
        EXPECT_FALSE(FileReadOnly(root.Path("outside/kept.txt")));
    }

    // The order of these members matters: startFolder is recorded before root is constructed, and
    // tree is built from root.
    const fs::path startFolder = fs::current_path();
    const test::Installation root;
    const UnicodeString tree = root.Path("tree");
};

TEST_F(Trees, DeletingGoesOnPastAFailureAndRemovesLinksThemselves) {
    // The read-only file is the one entry that cannot be deleted. The remaining count of 1 shows
    // that the other files and both links went despite the failure.
    FileSetAttrOn(root.Path("tree/a.txt"), faReadOnly);
    EXPECT_FALSE(DeleteFolder(tree));
    EXPECT_EQ(CountFiles(tree, true), 1);
    EXPECT_FALSE(DeleteAllFiles(tree, u"*.txt"));

    FileSetAttrOff(root.Path("tree/a.txt"), faReadOnly);
    // A trailing slash is accepted, and a folder that is already gone counts as success for
    // DeleteAllFiles below.
    EXPECT_TRUE(RemovePath(root.Path("tree/")));
    EXPECT_FALSE(root.Exists("tree"));
    EXPECT_TRUE(DeleteAllFiles(tree, u"*"));
}

// Changing the root affects a whole process, so the calls run in a child. With the tree as root, a
// call that took an empty text for the root folder could damage nothing but the tree.
TEST_F(Trees, AnEmptyFolderTextIsNeitherTheRootNorTheCurrentFolder) {
    enum { kUntouched, kTouched, kNoSandbox };
    test::Child child([&] {
        const std::string sandbox = root.Native("tree");
        // Plain chroot needs a privilege. Failing that, a new user namespace grants it inside that
        // namespace, and chroot is tried again.
        const bool confined =
            chroot(sandbox.c_str()) == 0 || (unshare(CLONE_NEWUSER) == 0 && chroot(sandbox.c_str()) == 0);
        // Nothing below may run unless the root is the sandbox.
        if (!confined || chdir("/") != 0 || !fs::exists("/sub/deep/Setup.exe") || fs::exists("/usr")) {
            return kNoSandbox;
        }
        // The result is not looked at here; whether files were lost shows in the count after the
        // child has ended.
        DeleteAllFiles({}, u"*");
        // The chain stops at the first call that does not refuse, which gives kTouched.
        // DirSetAttrOn returns an error code, so nonzero means refused, while the others return
        // false.
        const bool refused = DirSetAttrOn({}, faReadOnly) != 0 && !FileReadOnly(u"\\a.txt") && !DeleteFolder({}) &&
                             !RemovePath({}) && !CopyPath(u"\\sub", {}) && !CopyPath({}, u"\\copy");
        return refused ? kUntouched : kTouched;
    });
    const int result = child.Wait();
    if (result == kNoSandbox) {
        GTEST_SKIP() << "This user may not change the root";
    }
    EXPECT_EQ(result, kUntouched);
    // The five are three files and two links; folders are not counted in the recursive form.
    EXPECT_EQ(CountFiles(tree, true), 5);
}

TEST_F(Trees, CopyingGoesOnPastAFailureAndReportsIt) {
    // Neither new nor new/copy exists yet, so the copy has to create both levels.
    EXPECT_TRUE(CopyPath(tree, root.Path("new/copy")));
    EXPECT_EQ(root.Read("new/copy/sub/deep/Setup.exe"), "tree/sub/deep/Setup.exe");
    EXPECT_TRUE(IsSymbolicLink(root.Path("new/copy/sub/door")));

    // The read-only target makes the copy of a.txt fail. The new text of b.txt arrives
    // nevertheless, so one failure does not end the walk.
    FileSetAttrOn(root.Path("new/copy/a.txt"), faReadOnly);
    root.Write("tree/sub/b.txt", "newer");
    EXPECT_FALSE(CopyPath(tree, root.Path("new/copy")));
    EXPECT_EQ(root.Read("new/copy/sub/b.txt"), "newer");
    EXPECT_FALSE(CopyPath(root.Path("missing"), root.Path("other")));
}

TEST_F(Trees, CopyingStaysOutOfItsSourceAndInsideItsTarget) {
    // The target lies inside the source although its first part is written in another case. The
    // unchanged count shows that nothing was created before the refusal.
    EXPECT_FALSE(CopyPath(tree, root.Path("TREE/sub/again")));
    EXPECT_EQ(CountFiles(tree, true), 5);
    // tree2 merely begins with the same letters as tree, so a bare comparison of prefixes would
    // refuse this valid target.
    EXPECT_TRUE(CopyPath(tree, root.Path("tree2")));

    // Both names meet links in the target: tree/link is a link to the kept file and tree/sub/door
    // one to its folder. Writing through either would change the kept file, which the destructor
    // would notice.
    root.Write("source/link", "overwritten");
    root.Write("source/sub/door/kept.txt", "overwritten");
    EXPECT_FALSE(CopyPath(root.Path("source"), tree));
}

TEST_F(Trees, CountsAndSearches) {
    // Without recursion the count takes in a.txt, link and the folder sub, plus the two dot
    // entries.
    EXPECT_EQ(CountFiles(tree, false), 5) << "With the two dot entries";
    UnicodeString foundIn;
    // Names are matched by exact case, and kept.txt is not found because it can be reached only
    // through the link door.
    EXPECT_FALSE(SearchDirForFile(tree, u"setup.exe", foundIn));
    EXPECT_FALSE(SearchDirForFile(tree, u"kept.txt", foundIn));
    EXPECT_TRUE(SearchDirForFile(tree, u"Setup.exe", foundIn));
    // The result is the folder that holds the file, without the file name.
    EXPECT_EQ(foundIn, root.Path("tree/sub/deep"));

    // Files in a folder whose name starts with a dot stay out of the result. The second search
    // finds nothing, returns false and leaves the list as it was.
    root.Write("tree/.hidden/c.txt", "");
    TStringList files;
    EXPECT_TRUE(SearchDirForFiles(tree, u"*.txt", &files));
    EXPECT_FALSE(SearchDirForFiles(tree, u"*.none", &files));
    EXPECT_THAT(files.ToStringArray(), testing::ElementsAre(root.Path("tree/a.txt"), root.Path("tree/sub/b.txt")));
}

TEST_F(Trees, MovingFlattensAndNeverReplaces) {
    // A missing source gives its own code and does not throw, even with the last argument true.
    EXPECT_EQ(MoveFiles(root.Path("missing"), root.Path("flat"), true), kMoveNotAttempted);
    // The result is the number of files moved: b.txt and Setup.exe. The second comes from sub/deep
    // and lands directly in flat.
    EXPECT_EQ(MoveFiles(root.Path("tree/sub"), root.Path("flat/"), true), 2);
    EXPECT_TRUE(root.Exists("flat/Setup.exe"));

    // This file now collides with flat/b.txt. The last argument decides whether that failure is
    // returned or thrown.
    root.Write("tree/sub/b.txt", "second");
    EXPECT_EQ(MoveFiles(root.Path("tree/sub"), root.Path("flat"), false), kMoveFailed);
    EXPECT_THROW(MoveFiles(root.Path("tree/sub"), root.Path("flat"), true), WIN::XLastError);

    EXPECT_TRUE(MovePath(root.Path("flat/"), root.Path("far/away/")));
    // The first text is still there, so neither failed move replaced it.
    EXPECT_EQ(root.Read("far/away/b.txt"), "tree/sub/b.txt");
}

TEST_F(Trees, AttributesReachEveryFileAndAnyFailureIsReported) {
    EXPECT_EQ(DirSetAttrOn(tree, faReadOnly), 0);
    EXPECT_TRUE(FileReadOnly(root.Path("tree/sub/deep/Setup.exe")));

    // An attribute that cannot be set comes back as its system error code, not as a plain failure.
    EXPECT_EQ(DirSetAttrOn(tree, faHidden), int{ERROR_NOT_SUPPORTED});

    // No path can name this file, and it is not the last.
    root.Write("tree/0\\0", "");
    // The error of one file is returned, yet the attribute of Setup.exe is cleared all the same.
    EXPECT_NE(DirSetAttrOff(tree, faReadOnly), 0);
    EXPECT_FALSE(FileReadOnly(root.Path("tree/sub/deep/Setup.exe")));
}

TEST_F(Trees, NamesThatDifferOnlyInCaseAreCopiedAndMovedEach) {
    const std::pair<const char*, const char*> files[] = {
        {"cased/Report.txt", "upper"}, {"cased/report.txt", "lower"}, {"cased/Sub/a", "1"}, {"cased/sub/a", "2"}};
    for (const auto& [name, text] : files) {
        root.Write(name, text);
    }
    // The second pass writes onto existing files, where a lookup that ignores case could pick the
    // wrong one of two names.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(CopyPath(root.Path("cased"), root.Path("copy"))) << "Pass " << pass;
        for (const auto& [name, text] : files) {
            // Cutting off "cased" leaves "/Report.txt", which gives "copy/Report.txt".
            EXPECT_EQ(root.Read("copy" + std::string(name).substr(std::strlen("cased"))), text) << name;
        }
    }
    // Flattening sends Sub/a and sub/a both to flat/a. The text "1" below shows that the one from
    // Sub arrived first and was kept.
    EXPECT_EQ(MoveFiles(root.Path("copy"), root.Path("flat"), false), kMoveFailed) << "At the second a";
    EXPECT_EQ(root.Read("flat/Report.txt") + root.Read("flat/report.txt") + root.Read("flat/a"), "upperlower1");
}

/// Each walk finds, once it is in "walk/a/b", that "a" has been replaced by a link to "beyond", which holds a file
/// of the same name. Acting by path, it would reach that file.
TEST_F(Trees, AWalkStaysInItsTreeWhenALinkIsSwappedIn) {
    // The swapped folder is the one the operation changes: for a copy that is the target,
    // otherwise the source.
    const struct {
        const char* operation;
        const char* swapped;
        std::function<void()> walk;
    } cases[] = {
        {"delete", "walk/a", [&] { DeleteFolder(root.Path("walk")); }},
        {"copy", "copy/a", [&] { CopyPath(root.Path("walk"), root.Path("copy")); }},
        {"move", "walk/a", [&] { MoveFiles(root.Path("walk"), root.Path("flat"), false); }},
        {"attributes", "walk/a", [&] { DirSetAttrOn(root.Path("walk"), faReadOnly); }},
    };
    const auto listedHook = [](std::function<void(const UnicodeString&)> hook) {
        platform::SetFolderListedHook(std::move(hook));
        // The pointer only has to be non-null for the deleter to run; it is never dereferenced.
        // The hook refers to locals of the loop, so it must be removed before they go.
        return std::unique_ptr<void, void (*)(void*)>(&hook, [](void*) { platform::SetFolderListedHook({}); });
    };
    for (const auto& test : cases) {
        // The previous case leaves links and moved files behind. remove_all deletes a link itself
        // and not what it points to.
        for (const char* folder : {"walk", "copy", "flat", "beyond"}) {
            fs::remove_all(root.Native(folder));
        }
        root.Write("walk/a/b/x.txt", "inside");
        root.Write("beyond/b/x.txt", "beyond");
        // The target folder must exist beforehand, or copy/a could not be renamed in the copy
        // case.
        fs::create_directories(root.Native("copy/a/b"));
        bool swapped = false;
        const auto guard = listedHook([&](const UnicodeString& folder) {
            // The listing of the innermost folder means that the walk has already entered a. The
            // flag keeps the swap to a single time.
            if (!swapped && folder.EndsWith(u"walk\\a\\b")) {
                fs::rename(root.Native(test.swapped), root.Native(test.swapped) + ".moved");
                fs::create_symlink(root.Native("beyond"), root.Native(test.swapped));
                swapped = true;
            }
        });
        test.walk();
        // Without this check a hook that never fired would let the remaining ones pass for
        // nothing.
        EXPECT_TRUE(swapped) << test.operation;
        EXPECT_EQ(root.Read("beyond/b/x.txt"), "beyond") << test.operation;
        EXPECT_FALSE(FileReadOnly(root.Path("beyond/b/x.txt"))) << test.operation;
        // The two entries are b and b/x.txt, so a file added to or taken from beyond changes the
        // count.
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(root.Native("beyond")), {}), 2) << test.operation;
    }
}

TEST_F(Trees, WorkWithAProgressDialog) {
    platform::SetClockSpeed(100);
    // Compared at the end, to show that no progress dialog is left behind.
    const std::size_t forms = Screen->getForms().size();
    EXPECT_TRUE(CopyPathProgressed(tree, root.Path("copy"), {}));
    EXPECT_EQ(CountFiles(root.Path("copy"), true), 5);

    // The link leads to the running test program, a real module. Setup.exe matches the pattern too
    // but holds plain text, so only one entry is expected.
    fs::create_symlink(fs::read_symlink("/proc/self/exe"), root.Native("tree/sub/Real.exe"));
    CFileList modules;
    GetFileDescriptionsProgressed(tree, u"*.exe", modules, 7, {});
    // An assertion that ends the test, since the lines below access the first element.
    ASSERT_EQ(modules.size(), 1U);
    EXPECT_EQ(modules[0].FileName, root.Path("tree/sub/Real.exe"));
    EXPECT_EQ(modules[0].Tag, 7);
    EXPECT_EQ(Screen->getForms().size(), forms);
}

}  // namespace
