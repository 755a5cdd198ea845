/*
 * Checks the traffic log and the data file byte by byte, and how each behaves when writing fails.
 * The two differ there: the log tells the user once and lets the work go on, while the data file
 * raises EWriteError. Writers live in inner scopes or as temporaries, so that they are closed
 * before the file is read. The DataFile fixture writes blocks with Write() and gets them back with
 * Read(), which also fills info from the header.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include "addin_base/AWU_FileDataStream.h"
#include "addin_base/AWU_FileLogStream.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/addin_base/AddInFixture.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The default of 65 is the length of the data file's separator lines, which with CR LF take 67
// bytes.
std::string Line(char character, int length = 65) {
    return std::string(length, character) + "\r\n";
}

TEST(Log, TheRichFormColoursTheDirectionsAndEscapesMarkup) {
    const test::TempFolder folder;
    {
        // The closing brace of the rich text is expected at the very end, so the log must be
        // destroyed before the file is read.
        AWU::CFileLogStream log(folder.Path("a.log"), AWU::kLogRtf);
        // The last argument selects the direction and with it the colours, 5 and 3 for true, 6 and
        // 4 for false. Control bytes appear as two hex digits in a highlight of their own, braces
        // and backslashes get a backslash, and 0xE4 passes unchanged.
        log.WriteData("\x0E|", 2, true);
        log.WriteData("{\\\x06\xE4", 4, false);
        log.WriteStatusLine("today", "COM1", true, false, {}, true);
        // Plain text gets no paragraph mark: "a\r\nb" ends up as "a\nb".
        log.WriteText("a\r\nb");
    }
    const std::string file = folder.Read("a.log");
    const std::string rule = std::string(64, '=') + "\\par\r\n";
    EXPECT_THAT(file, StartsWith("{\\rtf1\\ansi"));
    EXPECT_THAT(file, HasSubstr("\tApplication:\tZ:\\\\"));
    EXPECT_THAT(file,
                EndsWith("HH\\par\r\n\\par\r\n"
                         R"(\highlight5\cf3\b \highlight1\cf5\b 0E\highlight5\cf3\b |\par)"
                         "\r\n"
                         R"(\highlight6\cf4\b0 \{\\\highlight1\cf6\b 06\highlight6\cf4\b0 )"
                         "\xE4\\par\r\n\\par\r\n\\highlight0\\cf0\\b0 \r\n" +
                         rule +
                         R"( today   Port: COM1 - existent - \highlight0\cf7\b busy\highlight0\cf0\b0  - 4.80\par)"
                         "\r\n" +
                         rule + "a\nb}"));
}

/// A log or data file that is a link, put there by whoever, must not lead the traffic into another file.
TEST(Log, ALinkInThePlaceOfTheLogOrDataFileIsReplacedAndWhereItPointsStaysAsItWas) {
    const test::TempFolder folder;
    // Each writer is a temporary that is destroyed at the end of its statement, so the file is
    // closed when the call returns.
    const std::function<void(const UnicodeString&)> writers[] = {
        [](const UnicodeString& path) { AWU::CFileLogStream(path, AWU::kLogText).WriteText("traffic"); },
        [](const UnicodeString& path) { AWU::CFileDataStream(path, true, true).WriteData("traffic"); },
    };
    for (const auto& write : writers) {
        folder.Write("elsewhere/kept.txt", "kept");
        // The second round finds the regular file left by the first, and create_symlink fails on
        // an existing name. In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(folder.Native("AddIn_TESMARO.log"));
        std::filesystem::create_symlink(folder.Native("elsewhere/kept.txt"), folder.Native("AddIn_TESMARO.log"));
        write(folder.Path("AddIn_TESMARO.log"));
        EXPECT_EQ(folder.Read("elsewhere/kept.txt"), "kept");
        EXPECT_FALSE(std::filesystem::is_symlink(folder.Native("AddIn_TESMARO.log")));
        EXPECT_THAT(folder.Read("AddIn_TESMARO.log"), HasSubstr("traffic"));
    }
}

using LogFailure = test::AddInFixture;

/// The log only records the work: a full disk or a path that cannot be made is told once, in the user's words, and the
/// work goes on. A log that can be written tells nothing.
TEST_F(LogFailure, IsToldOnceAndStopsNothing) {
    // A regular file in the place of a folder: no log can be created below it, whatever the user's
    // rights.
    installation.Write("file", "");
    installation.Write("UserData/Log/a.log", "former");
    const UnicodeString unmade =
        u"\"" + FromUtf8(installation.Native("file")) + u"/a.log\" cannot be written (it does not exist)";
    // On Linux /dev/full can be opened, but writes to it fail for lack of space. An empty second
    // value stands for a case that must stay silent.
    const std::pair<UnicodeString, std::optional<UnicodeString>> cases[] = {
        {u"Z:\\dev\\full", u"\"/dev/full\" cannot be written (the disk is full)"},
        {installation.Path("file") + u"\\a.log", unmade},
        {installation.Path("UserData/Log/a.log"), std::nullopt},
    };
    for (const auto& [path, told] : cases) {
        SCOPED_TRACE(ToUtf8(path));
        const test::ScriptedUser user;
        {
            AWU::CFileLogStream log(path, AWU::kLogRtf);
            // Several writes are needed to show that the failure is not told again with each one.
            for (int i = 0; i < 3; ++i) {
                EXPECT_NO_THROW(log.WriteText("traffic"));
            }
            EXPECT_EQ(log.IsWritten(), !told);
        }
        // Counted after the log is destroyed, so a message raised on closing would be noticed too.
        // The assertion also guards front() below.
        ASSERT_EQ(user.messages.size(), told ? 1U : 0U);
        if (told) {
            EXPECT_TRUE(user.messages.front().text.Contains(*told)) << ToUtf8(user.messages.front().text);
        }
    }
    EXPECT_THAT(installation.Read("UserData/Log/a.log"), HasSubstr("traffic"));
}

class DataFile : public testing::Test {
protected:
    // Every call starts the file anew; ReadsBackInEitherMode relies on that when it writes the
    // same path twice.
    void Write(bool binary, const std::vector<AnsiString>& blocks) {
        AWU::CFileDataStream file(path, true, binary);
        file.WriteDeviceInfo({{{u"Müller", u"6500", u"4711"}}, u"1.28"});
        for (const AnsiString& block : blocks) {
            file.WriteData(block);
        }
    }

    std::vector<AnsiString> Read() {
        // The binary argument is true even for files written in text mode, so the mode has to come
        // from the file's own header.
        AWU::CFileDataStream file(path, false, true);
        // The device data stands before the records, so it must be read first.
        info = file.ReadDeviceInfo();
        std::vector<AnsiString> blocks;
        // The loop tests whether there is a block, not whether it has content; an empty block is
        // therefore kept and reading goes on.
        while (const std::optional<AnsiString> block = file.ReadData()) {
            blocks.push_back(*block);
        }
        return blocks;
    }

    test::TempFolder folder;
    UnicodeString path = folder.Path("a.dat");
    AWU::CTestDevInfo info;
};

TEST_F(DataFile, HasItsFixedLayout) {
    Write(true, {"TEST\r\n"});
    EXPECT_THAT(folder.Read("a.dat"), StartsWith(Line('H') + "\tApplication:\t"));
    // Text is stored with one byte per character, so ü is 0xFC. A record is followed by a line
    // break of its own and a line of dashes, even if it ends with a break already.
    EXPECT_THAT(folder.Read("a.dat"),
                EndsWith("\r\n\tVersion 1\r\n\tModus bin\r\n" + Line('H') +
                         "\tHersteller:\tM\xFCller\r\n\tTyp:\t\t6500\r\n\tSerNr.:\t\t4711\r\n\tFirmware:\t1.28\r\n" +
                         Line('~') + "TEST\r\n\r\n" + Line('-')));
}

TEST_F(DataFile, ReadsBackInEitherMode) {
    // An empty block stands for a lost record, and must not end the reading.
    const std::vector<AnsiString> blocks = {"one\r\n---\r\n", "", AnsiString("\0\xFF\x1A", 3)};
    for (const bool binary : {true, false}) {
        Write(binary, blocks);
        EXPECT_EQ(Read(), blocks);
        EXPECT_EQ(info.Manufacturer + info.Type + info.SerialNo + info.Firmware, u"Müller650047111.28");
    }
    // The file left by the loop is the text mode one, where unprintable bytes are stored as hex
    // digits.
    EXPECT_THAT(folder.Read("a.dat"), HasSubstr("\r\n00FF1A\r\n"));
}

TEST_F(DataFile, GivesOnlyWhatIsComplete) {
    // Nothing has been written yet: a missing file reads as no records.
    EXPECT_THAT(Read(), IsEmpty());

    Write(true, {"one", "two"});
    const std::string whole = folder.Read("a.dat");
    // One byte less breaks the last separator line, so "two" counts as incomplete although its own
    // bytes are all there.
    folder.Write("a.dat", whole.substr(0, whole.size() - 1));
    EXPECT_THAT(Read(), ElementsAre("one"));

    // The cut falls inside the serial number and leaves "47" without a line end. Type is complete
    // and is given; the partial number is not.
    folder.Write("a.dat", whole.substr(0, whole.find("11\r\n\tFirmware")));
    EXPECT_THAT(Read(), IsEmpty());
    EXPECT_EQ(info.Type + u"|" + info.SerialNo, u"6500|");

    folder.Write("a.dat", "no header\r\n" + Line('-'));
    EXPECT_THAT(Read(), IsEmpty());
}

TEST_F(DataFile, RaisesWhenTheDiskFillsUp) {
    AWU::CFileDataStream file(path, true, true);
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // The file may grow by 10 bytes, but the record takes 8 plus 2 for the line break and 67 for
    // the separator. Keeping the hard limit allows the soft one to be raised again afterwards.
    const rlimit small{folder.Read("a.dat").size() + 10, former.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(file.WriteData("a record"), EWriteError);
    // The limit holds for the whole process and would otherwise hit the tests that follow.
    setrlimit(RLIMIT_FSIZE, &former);
}

}  // namespace
