/*
 * Tests the value type that can hold numbers, texts, dates, arrays or nothing, along with the
 * exact decimal types. The cases centre on conversions that must either be exact or raise, on
 * which type wins when two are mixed, and on copies that do not share their elements. The limits
 * are chosen so that a detour through a double would show.
 */
#include <limits>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "tests/support/Testing.h"

namespace {

// A double cannot tell this value from its neighbours, so it reveals lossy conversions and
// comparisons.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

TEST(Variant, ConvertsToIntegersExactlyOrNotAtAll) {
    // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
    EXPECT_EQ(Variant(2.5).toInt(), 2);
    EXPECT_EQ(Variant(3.5).toInt(), 4);
    EXPECT_EQ(Variant().toInt(), 0);
    EXPECT_EQ(Variant(u"9223372036854775807").toInt64(), kLargest);
    // kLargest and 3e9 are valid numbers that do not fit into 32 bits. Null raises, whereas the
    // empty Variant above counts as 0.
    for (const Variant& value : {Null(), Variant(u"12abc"), Variant(kLargest), Variant(3e9), VarArrayOf({1}),
                                 Variant(std::numeric_limits<double>::quiet_NaN())}) {
        EXPECT_THROW(value.toInt(), EVariantError) << value.getType();
    }
    EXPECT_THROW(VarAsType(256, varByte), EVariantError);
}

TEST(Variant, TextsFollowTheLocaleAndReadBack) {
    test::UseLocale(u"de_DE");
    const std::pair<Variant, UnicodeString> cases[] = {
        {1.5, u"1,5"},
        {0.1F, u"0,1"},
        {true, u"True"},
        {Currency(-0.05), u"-0,05"},
        {EncodeDate(2024, 5, 7) + 0.5, u"07.05.2024 12:00:00"},
        {"\x80", u"€"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.toString(), text);
        // The text is turned back into the type of the original value, so neither step may lose
        // anything.
        EXPECT_TRUE(VarAsType(text, value.getType()) == value) << ToUtf8(text);
    }
    EXPECT_THROW(Null().toString(), EVariantError);
    EXPECT_EQ(VarToStr(Null()), u"");
}

TEST(Variant, ComparesAndAddsAcrossTypes) {
    EXPECT_TRUE(Unassigned() < Null() && Null() < Variant(-5));
    // Two texts compare as texts, where "1" comes before "9". Against a number, the text counts as
    // a number.
    EXPECT_TRUE(Variant(u"10") < Variant(u"9"));
    EXPECT_TRUE(Variant(u"10") > Variant(9));
    EXPECT_TRUE(Variant(0.1) == Variant(Currency(0.1)));
    EXPECT_TRUE(Variant(kLargest) != Variant(kLargest - 1));

    // The sum does not fit into 32 bits and widens instead of wrapping round.
    EXPECT_EQ((Variant(INT32_MAX) + 1).toInt64(), 2147483648);
    EXPECT_EQ((Variant(u"1") + u"2").toString(), u"12");
    EXPECT_EQ((Variant(TDateTime(3)) + 1).getType(), varDate);
    EXPECT_TRUE(VarIsNull(Variant(1) + Null()));
}

TEST(Variant, ArraysCheckTheirBoundsAndCopiesAreIndependent) {
    // The pairs are inclusive bounds: the first index runs from 1 to 2, the second from -1 to 0.
    // Elements start at zero.
    Variant grid = VarArrayCreate({{1, 2}, {-1, 0}}, varInteger);
    grid.PutElement(u"7", {2, -1});
    // The copy is taken between the two writes and must keep the 7.
    const Variant copy = grid;
    grid.PutElement(8, {2, -1});

    EXPECT_EQ(copy.GetElement({2, -1}).getType(), varInteger);
    EXPECT_EQ(copy.GetElement({2, -1}).toInt(), 7);
    EXPECT_EQ(grid.GetElement({1, 0}).toInt(), 0);
    EXPECT_THROW(grid.GetElement({3, 0}), EVariantError);
    EXPECT_THROW(grid.GetElement(1), EVariantError);
    EXPECT_THROW(VarArrayCreate({{0, INT32_MAX}}, varByte), EVariantError);

    Variant nested = VarArrayOf({1});
    // The element receives the array as it was before the call; were it to refer to the array
    // itself, the nesting would never end.
    nested.PutElement(nested, 0);
    EXPECT_EQ(nested.GetElement(0).GetElement(0).toInt(), 1);
}

TEST(Currency, KeepsEveryDigitInText) {
    // In ten-thousandths the last text is 9007199254740993, or 2^53 + 1, the first whole number
    // that a double cannot hold.
    for (const UnicodeString text : {u"0", u"-0.0001", u"12.5", u"900719925474.0993"}) {
        EXPECT_EQ(CurrToStr(StrToCurr(text)), text);
    }
    EXPECT_THROW(StrToCurr(u"1e15"), EConvertError);

    // Without its point this number is 2^96 - 1, the largest the 96-bit decimal holds. The last
    // text refused below is 2^96.
    const UnicodeString widest = u"-7922816251426433759354395033.5";
    EXPECT_EQ(DecimalToStr(StrToDecimal(widest)), widest);
    for (const UnicodeString text : {u"", u"1.2.3", u"79228162514264337593543950336"}) {
        EXPECT_THROW(StrToDecimal(text), EConvertError);
    }
}

}  // namespace
