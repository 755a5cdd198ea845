/*
 * Checks searching, copying, moving, deleting and writing of files in a real temporary folder,
 * with the standard file system library to set up links and look at the results. The fixture makes
 * a fresh folder for each test, which fills it, calls the functions under test, and compares
 * contents. An error code is read before the next file call, which may set another.
 */
#include <filesystem>
#include <functional>

#include "platform/rtl/Streams.h"
#include "platform/win/Files.h"
#include "platform/win/IniFiles.h"
#include "platform/win/LastError.h"
#include "platform/win/OpenFolder.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

class Files : public testing::Test {
protected:
    // Joins the found names in the order of the search, so a test checks order and selection in
    // one comparison. Nothing found gives an empty string.
    UnicodeString Names(const char* mask, int attributes) const {
        UnicodeString names;
        for (const TSearchRec& entry : FindAll(folder.Path(mask), attributes)) {
            names += entry.Name + u" ";
        }
        return names.Trim();
    }

    const test::TempFolder folder;
};

TEST_F(Files, SearchFollowsMaskAndAttributes) {
    for (const char* name : {"B.TXT", "a.txt", "a+b", ".hidden", "sub/inner.txt"}) {
        folder.Write(name, "x");
    }
    // Case counts neither in the mask nor in the order: a.txt comes before B.TXT, though a capital
    // B has the lower code.
    EXPECT_EQ(Names("*.txt", 0), u"a.txt B.TXT");
    // This mask also takes a name without a dot, such as a+b.
    EXPECT_EQ(Names("*.*", 0), u"a+b a.txt B.TXT");
    // faDirectory adds the folders to the plain files, and .hidden stays out until faHidden asks
    // for it.
    EXPECT_EQ(Names("*", faDirectory), u". .. a+b a.txt B.TXT sub");
    EXPECT_EQ(Names(".h*", faHidden), u".hidden");
    EXPECT_EQ(Names("a+?", 0), u"a+b");
    EXPECT_EQ(Names("SUB/*", 0), u"inner.txt");
    EXPECT_EQ(Names("*.none", faAnyFile), u"");
    // The folder is there and nothing in it matched; a missing folder gives the other code below.
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Names("none/*", faAnyFile), u"");
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(Files, AReadOnlyFileIsNeitherDeletedNorOverwritten) {
    const UnicodeString kept = folder.Write("kept", "old");
    const UnicodeString other = folder.Write("other", "new");
    ASSERT_EQ(FileSetAttr(kept, faReadOnly), 0);

    EXPECT_FALSE(DeleteFile(kept));
    // The last argument refuses an existing target when true. It is false here, so the read-only
    // attribute alone stops the copy.
    EXPECT_FALSE(CopyFile(other, kept, false));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(folder.Read("kept"), "old");

    ASSERT_EQ(FileSetAttr(kept, 0), 0);
    EXPECT_FALSE(CopyFile(other, kept, true));
    EXPECT_TRUE(CopyFile(other, kept, false));
    EXPECT_EQ(folder.Read("kept"), "new");
    // The search shows hidden files too, so a temporary file left by a copy would appear here.
    EXPECT_EQ(Names("*", faHidden), u"kept other");
}

TEST_F(Files, CopyingOntoItselfAndMovingOntoAnotherLoseNothing) {
    const UnicodeString file = folder.Write("F6500.DB", "one");
    std::filesystem::create_symlink("F6500.DB", folder.Native("link"));
    // Differs from the source in case only, so it names the same file; the link leads there as
    // well.
    EXPECT_FALSE(CopyFile(file, folder.Path("f6500.db"), false));
    EXPECT_FALSE(CopyFile(file, folder.Path("link"), false));

    EXPECT_FALSE(MoveFile(folder.Write("second", "two"), file));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(folder.Read("F6500.DB") + folder.Read("second"), "onetwo");
}

