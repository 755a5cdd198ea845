/*
 * Exercises the text streams, the token readers, the free stream functions, the typed stream
 * holders and the adapters with standard stream calls. Most tests put known bytes into memory or a
 * temporary folder, read them step by step, and compare both the value and the place where the
 * stream stands afterwards. Since each read starts where the last one stopped, the order of the
 * calls in a test is part of what it checks.
 */
#include <sstream>

#include "BTL/streams/BTL_STRM_FileStreams.h"
#include "BTL/streams/BTL_STRM_StdFileStreams.h"
#include "BTL/streams/BTL_STRM_StdIOStreambuf.h"
#include "BTL/streams/BTL_STRM_Stream.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

using namespace BTL;
using namespace std::string_literals;

namespace {

// Fails in two ways: a read raises, while a write merely reports that no byte was taken. The
// wrappers must notice both.
class BrokenStream : public TMemoryStream {
    int Read(void*, int) override { throw EReadError(u"broken"); }
    int Write(const void*, int) override { return 0; }
};

TEST(TextStream, ValuesComeBackInEveryLocale) {
    // German text would use a decimal comma, yet 2.5 is expected with a point, in both directions.
    test::UseLocale(u"de_DE");
    COutStream out;
    out << true << ' ' << std::int64_t{-7} << "  " << 2.5 << '\n' << u"Grüße" << ' ';
    out.Write_VA(u"%03d", 5) << '\x04' << "hidden";
    // The text ends before the byte 4, so "hidden" is missing. The literal is split after \xDF
    // because a following "e" would be read as another hexadecimal digit.
    ASSERT_EQ(out.str(0),
              "1 -7  2.5\nGr\xFC\xDF"
              "e 005");

    CInStream in(out.str(0));
    bool flag = false;
    short number = 0;
    double real = 0;
    UnicodeString word;
    unsigned last = 0;
    in >> flag >> number >> real >> word >> last;
    // Reading the last number runs into the end, which sets eof but must not count as a failure.
    EXPECT_EQ(std::tuple(flag, number, real, word, last), std::tuple(true, -7, 2.5, u"Grüße", 5u));
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.fail());
}

TEST(TextStream, WhatIsNoNumberFailsAndGivesZero) {
    // "1e3" must fail as a whole instead of giving 1, and the last text is 2^63, one more than a
    // signed 64-bit number can hold.
    for (const char* text : {"1e3", "-5", "", "abc", "9223372036854775808"}) {
        CInStream in{AnsiString(text)};
        // Starts at 1 so that the zero below is known to come from the failed read.
        unsigned number = 1;
        EXPECT_TRUE((in >> number).fail()) << text;
        EXPECT_EQ(number, 0u) << text;
    }
}

// The buffer holds four characters and the terminating zero. Both getline and get without a
// delimiter take the line feed and count it: "ef" gives 3, and 'g' comes next. With an explicit
// delimiter, get leaves it in the stream: "ij" gives 2.
TEST(TextStream, LinesStopAtTheBufferAndTreatTheDelimiterEachInItsWay) {
    char buffer[5];
    CInStream in("abcdef\ngh\nij\nk", 14);
    const auto state = [&] { return std::tuple(std::string(buffer), in.gcount(), in.peek()); };
    in.getline(buffer, sizeof buffer);
    EXPECT_EQ(state(), std::tuple("abcd", 4u, 'e'));
    in.getline(buffer, sizeof buffer);
    EXPECT_EQ(state(), std::tuple("ef", 3u, 'g'));
    in.get(buffer, sizeof buffer);
    EXPECT_EQ(state(), std::tuple("gh", 3u, 'i'));
    in.get(buffer, sizeof buffer, '\n');
    EXPECT_EQ(state(), std::tuple("ij", 2u, '\n'));
    // The line cut off at "abcd" has not set the fail state, unlike std::istream::getline when its
    // buffer is full.
    EXPECT_TRUE(in.good());
    // One byte is left but two are wanted, so the read fails and meets the end.
    EXPECT_TRUE(in.seekg(-1, std::ios::end).read(buffer, 2).fail());
    EXPECT_TRUE(in.eof());
}

TEST(TextStream, FaultsOfThePlatformStreamShow) {
    BrokenStream broken;
    CInStream in(&broken, ssNone);
    // The exception reaches the caller and the stream is marked bad as well.
    EXPECT_THROW(in.get(), EReadError);
    EXPECT_TRUE(in.bad());
    // The write that takes nothing shows differently: a state in the two output streams, an
    // exception from WriteLine.
    EXPECT_TRUE((COutStream(&broken, ssNone) << "x").fail());
    EXPECT_TRUE((CStdOutStream(&broken, ssNone) << "x").bad());
    EXPECT_THROW(CStream(&broken).WriteLine("x"), EWriteError);
}

// Runs the same body for both readers, so they have to agree on every token, line and position.
template <class Reader>
class TokenFile : public testing::Test {};
using Readers = testing::Types<CFileInStreamEx, CStdFileInStreamEx>;
TYPED_TEST_SUITE(TokenFile, Readers);

