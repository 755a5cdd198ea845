/*
 * Fixes how texts become numbers and numbers become texts, including version numbers, prefixes,
 * units and limits. The tests are mostly tables of a text and its expected result, run through one
 * or two functions each. The locale is shared by the whole process, so a check that expects a
 * comma relies on the last UseLocale call before it.
 */
#include "BTL/text/BTL_STR_Measurement.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "BTL/text/BTL_STR_StringUtilitiesFind.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "tests/support/Testing.h"

namespace {

using A = AnsiString;
using W = UnicodeString;

TEST(Numbers, IntegersAreReadLeniently) {
    // A value that no case yields as a number. Finding it afterwards proves that a failed read
    // left the variable alone, and it also marks the cases that must return false.
    constexpr int kUntouched = 99;
    const std::pair<A, int> cases[] = {
        {" +12abc", 12},     {"-7", -7},       {"1.9", 1},         {"99999999999", INT32_MAX}, {"+x", kUntouched},
        {"- 1", kUntouched}, {"", kUntouched}, {"  ", kUntouched}, {"-", kUntouched}};
    for (const auto& [text, expected] : cases) {
        int value = kUntouched;
        EXPECT_EQ(BTL::ToInt(W(text), value), expected != kUntouched) << text.c_str();
        EXPECT_EQ(value, expected) << text.c_str();
    }
    EXPECT_EQ(BTL::StrToInt64(A("99999999999")), 99999999999);
    EXPECT_THAT([] { BTL::StrToInt64(A("x")); },
                testing::ThrowsMessage<EVariantError>("'x' to int64 conversion error"));
    // A negative text has no unsigned value, so the default comes back instead of a wrapped
    // number.
    EXPECT_EQ(BTL::StrToUInt64Def(u"-5", 3), 3u);
    EXPECT_EQ(BTL::StrToUInt64Def(u" 18446744073709551615", 3), UINT64_MAX);
    EXPECT_EQ(BTL::HexToInt(A(" 0x1fz")), 31);
    // Eight digits fill all 32 bits, which is -1 as a signed int.
    EXPECT_EQ(BTL::HexToInt(A("FFFFFFFF")), -1);

    // A dollar sign marks a hexadecimal number. IsInt accepts a leading blank, IsIntStrong does
    // not.
    EXPECT_TRUE(BTL::IsInt(A(" $1F")));
    EXPECT_FALSE(BTL::IsInt(A("x1F")));
    EXPECT_FALSE(BTL::IsInt(A("12abc")));
    EXPECT_FALSE(BTL::IsIntStrong(A(" 42")));
}

TEST(Numbers, VersionTexts) {
    using Numbers = std::array<unsigned, 4>;
    // An empty part ends the reading but is valid, so "1..3" gives 1, 0, 0, 0. A fifth part or a
    // letter is invalid, yet the parts before it are kept.
    const std::tuple<W, bool, Numbers> cases[] = {
        {u"", true, {}},
        {u" 11.2 ", true, {11, 2}},
        {u"1..3", true, {1}},
        {u"1.2.3.4.", true, {1, 2, 3, 4}},
        {u"1.2.3.4.5", false, {1, 2, 3, 4}},
        {u"1.x.3", false, {1}},
    };
    for (const auto& [text, valid, expected] : cases) {
        // Starting from nines shows that parts missing from the text are set to zero.
        Numbers n{9, 9, 9, 9};
        EXPECT_EQ(BTL::VersionStrToVersionNos(text, n[0], n[1], n[2], n[3]), valid) << ToUtf8(text);
        EXPECT_EQ(n, expected) << ToUtf8(text);
    }
}

TEST(Numbers, EitherSeparatorReadsInEveryLocale) {
    for (const char16_t* locale : {u"C", u"de_DE"}) {
        test::UseLocale(locale);
        EXPECT_EQ(BTL::ToDoubleDef(" 2,5 ", 7), 2.5);
        EXPECT_EQ(BTL::ToDoubleDef(u"-2.5e1", 7), -25);
        // With both separators in one text the number is ambiguous, and the default comes back.
        EXPECT_EQ(BTL::ToDoubleDef(u"1,234.5", 7), 7);
        // A time is read as a fraction of a day: 6 of 24 hours are 0.25.
        EXPECT_EQ(BTL::ToDoubleEx(W(u" 06:00 ")), 0.25);
        EXPECT_THROW(BTL::ToDouble(A("2 V")), EConvertError);
    }
    // The German locale is still set from the last pass of the loop. Only the first point is
    // changed.
    EXPECT_EQ(BTL::AdaptDecimalSeparator(A("1.2.3")), "1,2.3");
    {
        // The object changes the separator while it lives. Once the block ends, the comma is back.
        const BTL::CSetDecimalSeparator point('.');
        EXPECT_EQ(BTL::GetStringW(0.5), u"0.5");
    }
    EXPECT_EQ(BTL::GetStringW(0.5), u"0,5");
}

TEST(Numbers, TheShapeOfANumberText) {
    // The precision is the length of the trimmed text without its separator, and the digits are
    // what follows the separator. "-0.50" becomes "-0.5", which gives 3 with the sign and 1.
    // Without a separator, as in "0100", nothing is trimmed.
    const std::tuple<A, A, int, int> cases[] = {
        // text, trimmed, precision, digits
        {"007.500", "7.5", 2, 1},     {"0,000", "0.0", 2, 1},  {".5", "0.5", 2, 1},
        {" 5. ", "5.0", 2, 1},        {"-0.50", "-0.5", 3, 1}, {"0100", "0100", 4, 0},
        {"1.5E+10", "1.5E+10", 6, 5}, {".", "0.0", 2, 1},      {"", "", 0, 0},
    };
    for (const auto& [text, trimmed, precision, digits] : cases) {
        EXPECT_EQ(BTL::TrimFloat(text), trimmed);
        std::pair<int, int> format;
        BTL::GetFloatFormat(W(text), format.first, format.second);
        EXPECT_EQ(format, std::pair(precision, digits)) << text.c_str();
        EXPECT_EQ(std::pair(BTL::GetPrecision(text), BTL::GetDigits(text)), format) << text.c_str();
    }
    EXPECT_EQ(BTL::GetPrefix(A(" <0.1")), '<');
    EXPECT_EQ(BTL::GetPrefix(A(".5")), 0);
    EXPECT_EQ(BTL::GetPrefix(A("")), 0);
    // Both characters of the sign go, together with the blanks around them.
    EXPECT_EQ(BTL::ClearPrefix(A(" >= .5")), ".5");
}

TEST(Numbers, ATextBecomesTheVariantThatKeepsItsValue) {
    const std::pair<W, Variant> cases[] = {
        {u"1.5", 1.5},
        {u"1e3", 1000.0},
        {u" 12 ", std::int64_t{12}},
        {u"12abc", std::int64_t{12}},
        {u"abc", u"abc"},
        {u"9007199254740993", std::int64_t{9007199254740993}},
    };
    for (const auto& [text, expected] : cases) {
        // The type is checked apart from the value, so that a number kept in the wrong kind of
        // variant is noticed.
        EXPECT_EQ(BTL::GetVariant(text).getType(), expected.getType()) << ToUtf8(text);
        EXPECT_TRUE(BTL::GetVariant(text) == expected) << ToUtf8(text);
    }
}

TEST(Numbers, Padding) {
    // The second argument sets the width by its own number of digits: 100 means three, and the
    // sign comes on top. Longer numbers are not cut.
    EXPECT_EQ(BTL::FillNumberLeftA(-5, 100), "-005");
    EXPECT_EQ(BTL::FillNumberLeftA(123, 9), "123");
    // The smallest int has no positive counterpart in its type, so plainly negating it would
    // overflow.
    EXPECT_EQ(BTL::FillNumberLeftW(INT32_MIN, 0), u"-2147483648");
    // The length of the mark sets the width, so "###" turns 7 into "007". A text without the mark
    // gets the number at its end.
    EXPECT_EQ(BTL::InsertNumber(A("v1.0, item ###.txt"), "###", 7), "v1.0, item 007.txt");
    EXPECT_EQ(BTL::InsertNumber(A("Item"), "#", 7), "Item7");
}

TEST(Numbers, TheFirstNumberOfAText) {
    // A minus sign counts only directly before a digit, and a second separator ends the number:
    // "1.234,5" gives "1.234".
    const std::pair<W, W> cases[] = {{u"U = 230,5 V", u"230,5"},
                                     {u"a-1.5E-03 mA", u"-1.5E-03"},
                                     {u"a-b12", u"12"},
                                     {u"1.5E", u"1.5"},
                                     {u"5. V", u"5"},
                                     {u".5", u"5"},
                                     {u"1.234,5", u"1.234"},
                                     {u"1E+x", u"1E+"},
                                     {u"x", u""}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(BTL::Cut1stFloat(text), number);
    }
    int position = 0;
    int length = 0;
    EXPECT_TRUE(BTL::Find1stInt(u"abc-12.5", position, length));
    // Positions count from one here. The sign is included, so "-12" starts at 4 and is 3 long.
    EXPECT_EQ(std::pair(position, length), std::pair(4, 3));
}

TEST(Measurement, ValuesWithUnits) {
    // The prefix of the unit scales the value: "-,5 MOhm" is -0.5 times a million. A "u" is not
    // taken for micro, and the point in "max.5 V" is not a decimal sign. Texts without a number
    // give the default 3.
    const std::pair<W, double> cases[] = {{u"10 kV", 1e4},       {u"5mA", 0.005},    {u"U = 230 V", 230},
                                          {u"-2,5 µA", -2.5e-6}, {u"1.5 m", 0.0015}, {u"2 dam", 20},
                                          {u"2 uA", 2},          {u".5 V", 0.5},     {u"-,5 MOhm", -5e5},
                                          {u"max.5 V", 5},       {u"abc", 3},        {u".", 3}};
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(BTL::ValueWithUnitToDoubleDef(text, 3), value) << ToUtf8(text);
    }
    // Byte B5 is the micro sign in Windows-1252. The literal is split because the "A" would
    // otherwise extend the hexadecimal escape.
    EXPECT_DOUBLE_EQ(BTL::GetUnitPrefixFactor(A(" \xB5"
                                                "A")),
                     1e-6);
    // The result converts from the first unit to the second: mega divided by kilo is 1000.
    EXPECT_DOUBLE_EQ(BTL::GetUnitFactor(u"MOhm", u"kOhm"), 1000);
}

