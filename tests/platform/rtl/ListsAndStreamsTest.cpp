/*
 * Exercises the string list, the file stream and the translation of Windows paths to native ones.
 * The list tests write a text in and compare the entries that come out. The stream and path tests
 * work on real files in a temporary folder, partly through Z: paths, behind which the native root
 * lies.
 */
#include <sys/stat.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Streams.h"
#include "platform/win/Paths.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

using testing::ElementsAre;

TEST(StringList, CommaTextReadsBackWhatItWrote) {
    TStringList list;
    // A blank separates entries just as a comma does, a doubled quote inside quotes stands for
    // one, and a comma at the end opens one more, empty entry.
    list.setCommaText(u" a b , \"c,\"\"d\",,");
    EXPECT_THAT(list.ToStringArray(), ElementsAre(u"a", u"b", u"c,\"d", u"", u""));
    EXPECT_EQ(list.getCommaText(), u"a,b,\"c,\"\"d\",,");

    // A list with one empty entry must not read back as a list with none.
    list.setText(u"\r\n");
    list.setCommaText(list.getCommaText());
    EXPECT_THAT(list.ToStringArray(), ElementsAre(u""));
}

TEST(StringList, TextSplitsAtEveryKindOfLineEnd) {
    TStringList list;
    // The ends are \r\n, \n and \r in turn, so \r\n counts once and the \n after it makes the
    // empty second entry. A value starts after the first equals sign.
    list.setText(u"a=1\r\n\nB=2=3\rc");
    EXPECT_THAT(list.ToStringArray(), ElementsAre(u"a=1", u"", u"B=2=3", u"c"));
    EXPECT_EQ(list.getValueFromIndex(2), u"2=3");
    EXPECT_THROW(list.getString(4), EStringListError);
}

TEST(StringList, ASortedListFollowsItsRuleForDuplicates) {
    TStringList list;
    list.setSorted(true);
    // ZANGE equals Zange without regard to case and is dropped silently. Once dupError is set, the
    // same situation raises.
    list.setCommaText(u"Zange,Äther,ZANGE,bohrer");
    EXPECT_THAT(list.ToStringArray(), ElementsAre(u"Äther", u"bohrer", u"Zange"));
    EXPECT_EQ(list.IndexOf(u"BOHRER"), 1);
    EXPECT_THROW(list.Insert(0, u"x"), EStringListError);
    list.setDuplicates(dupError);
    EXPECT_THROW(list.Add(u"äther"), EStringListError);
}

TEST(FileStream, ReadsSeeWritesAcrossTheBuffer) {
    const test::TempFolder folder;
    TFileStream file(folder.Write("big", std::string(200'000, 'a')), fmOpenReadWrite);
    char byte = 0;
    file.ReadBuffer(&byte, 1);
    // The write has to land at position 1, right after the byte that was read, however far the
    // stream has read ahead.
    file.WriteBuffer("b", 1);
    file.setPosition(200'000);
    file.WriteBuffer("c", 1);
    file.setPosition(0);
    EXPECT_TRUE(file.ReadRest().view() == "ab" + std::string(199'998, 'a') + "c");
    EXPECT_THROW(file.ReadBuffer(&byte, 1), EReadError);
}

TEST(FileStream, ARefusedCreationLeavesTheFileWhole) {
    const test::TempFolder folder;
    const UnicodeString path = folder.Write("file", "kept");
    {
        const TFileStream reader(path, fmOpenRead | fmShareDenyWrite);
        // Creating would empty the file, so the refusal has to come before anything is cut off.
        EXPECT_THROW(TFileStream(path, fmCreate), EFCreateError);
        EXPECT_THROW(TFileStream(path, fmOpenRead | fmShareExclusive), EFOpenError);
        EXPECT_NO_THROW(TFileStream(path, fmOpenRead | fmShareDenyNone));
    }
    // The reader is closed by now, so this refusal comes from the file's mode. Mode bits do not
    // hold back root, so the test needs an ordinary user.
    chmod(folder.Native("file").c_str(), S_IRUSR);
    EXPECT_THROW(TFileStream(path, fmCreate), EFCreateError);
    EXPECT_EQ(folder.Read("file"), "kept");
}

TEST(FileStream, AFileThatCannotBeOpenedIsNamedByItsNativePath) {
    const test::TempFolder folder;
    const std::string native = folder.Native("missing");
    for (const std::uint16_t mode : {fmOpenRead, fmCreate}) {
        try {
            // Opening fails because the file is missing, creating because its folder is. The
            // message is searched for the opening quote and the start of the path, which both
            // cases share.
            TFileStream(folder.Path("missing") + (mode == fmCreate ? u"\\in\\no\\folder" : u""), mode);
            ADD_FAILURE() << "opened";
        } catch (const Exception& error) {
            EXPECT_THAT(ToUtf8(error.getMessage()), testing::HasSubstr("\"" + native)) << ToUtf8(error.getMessage());
            EXPECT_THAT(ToUtf8(error.getMessage()), testing::Not(testing::HasSubstr("Z:\\")));
        }
    }
}

TEST(FileStream, AFullDiskAndAFolderAreErrors) {
    // Linux lets /dev/full be opened and fails each write to it as if the disk were full.
    EXPECT_THROW(TFileStream(u"Z:\\dev\\full", fmOpenWrite).WriteBuffer("x", 1), EWriteError);
    EXPECT_THROW(TFileStream(test::TempFolder().Path(), fmOpenRead), EFOpenError);
}

TEST(Paths, NamesMatchExactlyAndThenWithoutCase) {
    const test::TempFolder folder;
    folder.Write("Data/F6500.DB", "");
    folder.Write("Data/F6500.db", "");
    // Both spellings of the file exist, so the exact one must win, while DATA finds Data without
    // regard to case. The folder x does not exist and is cancelled by the ".." after it.
    EXPECT_EQ(platform::ToNativePath(folder.Path() + u"DATA/x\\..\\F6500.db"), folder.Native("Data/F6500.db"));
    EXPECT_EQ(platform::ToNativePath(folder.Path() + u"data\\New\\"), folder.Native("Data/New/"));
    EXPECT_EQ(platform::ToNativePath(u"z:\\..\\"), "/");
    // Another drive, a network path, a NUL inside the name and no path at all have no native form.
    // The length 8 keeps the text from ending at its NUL.
    for (const UnicodeString& foreign : {UnicodeString(u"C:\\tmp"), {u"\\\\host\\tmp"}, {u"Z:\\tmp\0x", 8}, {}}) {
        EXPECT_EQ(platform::ToNativePath(foreign), "");
    }
}
