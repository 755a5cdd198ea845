/*
 * Checks reading and changing of settings files byte for byte, including odd contents, encodings,
 * refused writes, a writer killed halfway, links and concurrent writers. The fixture works on
 * a.ini and its section S: Given sets the bytes past the functions under test, Get and Put go
 * through them, and Bytes shows what is really stored.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/IniFiles.h"
#include "platform/win/LastError.h"
#include "platform/win/Profile.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

class Profile : public testing::Test {
protected:
    void Given(const std::string& bytes) { folder.Write("a.ini", bytes); }
    std::string Bytes() const { return folder.Read("a.ini"); }
    // An absent key gives none, which keeps it apart from a key with an empty value.
    UnicodeString Get(const UnicodeString& key) const { return GetPrivateProfileString(u"S", key, u"none", file); }
    bool Put(const UnicodeString& key, const UnicodeString& value) {
        return WritePrivateProfileString(u"S", key, value, file);
    }

    test::TempFolder folder;
    UnicodeString file = folder.Path("a.ini");
};

TEST_F(Profile, ReadsTheFirstValueOfANameWithoutBlanksAndQuotes) {
    Given(
        "early=1\r\n [ s ] \r\n;gone=1\r\n Key = a=b \r\nkey=second\r\nq=\" x "
        "\"\r\nhalf=\"x\r\nempty=\r\n\xC4=\x80\n[T]\nt=1\n[S]\nlate=1");
    EXPECT_EQ(Get(u"KEY"), u"a=b");
    EXPECT_EQ(Get(u"q"), u" x ");
    EXPECT_EQ(Get(u"half"), u"\"x");
    EXPECT_EQ(Get(u"empty"), u"");
    EXPECT_EQ(Get(u"ä"), u"€");
    // early stands before the first section, gone is commented out, t belongs to T, and late
    // follows a second header of S, which is not read.
    for (const char16_t* absent : {u"early", u"gone", u";gone", u"t", u"late"}) {
        EXPECT_EQ(Get(absent), u"none");
    }
    EXPECT_THAT(GetPrivateProfileSectionNames(file), ElementsAre(u"s", u"T"));
    EXPECT_THAT(GetPrivateProfileKeyNames(u"S", file), ElementsAre(u"Key", u"q", u"half", u"empty", u"Ä"));
}

TEST_F(Profile, ReadsTheLeadingInteger) {
    // Reading stops at the first character that does not fit, hexadecimal is known by 0x, and a
    // leading 0 does not mean octal. Text without digits gives 0, but an empty value gives the
    // default 7.
    for (const auto& [text, number] : {std::pair{"-12abc", -12}, {"0x1F", 31}, {"010", 10}, {"abc", 0}, {"", 7}}) {
        Given("[S]\nn="s + text);
        EXPECT_EQ(GetPrivateProfileInt(u"S", u"n", 7, file), number) << text;
    }
}

TEST_F(Profile, OddFilesGiveDefaults) {
    EXPECT_EQ(Get(u"k"), u"none");
    for (const std::string& bytes : {""s, "\xFF\xFE["s, "\0\x01[\0=\xFF\r"s, "[S"s, std::string(100'000, '[')}) {
        Given(bytes);
        EXPECT_EQ(Get(u"k"), u"none");
    }

    Given("[S]\nk=1\n");
    fs::resize_file(folder.Native("a.ini"), std::uintmax_t{5} << 30);
    EXPECT_EQ(Get(u"k"), u"none");
    EXPECT_FALSE(Put(u"k", u"2"));

    fs::remove(folder.Native("a.ini"));
    ASSERT_EQ(mkfifo(folder.Native("a.ini").c_str(), S_IRWXU), 0);
    // Nobody writes to this pipe, so a plain blocking open would wait here for ever.
    EXPECT_EQ(Get(u"k"), u"none");
}

TEST_F(Profile, ChangesLeaveEveryOtherLineAlone) {
    Given("; head\n[S]\nOld = 1\nodd line\ngone=1\nGONE=2\n\n; of T\n[T]\nt=1\n[U]\nu=\xE4");
    EXPECT_TRUE(Put(u"old", u"2"));
    EXPECT_TRUE(Put(u"new", u"ß"));
    EXPECT_TRUE(DeletePrivateProfileKey(u"S", u"gone", file));
    EXPECT_TRUE(DeletePrivateProfileSection(u"T", file));
    EXPECT_TRUE(DeletePrivateProfileSection(u"Absent", file));
    EXPECT_TRUE(WritePrivateProfileString(u"V", u"v", u"", file));
    // Old keeps its spelling and the blank before the sign, new goes before the blank line that
    // ends S, and the comment above T survives the section.
    EXPECT_EQ(Bytes(), "; head\n[S]\nOld =2\nodd line\nnew=\xDF\n\n; of T\n[U]\nu=\xE4\n[V]\nv=\n");
}

TEST_F(Profile, AFileKeepsItsEncoding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "[S]\r\nk=?\r\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF[S]\r\nk=\xCE\xA9\r\n"},
        {"\xFF\xFE", "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xA9\x03\r\0\n\0"s},
    };
    for (const auto& [before, after] : cases) {
        Given(before);
        EXPECT_TRUE(Put(u"k", u"Ω"));
        EXPECT_EQ(Bytes(), after);
    }
    // Reads back the UTF-16 file of the last pass, where Ω is stored as A9 03.
    EXPECT_EQ(Get(u"k"), u"Ω");
}

TEST_F(Profile, ARefusedWriteSaysWhyAndChangesNothing) {
    Given("[S]\nk=1\n");
    // A line break would add a key, a bracket would make a header, and an equals sign would split
    // the name too early.
    EXPECT_FALSE(Put(u"k", u"2\nother=3"));
    EXPECT_FALSE(Put(u"[T]", u"2"));
    EXPECT_FALSE(Put(u"k=j", u"2"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    EXPECT_FALSE(WritePrivateProfileString(u"S", u"k", u"2", folder.Path("absent/a.ini")));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    fs::permissions(folder.Native("a.ini"), fs::perms::owner_read);
    EXPECT_FALSE(Put(u"k", u"2"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_THROW(TIniFile(file).DeleteKey(u"S", u"k"), EIniFileException);
    EXPECT_EQ(Bytes(), "[S]\nk=1\n");
}

TEST_F(Profile, AWriterThatIsKilledLeavesTheOldFile) {
    Given("[S]\nk=1\n");
    const auto writeBeyondTheLimit = [&] {
        const rlimit fileSize{100, 100};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        // The value of 1000 characters passes the limit of 100 bytes, and the handler then kills
        // the process at once, so no cleanup can run.
        signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        Put(u"k", UnicodeString::StringOfChar(u'x', 1000));
    };
    const pid_t writer = fork();
    if (writer == 0) {
        writeBeyondTheLimit();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Bytes(), "[S]\nk=1\n");

    EXPECT_TRUE(Put(u"k", u"2"));
    // a.ini is the one entry: after the next write, nothing of the killed writer's is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Native()), {}), 1);
}

/// A link is read through, and then replaced by a file of its own: what it points to is never written.
TEST_F(Profile, AWriteKeepsRightsAndReplacesALink) {
    const fs::perms rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    Given("[S]\n");
    fs::permissions(folder.Native("a.ini"), rights);
    EXPECT_TRUE(Put(u"k", u"1"));
    EXPECT_EQ(fs::status(folder.Native("a.ini")).permissions(), rights);

    fs::remove(folder.Native("a.ini"));
    folder.Write("real.ini", "[S]\nj=0\n");
    fs::create_symlink("real.ini", folder.Native("a.ini"));
    EXPECT_TRUE(Put(u"k", u"1"));
    EXPECT_FALSE(fs::is_symlink(folder.Native("a.ini")));
    EXPECT_EQ(folder.Read("a.ini"), "[S]\nj=0\nk=1\n");
    EXPECT_EQ(folder.Read("real.ini"), "[S]\nj=0\n");
}

TEST_F(Profile, WritersAtTheSameTimeLoseNoKey) {
    constexpr int kKeysEach = 40;
    // A write puts a changed file in the old one's place, so two that overlap without waiting for
    // each other could lose a key; 40 from each thread must make 80.
    const auto write = [&](const char16_t* prefix) {
        for (int i = 0; i < kKeysEach; ++i) {
            EXPECT_TRUE(Put(prefix + IntToStr(i), u"1"));
        }
    };
    std::thread other(write, u"a");
    write(u"b");
    other.join();
    EXPECT_EQ(GetPrivateProfileKeyNames(u"S", file).size(), 2u * kKeysEach);
}

TEST_F(Profile, ParsesOnceAndStillSeesEveryChange) {
    Given("[S]\nk=0\n");
    const TMemIniFile snapshot(file);
    // Taken after the snapshot has read the file, so the thousand reads below must manage without
    // a further parse.
    const std::uint64_t parses = platform::ProfileParseCount();
    for (int i = 0; i < 1000; ++i) {
        Get(u"k");
    }
    EXPECT_EQ(platform::ProfileParseCount(), parses);

    // In place, with the same size, and faster than file times advance.
    for (int i = 1; i <= 9; ++i) {
        Given("[S]\nk=" + std::to_string(i) + "\n");
        EXPECT_EQ(TIniFile(file).ReadInteger(u"S", u"k", -1), i);
    }
    // The snapshot keeps the value from when it was made, whatever the file has held since.
    EXPECT_EQ(snapshot.ReadInteger(u"S", u"k", -1), 0);
    fs::remove(folder.Native("a.ini"));
    EXPECT_EQ(Get(u"k"), u"none");
}

}  // namespace
