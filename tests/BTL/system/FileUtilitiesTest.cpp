/*
 * Tests file names, the creation of folders, messages about missing files, and listing and
 * deleting. Purely textual functions are checked with literal names, the others on real files in a
 * temporary folder or installation. A scripted user answers the questions and records the
 * messages.
 */
#include "BTL/system/BTL_SYS_FileUtilities.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Streams.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using namespace BTL;

TEST(FileUtilities, Names) {
    for (const char16_t* name : {u"con.txt", u"", u"CON.a.b", u"COM10"}) {
        EXPECT_TRUE(IsFileNameValid(name)) << ToUtf8(name);
    }
    for (const char16_t* name : {u"CON", u"LPT9.log", u"a:b", u"a|b", u"a\\b"}) {
        EXPECT_FALSE(IsFileNameValid(name)) << ToUtf8(name);
    }
    for (const char16_t* path : {u"\\\\server\\a", u"//server", u"\\\\?\\UNC\\server", u"http://x"}) {
        EXPECT_TRUE(IsNetPath(path)) << ToUtf8(path);
    }
    for (const char16_t* path : {u"C:\\a", u"\\\\?\\C:\\a", u"a\\b", u"\\\\", u""}) {
        EXPECT_FALSE(IsNetPath(path)) << ToUtf8(path);
    }
    // Every forbidden character is replaced singly, so the line break gives two signs. Byte 0x80
    // is the euro sign in code page 1252.
    EXPECT_EQ(GetValidFileName(u"a\r\nb/c", '\x80'), u"a€€b€c");
    // Only the last extension goes, and the dot in the folder name does not count. ".profile" is
    // all extension and adds nothing to the sum.
    EXPECT_EQ(ExtractFileName(u"x.y\\a.b.c", true) + ExtractFileName(u".profile", true), u"a.b");
    EXPECT_THAT(ToUtf8(FileNameAddDate(u"x.y/report.txt")),
                testing::MatchesRegex("x.y/report_[0-9]{4}(-[0-9]{2}){2}_[0-9]{2}(-[0-5][0-9]){2}.txt"));
}

TEST(FileUtilities, CreatesChainsOfFolders) {
    const test::TempFolder folder;
    EXPECT_TRUE(CreatePath(folder.Path("a/b/c")));
    EXPECT_TRUE(PathExists(folder.Path("a/b/c/")));
    // SubString counts from 1, so this drops the drive letter and its colon.
    EXPECT_TRUE(CreatePath(folder.Path("a/b").SubString(3))) << "A rooted path without its drive";
    EXPECT_FALSE(CreatePath(folder.Write("file", "") + u"\\d"));

    // The base folder itself may be missing and is created, but its parent must exist, as the
    // failing call below shows.
    EXPECT_TRUE(CreatePath(folder.Path("base/"), u"x\\y"));
    EXPECT_TRUE(folder.Exists("base/x/y"));
    EXPECT_FALSE(CreatePath(folder.Path("no/parent/"), u"x"));
    EXPECT_FALSE(PathExists({}));
}

TEST(FileUtilities, AMissingFileIsReportedWithOrWithoutATable) {
    const test::Installation root;
    // The percent sign shows that the path reaches the messages as data and not as a format.
    const UnicodeString missing = root.Path("100%d");
    // Named as the user knows it.
    const UnicodeString shown = FromUtf8(root.Native("100%d"));
    const test::ScriptedUser user;
    EXPECT_FALSE(FileExistsEx(missing, true));
    EXPECT_TRUE(user.Saw(u"not found:\n" + shown));
    EXPECT_FALSE(FileReadOnly(missing));
    EXPECT_NE(FileSetAttrOn(missing, faReadOnly), 0);
    EXPECT_THROW(GetFileSize(missing), EFOpenError);

    EXPECT_EQ(test::Raised([&] { CheckFileExists(missing); }), u"The file \"" + shown + u"\" was not found.");
    // Without the string table the message must still name the file.
    g_IDS.reset();
    EXPECT_TRUE(test::Raised([&] { CheckFileExists(missing); }).Contains(shown));
}

TEST(FileUtilities, ListsFilesAndDeletesOnlyAfterAYes) {
    const test::Installation root;
    const UnicodeString file = root.Write("UserData/a.txt", "abc");
    root.Write("UserData/.b", "");
    TStringList names;
    EXPECT_TRUE(FindFiles(root.Path("UserData/*"), faDirectory, &names, true));
    // Finds nothing and leaves the entries of the first search in the list.
    EXPECT_FALSE(FindFiles(root.Path("UserData/*.none"), &names, false));
    EXPECT_EQ(names.getCommaText(), u".,..,a.txt,Ini");
    // Replaces the list, leaves out the folders and includes .b, which the first search passed
    // over.
    EXPECT_TRUE(GetFiles(root.Path("UserData"), u"*.*", &names));
    EXPECT_EQ(names.getCommaText(), u".b,a.txt");

    // The first deletion is refused and must leave all three bytes; the second is confirmed.
    const test::ScriptedUser user({IDNO, IDYES});
    EXPECT_FALSE(DeleteFileW(file));
    EXPECT_EQ(GetFileSize(file), 3);
    EXPECT_TRUE(DeleteFileW(file));
    EXPECT_FALSE(FileExists(file));
}

}  // namespace
