/*
 * Checks date arithmetic, the reading of typed and patterned texts, and the output for SQL, file
 * names and short codes. Two small helpers convert between fixed ISO texts and date values, so
 * that most cases do not depend on the locale. Tests that read or write locale texts set the
 * German format first, and one of them then changes the global format on purpose.
 */
#include "BTL/core/BTL_DateTimeUtilities.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Assertions.h"

namespace {

// The text may end before the pattern does; the parts left out count as zero, so a bare date means
// midnight.
TDateTime At(const UnicodeString& text) {
    return BTL::StrToDateTime(u"yyyy-mm-dd hh:nn:ss.ccc", text);
}

UnicodeString Iso(TDateTime value) {
    return FormatDateTime(u"yyyy-mm-dd hh:nn", value);
}

TEST(DateUtilities, StepsStayWithinTheMonthAndKeepTheTime) {
    // All steps start on a leap day at 23:30. A year later there is no 29 February, so the 28th is
    // reached; one hour more crosses both midnight and the end of the month.
    const struct {
        int count;
        BTL::EDateIntervalUnit unit;
        UnicodeString reached;
    } cases[] = {
        {1, BTL::kDIU_Year, u"2025-02-28 23:30"},  {-12, BTL::kDIU_Month, u"2023-02-28 23:30"},
        {-2, BTL::kDIU_Week, u"2024-02-15 23:30"}, {1, BTL::kDIU_Day, u"2024-03-01 23:30"},
        {1, BTL::kDIU_Hour, u"2024-03-01 00:30"},  {-31, BTL::kDIU_Minute, u"2024-02-29 22:59"},
        {5, BTL::kDIU_None, u"2024-02-29 23:30"},
    };
    for (const auto& [count, unit, reached] : cases) {
        EXPECT_EQ(Iso(BTL::CalcNextDate(At(u"2024-02-29 23:30"), count, unit)), reached);
    }
    EXPECT_THROW(BTL::IncYear(At(u"2024-02-29"), INT32_MAX), EConvertError);
    // Year 23 is first read as 2023. Two months after 31 December comes February 2024, where the
    // day is cut to 29, and the time of day is dropped.
    EXPECT_EQ(Iso(BTL::AddMonths(At(u"0023-12-31 10:00"), 2)), u"2024-02-29 00:00");
    EXPECT_EQ(Iso(BTL::AddMonths(At(u"6000-01-31"), 3)), u"6000-04-30 00:00");
    // Two-digit years from 50 on belong to the 1900s, those up to 49 to the 2000s.
    EXPECT_EQ(Iso(BTL::To4DigitYear(At(u"0050-03-05 06:00"))), u"1950-03-05 06:00");
    EXPECT_EQ(BTL::To4DigitYear(49), 2049);
}

TEST(DateUtilities, ReadNumbersLocaleTextsAndPatterns) {
    test::UseLocale(u"de_DE");
    // A plain number is taken as the date value itself, with a decimal point even in the German
    // locale. The whole part is the date, the fraction the time.
    EXPECT_EQ(BTL::StrToDateTime(u"45000.5"), 45000.5);
    EXPECT_EQ(BTL::StrToDate(u"45000.5"), 45000);
    EXPECT_EQ(BTL::StrToTime(u"45000.5"), 0.5);
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2, and 6:00 adds a quarter.
    EXPECT_EQ(BTL::StrToDateTime(u"1.1.1900 6:00"), 2.25);
    // An impossible date in a locale text gives 0, whereas the patterned month 13 below throws.
    EXPECT_EQ(BTL::StrToDateTime(u"31.2.2024"), 0);

    EXPECT_EQ(At(u"1900-01-01 06:00:00.000"), 2.25);
    EXPECT_EQ(BTL::StrToDateTime(u"hh:nn", u"06:00"), 0.25);
    EXPECT_EQ(BTL::StrToDate(u"dd.mm.yyyy", u"00.05.2024"), 0);
    EXPECT_THROW(At(u"2024-13-01"), EConvertError);
}

TEST(DateUtilities, CompleteTypedTexts) {
    test::UseLocale(u"de_DE");
    // Wildcards and stray dots are removed first, then each part is brought into range: an empty
    // day becomes 1, month 13 becomes 12, and 99999 is cut to 9999. Year 24 stays year 24 here.
    const std::pair<UnicodeString, UnicodeString> cases[] = {
        {u"%.13.2024", u"01.12.2024"},
        {u" .31.02.2023. ", u"28.02.2023"},
        {u"1_.3.99999 7:05", u"01.03.9999 07:05:00"},
        {u"5.3.24 6:00:00,250", u"05.03.0024 06:00:00,250"},
    };
    for (const auto& [typed, completed] : cases) {
        EXPECT_EQ(BTL::GetValidDateTimeString(typed), completed);
    }
    // The order of the parts follows this format, so 5.3. is now 3 May. A format without a year is
    // reported by a check.
    FormatSettings.ShortDateFormat = u"M.d.yyyy";
    EXPECT_EQ(BTL::GetMonthOf(BTL::GetValidDate(u"5.3.2024")), 5);
    FormatSettings.ShortDateFormat = u"d.M";
    EXPECT_EQ(test::FailedChecks([] { BTL::GetValidDate(u"5.3"); }), "BTL_DateTimeUtilities:443");
}

TEST(DateUtilities, TypedTextsStayInsideTheirSqlLiteral) {
    test::UseLocale(u"de_DE");
    // Here year 24 becomes 2024, and wildcards are kept for use in a pattern. Each quote in the
    // typed text is doubled, so it stays part of the literal.
    const std::pair<UnicodeString, UnicodeString> cases[] = {
        {u"5.3.24", u"'2024-03-05'"},
        {u"%.3.2024 7:5", u"'2024-03-% 07:05'"},
        {u"5.3.24 7:5:_,5", u"'2024-03-05 07:05:_.005'"},
        {u"5.3.24 1' OR '1'='1", u"'2024-03-05 1'' OR ''1''=''1'"},
    };
    for (const auto& [typed, sql] : cases) {
        EXPECT_EQ(BTL::GetSQLDateTimeString(typed, true), sql);
    }
    // Quotes are doubled even when no enclosing quotes are requested.
    EXPECT_EQ(BTL::GetSQLDateString(u"';--.3.24", false), u"2024-03-'';--");
}

TEST(DateUtilities, WriteValuesForSqlAndFileNames) {
    // The time is left out at midnight, and apart from the milliseconds no part is padded with
    // zeros.
    EXPECT_EQ(BTL::GetSQLDateTimeString(At(u"2024-05-07"), true), u"'2024-5-7'");
    EXPECT_EQ(BTL::GetSQLDateTimeString(At(u"2024-05-07 13:04:00.005"), false), u"2024-5-7 13:4:0.005");
    EXPECT_EQ(BTL::GetSQLTimeString(At(u"2024-05-07 13:04"), false), u"13:4:0");
    EXPECT_EQ(BTL::GetValidFileName(At(u"2024-03-05 14:07:09.250")), u"2024-3-5_14-7-9-250");

    test::UseLocale(u"de_DE");
    EXPECT_EQ(BTL::GetShortDate(u"05.03.2024", u""), u"0325");
    // The second text is a number of months to add, and the result is month and year with two
    // digits each: December 99 plus one month gives 0100.
    EXPECT_EQ(BTL::GetShortDate(u"5.12.99", u"1"), u"0100");
    EXPECT_EQ(BTL::GetShortDate(u"5.1.24", u"-1"), u"1223");
    EXPECT_THROW(BTL::GetShortDate(u"05032024", u"1"), ERangeError);
}

TEST(DateUtilities, PeriodsAreWholeAndAdjoin) {
    const auto bounds = [](BTL::ECurrentDate kind) {
        std::pair<TDateTime, TDateTime> period;
        BTL::GetCurrentDate(kind, period.first, period.second);
        return period;
    };
    // Remembered so that a change of day during the calls below skips the test instead of failing
    // it.
    const TDateTime today = Date();
    const auto week = bounds(BTL::kCD_ThisWeek), lastWeek = bounds(BTL::kCD_LastWeek);
    const auto month = bounds(BTL::kCD_ThisMonth), lastMonth = bounds(BTL::kCD_LastMonth);
    const auto lastYear = bounds(BTL::kCD_LastYear);
    if (Date() != today) {
        GTEST_SKIP() << "Midnight has just passed";
    }
    // DayOfWeek counts from Sunday as 1, so weeks start on Monday. Both ends of a period belong to
    // it: two adjoining weeks span 14 days, a difference of 13.
    EXPECT_EQ(DayOfWeek(week.first), 2);
    EXPECT_EQ(week.second - lastWeek.first, 13);
    EXPECT_EQ(month.first, today - BTL::GetDayOf(today) + 1);
    EXPECT_EQ(BTL::GetDayOf(month.second + 1), 1);
    EXPECT_EQ(lastMonth.second + 1, month.first);
    EXPECT_EQ(lastYear.second, EncodeDate(BTL::GetYearOf(today) - 1, 12, 31));
}

}  // namespace
