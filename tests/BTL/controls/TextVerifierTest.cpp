/*
 * Checks the rules for typed texts in their two stages. Calling a verifier judges a text while it
 * is being typed and must let unfinished input pass, whereas ExitText completes or limits the text
 * when the field is left. The two helpers of the fixture run tables of texts through these stages
 * in the German locale.
 */
#include "BTL/controls/BTL_TextVerifier.h"
#include "tests/support/Assertions.h"
#include "tests/support/Installation.h"

namespace {

using namespace BTL;
using Texts = std::initializer_list<UnicodeString>;

class TextVerifier : public testing::Test {
protected:
    TextVerifier() { test::UseLocale(u"de_DE"); }

    static void ExpectTyping(const ATextVerifier& verifier, Texts accepted, Texts refused) {
        for (const UnicodeString& text : accepted) {
            EXPECT_TRUE(verifier(text)) << ToUtf8(text);
        }
        for (const UnicodeString& text : refused) {
            EXPECT_FALSE(verifier(text)) << ToUtf8(text);
        }
    }

    // ExitText works in place and returns whether it changed anything, so each case gets a copy,
    // and the return value is compared with the actual difference.
    static void ExpectExit(const ATextVerifier& verifier,
                           std::initializer_list<std::pair<UnicodeString, UnicodeString>> cases) {
        for (const auto& [typed, completed] : cases) {
            UnicodeString text = typed;
            EXPECT_EQ(verifier.ExitText(text), typed != completed) << ToUtf8(typed);
            EXPECT_EQ(text, completed) << ToUtf8(typed);
        }
    }
};

TEST_F(TextVerifier, IntegersMeetTheirBoundsOnlyOnExit) {
    // The upper bound 10.9 is cut to 10. Typing 12 is allowed, but on exit it becomes 10; "-" and
    // "abc" end at the lower bound, and an empty text stays empty.
    const CNumberTextVerifier bounded(1, 10.9);
    ExpectTyping(bounded, {u"-", u"+", u"12", u"-3"}, {u"", u"1,5", u"1 ", u"--"});
    ExpectExit(bounded, {{u"12", u"10"}, {u"0", u"1"}, {u"7", u"7"}, {u"-", u"1"}, {u"", u""}, {u"abc", u"1"}});
    // Two zeros mean no bounds, so 99 remains.
    ExpectExit(CNumberTextVerifier(0, 0), {{u"-", u"0"}, {u"99", u"99"}});
    // A bound beyond the range of int is held at the smallest int instead of overflowing.
    ExpectExit(CNumberTextVerifier(-1e300, 0), {{u"abc", u"-2147483648"}});
}

TEST_F(TextVerifier, DecimalNumbers) {
    const CFloatTextVerifier bounded(0.5, 10);
    ExpectTyping(bounded, {u"1,", u"1.5", u"-", u"99"}, {u"", u"1,5,", u"1a"});
    // A number within the bounds keeps its spelling, as 2,50 shows; only a dangling comma is
    // removed.
    ExpectExit(bounded,
               {{u"5,", u"5"}, {u"+", u"0"}, {u"12,5", u"10"}, {u"0,1", u"0,5"}, {u"2,50", u"2,50"}, {u"x", u"x"}});

    UnicodeString text = u"1,5";
    // The verifier for the point rewrites the comma of the text, and the one without a given
    // separator uses that of the locale.
    CFloatTextVerifier('.').ClearDecimalSeparator(text);
    EXPECT_EQ(text, u"1.5");
    bounded.SetDecimalSeparator(text);
    EXPECT_EQ(text, u"1,5");
}

TEST_F(TextVerifier, UnitsAndCurrency) {
    const CUnitTextVerifier weight(u"kg");
    ExpectTyping(weight, {u"12,5 kg", u"12"}, {u"12 g", u"1 kg kg"});
    // A dangling comma goes on exit, but a missing unit is not added; that takes SetUnit.
    ExpectExit(weight, {{u"12,5 kg", u"12,5 kg"}, {u"12,", u"12"}});
    UnicodeString text = u"3";
    weight.SetUnit(text);
    EXPECT_EQ(text, u"3 kg");

    const test::Installation installation("de");
    ExpectTyping(CCurrencyTextVerifier(), {u"9,99 €"}, {u"", u"9 $"});
}

TEST_F(TextVerifier, Times) {
    // The third part may go up to 999, while hours end at 23 and minutes at 59. The wildcards %
    // and _ suspend the range check, so "99_" passes.
    ExpectTyping(CTimeTextVerifier(), {u"", u"23:59:999", u"12:", u"1%", u"99_"},
                 {u"24:00", u"1:60", u"1:2:1000", u":30", u"1::2", u"1:2:3:4", u"-1"});
    ExpectTyping(CTimeTextVerifier(u" h "), {u"8 h 30"}, {u"8:30"});
    // A second argument out of range is reported by a check and still answered with false.
    EXPECT_EQ(test::FailedChecks([] {
                  EXPECT_FALSE(CTimeTextVerifier().IsValueOk(1, 3));
                  EXPECT_FALSE(CDateTextVerifier().IsValueOk(1, -1));
              }),
              "BTL_TextVerifier:338 BTL_TextVerifier:388");
}

TEST_F(TextVerifier, DatesAreCompletedBeforeTheDayIsClamped) {
    const CDateTextVerifier dates;
    ExpectTyping(dates, {u"", u"31.12.", u"1.1.2024", u"99.99", u"1%._.2024"}, {u"1.2.3.4", u"x.1.", u"1.-1"});
    // Month 13 becomes 12 and day 0 becomes 1. A text with a wildcard is only trimmed of blanks
    // and outer dots.
    ExpectExit(dates, {{u"31.2.2026", u"28.02.2026"},
                       {u"29.2.2028", u"29.02.2028"},
                       {u"0.13.2026", u"01.12.2026"},
                       {u"05.03.2026", u"05.03.2026"},
                       {u" %.3. ", u"%.3"}});

    // The missing parts come from this date before the day is limited: 29.2 gets the leap year
    // 2028 and keeps its 29, while 31 lands in April and becomes 30.
    const TDateTime today = EncodeDate(2028, 4, 15);
    EXPECT_EQ(dates.CompleteDate(u"29.2", today), u"29.02.2028");
    EXPECT_EQ(dates.CompleteDate(u"31", today), u"30.04.2028");
    EXPECT_EQ(dates.CompleteDate(u"", today), u"15.04.2028");
}

}  // namespace
