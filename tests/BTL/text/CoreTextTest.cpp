/*
 * Pins down the basic text functions and the string, variant and builder classes, in their
 * eight-bit and wide forms. Most tests are tables or single calls whose expected values include
 * the edge cases: null, empty, too long, out of range. Several switch to the German locale first,
 * because some functions follow its decimal comma and others must ignore it.
 */
#include <memory>
#include <sstream>

#include "BTL/text/BTL_STR_CAStrVariant.h"
#include "BTL/text/BTL_STR_CStringBuilder.h"
#include "BTL/text/BTL_STR_StringValue.h"
#include "BTL/text/UTL_STR_Utilities.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/Assertions.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::string_literals;

// The type makes calls choose the eight-bit overload, which a bare nullptr would leave open.
constexpr const char* kNull = nullptr;

TEST(CoreText, StrictNumbersNeedTheWholeTextAndAPointInEveryLocale) {
    test::UseLocale(u"de_DE");
    // The flag says whether the whole text was a number. A failed call may still write: "2,5"
    // gives 2 and a blank gives 0, while empty and null texts leave the initial 9 alone.
    const std::tuple<const char16_t*, bool, double> doubles[] = {
        {u" +0.25", true, 0.25}, {u"-1e3", true, -1000}, {u".5", true, 0.5}, {u"2,5", false, 2},
        {u"2.5 ", false, 2.5},   {u"+-1", false, 0},     {u"nan", false, 0}, {u"inf", false, 0},
        {u"1e999", false, 0},    {u" ", false, 0},       {u"", false, 9},    {nullptr, false, 9},
    };
    for (const auto& [text, whole, expected] : doubles) {
        double value = 9;
        EXPECT_EQ(UTL::GetDouble(text, value), whole) << ToUtf8(text);
        EXPECT_EQ(value, expected) << ToUtf8(text);
    }

    std::int32_t value = 0;
    EXPECT_TRUE(UTL::GetLong(" 7", value));
    // One more than the largest 32-bit value, so it must be refused rather than wrapped.
    EXPECT_FALSE(UTL::GetLong("2147483648", value));
    EXPECT_FALSE(UTL::GetLong("42x", value));
    // "42x" was refused, but its leading number was stored.
    EXPECT_EQ(value, 42);
    EXPECT_EQ(UTL::ToInt("12abc"), 12);
    EXPECT_EQ(UTL::ToFloat(u"1.1V"), 1.1f);
}

TEST(CoreText, TestsOfNumberTexts) {
    // The first flag permits a sign and the second permits blanks around the number. A sign alone
    // passes, an empty text does not.
    EXPECT_TRUE(UTL::IsDigitString(" -12 ", true, true));
    EXPECT_TRUE(UTL::IsDigitString("-", true, false));
    EXPECT_FALSE(UTL::IsDigitString("-12", false, true));
    EXPECT_FALSE(UTL::IsDigitString(" 12", true, false));
    EXPECT_FALSE(UTL::IsDigitString("", true, true));

    test::UseLocale(u"de_DE");
    test::ScriptedUser user;
    EXPECT_TRUE(UTL::IsDoubleString(u"", true));
    EXPECT_TRUE(UTL::IsDoubleString(u"1,5", true));
    // With the flag false a wrong text is refused silently; with true, as for "x" below, the user
    // gets a message.
    EXPECT_FALSE(UTL::IsDoubleString(u"1.5", false));
    EXPECT_TRUE(user.messages.empty());
    EXPECT_FALSE(UTL::IsDoubleString(u"x", true));
    EXPECT_TRUE(user.Saw(u"IDS_ERR_FORMAT_NUMBERS_ONLY"));
}

TEST(CoreText, ComparisonsTakeNullTexts) {
    EXPECT_TRUE(UTL::IsEqual(kNull, kNull));
    // Null equals only null, and in the order tested below it comes before the empty text.
    EXPECT_FALSE(UTL::IsEqual(kNull, ""));
    // The number limits the comparison to the first characters, here "ab" on both sides.
    EXPECT_TRUE(UTL::IsEqual("abc", "abd", 2));
    EXPECT_FALSE(UTL::IsEqual("ab", "abd", 3));
    EXPECT_TRUE(UTL::IsIEqual(u"aBc", u"Abd", 2));
    EXPECT_TRUE(UTL::IsLess(kNull, ""));
    EXPECT_FALSE(UTL::IsLess("", kNull));
    // Characters compare as unsigned bytes: as a signed value, E4 would be negative and come
    // before "z".
    EXPECT_TRUE(UTL::IsLess("z", "\xE4"));
}

TEST(CoreText, SearchesStayInsideTheText) {
    // Positions count from zero. The semicolon at 1 lies before the start, so the comma at 3 is
    // found.
    EXPECT_EQ(UTL::find_first_of2(',', ';', "a;b,c", 2), 3);
    EXPECT_EQ(UTL::find_first_not_of('a', "aa", 0), -1);
    EXPECT_EQ(UTL::find_first_of('a', "a", 5), -1);
    EXPECT_EQ(UTL::find_first_of('a', kNull, 0), -1);
    // A negative start counts as a failed check, yet the search continues from the beginning.
    // Wrapping the calls lets FailedChecks collect those reports.
    const auto searchFromBeforeTheStart = [] {
        EXPECT_EQ(UTL::find_first_of('b', "ab", -9), 1);
        EXPECT_EQ(UTL::find_first_not_of(u'a', u"ab", -1), 1);
    };
    EXPECT_EQ(test::FailedChecks(searchFromBeforeTheStart), "UTL_STR_UtilitiesA:158 UTL_STR_UtilitiesW:205");

    int pos = 0;
    int len = 0;
    EXPECT_TRUE(UTL::FindSQLParam("ID = :ID_1)", pos, len));
    // The colon belongs to the parameter, so ":ID_1" starts at 5 and is 5 long; the bracket ends
    // it.
    EXPECT_EQ(std::pair(pos, len), std::pair(5, 5));
    EXPECT_FALSE(UTL::FindSQLParam("ID = :", pos, len));
    // The number 2 does not shorten the text. The array passes to the caller, hence the array form
    // of unique_ptr.
    EXPECT_STREQ(std::unique_ptr<char[]>(UTL::strnewdup("abc", 2)).get(), "abc");
}

