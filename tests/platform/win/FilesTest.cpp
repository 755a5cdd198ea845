#include <filesystem>

#include "platform/win/Files.h"
#include "platform/win/LastError.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

class Files : public testing::Test {
protected:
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
    EXPECT_EQ(Names("*.txt", 0), u"a.txt B.TXT");
    EXPECT_EQ(Names("*.*", 0), u"a+b a.txt B.TXT");
    EXPECT_EQ(Names("*", faDirectory), u". .. a+b a.txt B.TXT sub");
    EXPECT_EQ(Names(".h*", faHidden), u".hidden");
    EXPECT_EQ(Names("a+?", 0), u"a+b");
    EXPECT_EQ(Names("SUB/*", 0), u"inner.txt");
    EXPECT_EQ(Names("*.none", faAnyFile), u"");
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Names("none/*", faAnyFile), u"");
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(Files, AReadOnlyFileIsNeitherDeletedNorOverwritten) {
    const UnicodeString kept = folder.Write("kept", "old");
    const UnicodeString other = folder.Write("other", "new");
    ASSERT_EQ(FileSetAttr(kept, faReadOnly), 0);

    EXPECT_FALSE(DeleteFile(kept));
    EXPECT_FALSE(CopyFile(other, kept, false));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(folder.Read("kept"), "old");

    ASSERT_EQ(FileSetAttr(kept, 0), 0);
    EXPECT_FALSE(CopyFile(other, kept, true));
    EXPECT_TRUE(CopyFile(other, kept, false));
    EXPECT_EQ(folder.Read("kept"), "new");
    EXPECT_EQ(Names("*", faHidden), u"kept other");
}

TEST_F(Files, CopyingOntoItselfAndMovingOntoAnotherLoseNothing) {
    const UnicodeString file = folder.Write("F6500.DB", "one");
    std::filesystem::create_symlink("F6500.DB", folder.Native("link"));
    EXPECT_FALSE(CopyFile(file, folder.Path("f6500.db"), false));
    EXPECT_FALSE(CopyFile(file, folder.Path("link"), false));

    EXPECT_FALSE(MoveFile(folder.Write("second", "two"), file));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(folder.Read("F6500.DB") + folder.Read("second"), "onetwo");
}

}  // namespace
