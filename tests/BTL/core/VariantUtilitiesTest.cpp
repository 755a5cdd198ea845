/*
 * Checks the free functions that convert, print, parse, compare and sum platform Variants by their
 * type code. Typed text is the code, a colon and the value, which makes it a compact way to check
 * both type and content, as the parsing test does. Several tables rely on the decimal separator in
 * force.
 */
#include "BTL/core/BTL_VARI_Utilities.h"
#include "tests/support/Assertions.h"

namespace {

// Stands for -5000000000.25: the digits 500000000025 with two decimals and a sign, too large for a
// 32-bit integer.
constexpr TDecimal kWideDecimal{.Scale = 2, .Negative = true, .Lo64 = 500000000025};

TEST(VariantUtilities, ConvertByTypeCode) {
    constexpr int kFails = -99;
    // The conversions differ in the types they accept: 3U passes as an integer and nowhere else, a
    // date gives no integer, and true gives no text. Integers are read from the leading digits, so
    // "1900-01-01" yields 1900 where the real conversion fails.
    const struct {
        Variant value;
        std::int64_t integer;
        double real;
        double amount;
        double date;
        UnicodeString text;
    } cases[] = {
        {Null(), 0, kFails, kFails, kFails, u"?"},
        {2.5F, 2, 2.5, 2.5, 2.5, u"2.5"},
        {Currency(1.25), 1, 1.25, 1.25, 1.25, u"1.25"},
        {TDateTime(2.5), kFails, 2.5, kFails, 2.5, u"1900-01-01"},
        {true, 1, 1, 1, 1, u"?"},
        {kWideDecimal, -5000000000, -5000000000.25, -5000000000.25, -5000000000.25, u"-5000000000.25"},
        {std::uint16_t{3}, kFails, kFails, kFails, kFails, u"?"},
        {3U, 3, kFails, kFails, kFails, u"?"},
        {u"45000,5", 45000, 45000.5, 45000.5, 45000.5, u"45000,5"},
        {"1900-01-01", 1900, kFails, kFails, 2, u"1900-01-01"},
        {u"abc", kFails, kFails, kFails, kFails, u"abc"},
    };
    for (const auto& [value, integer, real, amount, date, text] : cases) {
        SCOPED_TRACE(value.getType());
        EXPECT_EQ(BTL::ToInt64Def(value, kFails), integer);
        EXPECT_EQ(BTL::VarToDoubleDef(value, kFails), real);
        EXPECT_EQ(BTL::VarToCurrencyDef(value, Currency(kFails)).toDouble(), amount);
        EXPECT_EQ(BTL::VarToDateTimeDef(value, kFails), date);
        EXPECT_EQ(BTL::VarToStrDef(value, u"?"), text);
    }
    EXPECT_EQ(BTL::ToInt(BTL::ToVariant(4294967297)), 1);
    // The low 32 bits of 2^32 are zero, so the test for true has to look at the whole 64-bit
    // value.
    EXPECT_TRUE(BTL::ToBoolDef(BTL::ToVariant(4294967296), false));
    EXPECT_THROW(BTL::ToInt(Variant(u"x")), EConvertError);
}

TEST(VariantUtilities, WriteSqlAndTypedTextThatReadsBack) {
    test::UseLocale(u"de_DE");
    // Under the German locale SQL still gets a decimal point, while the typed text of a double
    // follows the locale and has a comma. SQL doubles the quote; typed text replaces the line
    // feed. The colon inside the last text shows that reading splits at the first colon alone.
    const struct {
        Variant value;
        UnicodeString sql;
        UnicodeString typed;
    } cases[] = {
        {Unassigned(), u"NULL", u"0:"},
        {42, u"42", u"3:42"},
        {1.5, u"1.5", u"5:1,5"},
        {Currency(1.5), u"1.5", u"6:1.5"},
        {TDateTime(2.5), u"'1900-1-1'", u"7:2.5"},
        {kWideDecimal, u"-5000000000.25", u"14:-5000000000.25"},
        {UINT64_MAX, u"18446744073709551615", u"21:18446744073709551615"},
        {u"it's:\n", u"'it''s:\n'", u"258:it's:\x01+"},
    };
    for (const auto& [value, sql, typed] : cases) {
        EXPECT_EQ(BTL::VarToSqlValue(value), sql);
        EXPECT_EQ(BTL::VarToVStr(value), typed);
        EXPECT_TRUE(BTL::VStrToVar(typed) == value) << ToUtf8(typed);
    }
    // Text without a colon, or with something other than a number before it, reads as Null instead
    // of raising an error.
    EXPECT_TRUE(VarIsNull(BTL::VStrToVar(u"abc")) && VarIsNull(BTL::VStrToVar(u"x:1")));
    // A Boolean has no SQL form here: the check fails and the result is empty.
    EXPECT_EQ(test::FailedChecks([] { EXPECT_EQ(BTL::VarToSqlValue(true), u""); }), "BTL_VARI_Utilities:712");
}

TEST(VariantUtilities, ReadATextAsItsBestType) {
    // 2147483648 is one above the 32-bit maximum and so moves to the 64-bit code 20. Trailing
    // letters keep "12abc" a string, and the words are case-sensitive: "true" becomes 1, "True"
    // stays text.
    const std::pair<UnicodeString, UnicodeString> cases[] = {
        {u" 12", u"3:12"},        {u"2147483648", u"20:2147483648"},
        {u"0x1F", u"3:31"},       {u"$1F", u"3:31"},
        {u"x1", u"258:x1"},       {u"2,5", u"5:2.5"},
        {u"12abc", u"258:12abc"}, {u"", u"1:"},
        {u"null", u"1:"},         {u"true", u"3:1"},
        {u"True", u"258:True"},
    };
    for (const auto& [text, typed] : cases) {
        EXPECT_EQ(BTL::VarToVStr(BTL::StringToBestPropertyValue(text)), typed);
    }
    EXPECT_TRUE(VarIsStr(BTL::StringToBestVariant(u"true")));
}

TEST(VariantUtilities, OrderValuesAndHandleArrays) {
    EXPECT_EQ(BTL::Compare(Null(), Null()), 0);
    EXPECT_EQ(BTL::Compare(Null(), Variant(5)), -1);
    EXPECT_EQ(BTL::Compare(Variant(5), Variant(2.5)), 1);

    EXPECT_TRUE(BTL::AreEqual(VarArrayCreate({{0, 1}}, varInteger), VarArrayOf({0, 0})));
    // The contents match, but bounds of 1 to 2 differ from 0 to 1. In the line above, a different
    // element type did not matter.
    EXPECT_FALSE(BTL::AreEqual(VarArrayCreate({{1, 2}}, varInteger), VarArrayOf({0, 0})));
    EXPECT_FALSE(BTL::AreEqual(VarArrayOf({1, 2}), VarArrayOf({1, 3})));
    EXPECT_EQ(BTL::ForEeachVar_Sum(VarArrayOf({1, 2.5})).toDouble(), 3.5);

    EXPECT_THAT(BTL::VarToBytes(BTL::BytesToVar({0, 255})), testing::ElementsAre(0, 255));
    EXPECT_TRUE(VarIsNull(BTL::BytesToVar({})));
    // Two dimensions are not accepted as bytes, and the answer is an empty vector.
    EXPECT_TRUE(BTL::VarToBytes(VarArrayCreate({{0, 1}, {0, 1}}, varByte)).empty());
}

}  // namespace