TEST(CoreText, OnlyEightBitWordsHoldUnderscores) {
    unsigned pos = 0;
    unsigned len = 0;
    EXPECT_TRUE(
        UTL::GetWord("12 \xE4"
                     "b_c3\xF7",
                     pos, len));
    EXPECT_EQ(std::pair(pos, len), std::pair(3u, 5u));
    EXPECT_TRUE(UTL::GetWord(u"12 Ωb_c3", pos, len));
    // The wide form stops at the underscore, so the word has two characters instead of five.
    EXPECT_EQ(std::pair(pos, len), std::pair(3u, 2u));
    EXPECT_FALSE(UTL::GetWord("12", pos, len));
    EXPECT_EQ(UTL::GetWords(" one, two three", 2, pos, len), 2);
    // The range covers both words with what lies between them: "one, two" is 8 long. When too few
    // words exist, the number found is returned, as below.
    EXPECT_EQ(std::pair(pos, len), std::pair(1u, 8u));
    EXPECT_EQ(UTL::GetWords(u"one two.", 5, pos, len), 2);
}

TEST(StringValue, TheStreamFormKeepsEveryByte) {
    // The text holds a zero byte, a blank and a line end, which would stop a reader that relies on
    // terminators or words.
    const std::string longText = std::string(600, 'x') + "\0 \r\n"s;
    std::stringstream stream;
    BTL::CAnsiString().Write(stream);
    BTL::CUnicodeString(u"Grüße").Write(stream);
    BTL::CAnsiString(longText.data(), 604).Write(stream);
    // A text is written as its length in bytes, one blank and the bytes, with nothing after them.
    // The wide text is counted in UTF-8, where five letters take 7 bytes.
    EXPECT_EQ(stream.str(), "0 7 Grüße604 " + longText);

    BTL::CAnsiString narrow = "old";
    BTL::CUnicodeString wide;
    narrow.Read(stream);
    EXPECT_EQ(narrow.size(), 0);
    wide.Read(stream);
    EXPECT_EQ(wide.vcl_str(), u"Grüße");
    narrow.Read(stream);
    EXPECT_EQ(narrow.vcl_str().view(), longText);

    // The stated length is far beyond the data, and the read yields the three bytes that are
    // there.
    std::istringstream cut("2000000000 abc");
    narrow.Read(cut);
    EXPECT_EQ(narrow.vcl_str(), "abc");
}

TEST(StringValue, CountsFromZeroAndStreamsAsWords) {
    const BTL::CUnicodeString text = u"äb cd";
    EXPECT_EQ(text[0], u'ä');
    // The text has five characters, so 4 is the last valid index.
    EXPECT_THROW(text[5], ERangeError);
    EXPECT_EQ(text.SubString(1, 3).vcl_str(), u"b c");

    std::stringstream stream;
    BTL::CUnicodeString word;
    stream << text;
    // Unlike Read, the operator stops at the blank.
    stream >> word;
    EXPECT_EQ(word.vcl_str(), u"äb");
}

TEST(StrVariant, WritesAndReadsInTheLocalesFormats) {
    using BTL::CAStrVariant;
    test::UseLocale(u"de_DE");
    // A date without a time part shows only the date, and a value below one day shows only the
    // time: 0.5 is noon.
    const std::pair<CAStrVariant, const char*> cases[] = {
        {true, "1"},
        {static_cast<unsigned char>(65), "65"},
        {std::int64_t{-5}, "-5"},
        {1.5f, "1,5"},
        {Currency(2.25), "2,25"},
        {TDateTime(0.5), "12:00:00"},
        {TDateTime(45000), "15.03.2023"},
        {TDateTime(45000.5), "15.03.2023 12:00:00"},
        {Null(), ""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.getText(), text);
    }
    // A point is read as the decimal sign although the locale uses a comma.
    EXPECT_EQ(static_cast<double>(CAStrVariant("1.5")), 1.5);
    EXPECT_EQ(static_cast<std::int64_t>(CAStrVariant(u"12abc")), 12);
    EXPECT_EQ(CAStrVariant("15.03.2023").operator TDateTime(), 45000.0);
    EXPECT_THROW(std::ignore = static_cast<float>(CAStrVariant("x")), EConvertError);
}

TEST(StringBuilder, TakesBothKindsOfText) {
    BTL::CStringBuilder builder;
    EXPECT_EQ(builder.LastChar(), u'\0');
    // In the Windows-1252 code page byte 80 is the euro sign, so narrow text is converted as it is
    // added.
    builder << "\x80" << u"ä" << u'x';
    EXPECT_EQ(builder.ToString(), u"€äx");
    EXPECT_EQ(builder.LastChar(), u'x');
}

}  // namespace