TYPED_TEST(TokenFile, ReadsTokensAndKnowsItsLine) {
    const test::TempFolder folder;
    TypeParam file(folder.Write("tokens", "A !B -12,x9000000000;rest\r\n \tword 1-2\r\nab"));
    char type = 0;
    EXPECT_EQ(file.ReadTypeChar(), 'A');
    // Skips the blank, reports the mark '!' by its result and hands out the character after it.
    EXPECT_TRUE(file.ReadTypeCharEx(type, '!'));
    EXPECT_EQ(type, 'B');
    // Gives the line from its start although half of it is read, and leaves the position alone,
    // since -12 is read next.
    EXPECT_EQ(file.getCurrStrLine().Trim(), "A !B -12,x9000000000;rest");
    EXPECT_EQ(file.ReadInteger(), -12);
    // There is no number at the x, so the fallback 7 is returned and the x stays. The plain
    // ReadInteger then raises on it but uses it up, which lets the next call start at the 9.
    EXPECT_EQ(file.ReadIntegerUnget(7), 7);
    EXPECT_THROW(file.ReadInteger(), EConvertError);
    // The value does not fit into 32 bits, whose signed maximum is 2147483647.
    EXPECT_EQ(file.ReadInt64(';'), 9'000'000'000);
    file.SkipLine();
    // Lines are counted from 0.
    EXPECT_EQ(file.getCurrLine(), 1);
    file.SkipWhitespaces();
    EXPECT_EQ(file.ReadString(), "word");
    file.SkipWhitespaces();
    EXPECT_EQ(file.getCurrStrLine().Trim(), "word 1-2");
    // A minus inside the text ends the number, so "1-2" gives 1.
    EXPECT_EQ(file.ReadInt64(), 1);
    EXPECT_EQ(file.getSize(), 41);
    file.SkipUntil('\n');
    // Four bytes are asked for and two are left: the result holds these two and one zero byte.
    EXPECT_EQ(file.ReadBytes(4), AnsiString("ab\0", 3));
}

TEST(StreamUtilities, TheCurrentLineOfAStandardStreamLeavesItUsable) {
    std::istringstream stream("AB\r\nCD\n");
    // Position 3 is the line feed itself, which still belongs to the line it ends. At 7, the end,
    // the line is empty, and tellg must still work, so no fail state may remain.
    for (const auto& [position, line] : {std::pair{0, "AB\r"}, {1, "AB\r"}, {3, "AB\r"}, {5, "CD"}, {7, ""}}) {
        stream.seekg(position);
        EXPECT_EQ(GetCurrStrLine(stream), line);
        EXPECT_EQ(stream.tellg(), position);
    }
}

TEST(StreamUtilities, DelimitersAreConsumedAndOnlyCrLfEndsALine) {
    TMemoryStream stream("a\nb\r\nkey=v--->x;y0123");
    EXPECT_EQ(ReadLine(&stream), "a\nb");
    EXPECT_EQ(ReadStringUntil(&stream, '='), "key");
    // The first two dashes look like the start of the pattern, but the third does not complete it.
    // The search must then go on from the last two dashes, or it would miss the match that begins
    // at the second.
    EXPECT_EQ(ReadStringUntil(&stream, "-->"), "v-");
    EXPECT_EQ(ReadStringUntil2(&stream, ',', ';'), "x");
    EXPECT_EQ(PeekChar(&stream), 'y');
    // Skipping more than there is leaves the last byte readable; only the read after that gives
    // zero.
    SkipBytes(&stream, 100);
    EXPECT_EQ(ReadChar(&stream), '3');
    EXPECT_EQ(ReadChar(&stream), '\0');

    // Two bytes make a character, low byte first: ä, then the delimiter, then a lone byte. That
    // half character raises instead of being returned.
    TMemoryStream wide(AnsiString("\xE4\0;\0x", 5));
    EXPECT_EQ(ReadNextDelimitedUnicodeText(&wide, ';'), u"ä");
    EXPECT_THROW(ReadNextDelimitedUnicodeText(&wide, ';'), EReadError);

    test::ScriptedUser user({IDNO});
    // A null stream is reported to the user, answered here with No, and gives an empty text
    // instead of an exception.
    EXPECT_EQ(LoadStringFromStream(nullptr), "");
    EXPECT_TRUE(user.Saw(u"499"));
}

TEST(StreamUtilities, AppendingCreatesTheFileAndThenKeepsIt) {
    const test::TempFolder folder;
    for (const char* line : {"one", "two"}) {
        // The temporary closes the file at the end of the statement, so the second round opens an
        // existing file and has to add to it.
        CFileOutStream(folder.Path("log"), fomAppend, fsmDenyWrite).WriteLine(line);
    }
    EXPECT_EQ(LoadStringFromFile(folder.Path("log")), "one\r\ntwo\r\n");
}

TEST(StreamHolder, StoresTypedValuesAndRefusesADamagedLength) {
    CMemoryStream stream;
    stream.WriteBool(true);
    stream.WriteString("ab");
    stream.WriteDouble(-0.1);
    stream.WriteInteger(INT32_MAX);
    // A Boolean takes one byte, a string its length in four bytes, lowest first, and then its
    // characters. The suffix s keeps the zeros, at which a plain literal would end.
    EXPECT_TRUE(stream->getBytes().starts_with("\1\2\0\0\0ab"s));

    stream->setPosition(0);
    EXPECT_TRUE(stream.ReadBool());
    EXPECT_EQ(stream.ReadString(), "ab");
    EXPECT_EQ(stream.ReadDouble(), -0.1);
    // Reads the integer written last as a length of 2147483647 with nothing behind it, which must
    // be refused.
    EXPECT_THROW(stream.ReadString(), EReadError);

    stream.WriteAll("xyz");
    EXPECT_EQ(stream.ReadAll(), "xyz");
}

TEST(StreamHolder, ReadsLinesAndWordsAndCopiesUpToAPattern) {
    CStringStream source("ab\r\n  x1y,aaab.end");
    bool atLineFeed = false;
    int start = 0;
    EXPECT_EQ(source.ReadLineUntil(';', atLineFeed), "ab");
    EXPECT_TRUE(atLineFeed);
    EXPECT_EQ(source.ReadWord(start), "x1y");
    // Counted from the start of the stream: four bytes for the first line, then two blanks.
    EXPECT_EQ(start, 6);

    CMemoryStream copy;
    // After "aa" the third a breaks the match, but the last two still count, so "aaab" is found at
    // its end. The pattern is copied too, hence 4.
    EXPECT_EQ(copy.LoadTill(source, TBytes{'a', 'a', 'b'}), 4);
    // Without a match, everything up to the end is copied, and nothing remains for LoadRest.
    EXPECT_EQ(copy.LoadTill(source, '#'), 4);
    EXPECT_EQ(copy.LoadRest(source), 0);
    EXPECT_EQ(copy.ReadAll(), "aaab.end");
    EXPECT_EQ(copy.Search("aab", 0), 1);
    EXPECT_EQ(copy.Search("aab", -1), -1);
}

TEST(StreamHolder, TellsByteOrderMarksApart) {
    const test::TempFolder folder;
    // The UTF-16 mark FF FE also begins the UTF-32 one, so the longer mark must be tried first;
    // with only one zero behind it, it is UTF-16. An incomplete mark counts as none.
    const std::pair<std::string, EUnicodeFileType> cases[] = {
        {"\xFF\xFE\0\0"s, uftUTF32LE},
        {"\xFF\xFE\0"s, uftUTF16LE},
        {"\0\0\xFE\xFF"s, uftUTF32BE},
        {"\xFE\xFFxy", uftUTF16BE},
        {"\xEF\xBB\xBF", uftUTF8},
        {"\xEF\xBBx", uftNone},
        {"", uftNone},
    };
    for (const auto& [bytes, type] : cases) {
        EXPECT_EQ(CFileStream(folder.Write("given", bytes)).ReadUnicodeFileType(), type);
        CFileStream(folder.Path("written"), fmCreate).WriteUnicodeFileType(type);
        EXPECT_EQ(CFileStream(folder.Path("written")).ReadUnicodeFileType(), type);
    }
}

TEST(StdAdapter, SeeksAndPutsBackAcrossBlocks) {
    std::string bytes;
    for (int i = 0; i < 600; ++i) {
        // The values run from 5 to 255 and repeat after 251 bytes, so bytes 256 apart differ and a
        // mixed-up block shows. Position 250 holds 255, which as a signed character would be -1,
        // the usual end mark.
        bytes += static_cast<char>(i % 251 + 5);
    }
    const test::TempFolder folder;
    CStdInFileStream in(folder.Write("data", bytes));
    const auto expectAt = [&](int position) {
        EXPECT_EQ(in.tellg(), position);
        EXPECT_EQ(in.get(), static_cast<Byte>(bytes[position]));
    };
    for (int position = 0; position <= 256; ++position) {
        expectAt(position);
    }
    // Position 257 minus five is 252, back across position 256.
    in.unget().unget().unget().unget().unget();
    expectAt(252);

    char block[300];
    in.read(block, sizeof block);
    EXPECT_EQ(std::string(block, sizeof block), bytes.substr(253, sizeof block));
    // The block covered 253 to 552, so the stream stands at 553 and goes back to 551.
    in.seekg(-2, std::ios::cur);
    expectAt(551);
    in.seekg(0);
    expectAt(0);

    // Opening for output does not shorten the existing file: just the first three bytes change.
    CStdOutFileStream(folder.Path("data")) << "abc";
    EXPECT_EQ(folder.Read("data"), "abc" + bytes.substr(3));
}

}  // namespace