/// What a link showed is no longer there to read, and where it pointed stays as it was, or missing.
TEST_F(Files, EveryWriterReplacesALinkInItsPlaceAndLeavesWhereItPoints) {
    const UnicodeString source = folder.Write("source", "copied");
    struct Writer {
        const char* name;
        std::function<void(const UnicodeString&)> write;
        const char* wrote;
    };
    const Writer writers[] = {
        {"file stream", [](const UnicodeString& path) { TFileStream(path, fmCreate).WriteBuffer("streamed", 8); },
         "streamed"},
        {"settings file", [](const UnicodeString& path) { TIniFile(path).WriteString(u"S", u"k", u"1"); }, "k=1"},
        {"whole file", [](const UnicodeString& path) { platform::ReplaceFileContent(path, "whole"); }, "whole"},
        {"copy", [&](const UnicodeString& path) { CopyFile(source, path, false); }, "copied"},
    };
    enum class Place { File, Link, LinkToNothing };
    for (const auto& [name, write, wrote] : writers) {
        for (const Place place : {Place::File, Place::Link, Place::LinkToNothing}) {
            SCOPED_TRACE(testing::Message() << name << ", place " << static_cast<int>(place));
            std::filesystem::remove_all(folder.Native("outside"));
            std::filesystem::remove(folder.Native("written"));
            if (place == Place::File) {
                folder.Write("written", "[S]\nformer\n");
            } else {
                if (place == Place::Link) {
                    folder.Write("outside/target", "[S]\nelsewhere\n");
                }
                // The folder is made even for the link to nothing: a writer that followed the link
                // could then create the target, and the check below would notice.
                std::filesystem::create_directories(folder.Native("outside"));
                std::filesystem::create_symlink(folder.Native("outside/target"), folder.Native("written"));
            }
            write(folder.Path("written"));
            EXPECT_FALSE(std::filesystem::is_symlink(folder.Native("written")));
            // A part is enough, since the settings file also holds its section header.
            EXPECT_THAT(folder.Read("written"), testing::HasSubstr(wrote));
            EXPECT_EQ(std::filesystem::exists(folder.Native("outside/target")), place == Place::Link);
            if (place == Place::Link) {
                EXPECT_EQ(folder.Read("outside/target"), "[S]\nelsewhere\n");
            }
        }
    }
}

TEST_F(Files, AnOpenFolderActsOnItsOwnEntriesOnlyAndThroughNoLink) {
    folder.Write("tree/a.txt", "a");
    folder.Write("tree/sub/b.txt", "b");
    folder.Write("outside/a.txt", "outside");
    std::filesystem::create_directories(folder.Native("copy"));
    std::filesystem::create_symlink(folder.Native("outside"), folder.Native("tree/door"));
    std::filesystem::create_symlink(folder.Native("outside/a.txt"), folder.Native("copy/a.txt"));
    platform::TOpenFolder tree;
    platform::TOpenFolder entered;
    ASSERT_TRUE(tree.Open(folder.Path("tree")));

    EXPECT_FALSE(entered.OpenSubfolder(tree, u"door"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(entered.CreateSubfolder(tree, u"door"));
    EXPECT_FALSE(tree.RemoveSubfolder(u"door"));
    EXPECT_EQ(tree.FileSetAttr(u"door", faReadOnly), int{ERROR_ACCESS_DENIED});
    // A name must be that of a single entry. sub/b.txt exists in the tree and is refused all the
    // same, because it is a path.
    for (const char16_t* name : {u"", u".", u"..", u"door/a.txt", u"door\\a.txt", u"sub/b.txt"}) {
        EXPECT_FALSE(tree.DeleteFile(name)) << ToUtf8(name);
        EXPECT_FALSE(entered.OpenSubfolder(tree, name)) << ToUtf8(name);
    }

    platform::TOpenFolder copy;
    ASSERT_TRUE(copy.Open(folder.Path("copy")));
    EXPECT_TRUE(tree.CopyFile(u"a.txt", copy, false));
    EXPECT_FALSE(std::filesystem::is_symlink(folder.Native("copy/a.txt"))) << "The link is replaced";
    EXPECT_TRUE(tree.CopySymbolicLink(u"door", copy));
    // copy/a.txt is there since the copy above, and a move does not replace it.
    EXPECT_FALSE(tree.MoveFile(u"a.txt", copy));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(tree.DeleteFile(u"door"));
    EXPECT_TRUE(entered.OpenSubfolder(tree, u"sub"));
    EXPECT_EQ(entered.getPath(), folder.Path("tree") + u"\\sub");
    EXPECT_TRUE(entered.MoveFile(u"b.txt", copy));
    // Its one file has moved out by now, so sub is empty.
    EXPECT_TRUE(tree.RemoveSubfolder(u"sub"));
    // Three files in turn: outside untouched, a from the copy that replaced the link, b from the
    // move.
    EXPECT_EQ(folder.Read("outside/a.txt") + folder.Read("copy/a.txt") + folder.Read("copy/b.txt"), "outsideab");
    EXPECT_EQ(folder.Read("copy/door/a.txt"), "outside");
}

}  // namespace