TEST(Measurement, TextsOfValuesAndLimits) {
    EXPECT_EQ(BTL::MeasureFloatToStrA(2.50, 6, 2), "2.5");
    EXPECT_EQ(BTL::MeasureFloatToStrA(230), "230.0");
    EXPECT_EQ(BTL::MeasureFloatToStrA(230, 6, 0), "230");
    EXPECT_EQ(BTL::MeasureFloatToStrA(1.5e-10), "1.5E-10");
    // The fraction is cut off and not rounded, or the last digit would be 2.
    EXPECT_EQ(BTL::MeasureFloatToStrA(-12345678901.8), "-12345678901");

    test::UseLocale(u"de_DE");
    const W volt = u"V";
    // The upper limit comes first, then the lower one, and 0 means that there is no limit on that
    // side. Two equal limits become an equals sign, and two zeros give an empty text even with a
    // unit.
    EXPECT_EQ(BTL::GetLimitTextW(0.5, 0, &volt), u" <= 0,5 V");
    EXPECT_EQ(BTL::GetLimitTextW(0, 0.2), u" >= 0,2");
    EXPECT_EQ(BTL::GetLimitTextW(2, 2), u" = 2,0");
    EXPECT_EQ(BTL::GetLimitTextW(0.1, 0.5), u"0,1 ... 0,5");
    EXPECT_EQ(BTL::GetLimitTextW(0, 0, &volt), u"");
    EXPECT_EQ(BTL::GetDateTimeLimitTextA(0.5, 0), " <= 12:00:00");

    // Limits given as texts are trimmed and follow the same scheme, without a leading blank. If
    // one of them is no number, the whole result is empty.
    const std::tuple<A, A, A> ranges[] = {{" 5", "1 ", "1 ... 5"}, {"5", "", "<= 5"}, {"", "1.0", ">= 1.0"},
                                          {"0", "0", ""},          {"x", "", ""},     {"5", "x", ""}};
    for (const auto& [upper, lower, text] : ranges) {
        EXPECT_EQ(BTL::GetLimitText(upper, lower), text);
    }
}

}  // namespace
