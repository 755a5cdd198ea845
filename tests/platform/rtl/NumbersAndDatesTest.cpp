/*
 * Checks the conversions between text and numbers or dates, mostly from tables of inputs and
 * expected results. Numbers are tested for reading, shortest and fixed forms, and patterns; dates
 * for encoding, decoding, month arithmetic and locale texts. Tests whose results depend on
 * separators or on the order of day and month choose their locale first. Dates are doubles that
 * count days from 1899-12-30, with the time of day as the fraction.
 */
#include <time.h>

#include <cmath>
#include <cstdint>
#include <tuple>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Testing.h"

TEST(Numbers, AnIntegerIsTheWholeTextAndFits) {
    // The default handed to StrToIntDef; a case that expects it is a text that must be refused.
    constexpr int kNone = 42;
    // Hexadecimal digits may fill all 32 bits, so 0xFFFFFFFF is -1, but the decimal 2147483648 is
    // one too large. Blanks may lead but not follow.
    const std::pair<const char16_t*, int> cases[] = {
        {u"  -7", -7},          {u"+$1f", 31},  {u"0xFFFFFFFF", -1}, {u"-2147483648", INT32_MIN},
        {u"2147483648", kNone}, {u"7 ", kNone}, {u"1e3", kNone},     {u"+-1", kNone},
        {u"", kNone},           {u"$", kNone},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StrToIntDef(text, kNone), value) << ToUtf8(text);
    }
    EXPECT_EQ(StrToInt64(u"-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(StrToInt(u"x"), EConvertError);
}

TEST(Numbers, FloatsAreReadWithTheLocalesSeparatorOnly) {
    test::UseLocale(u"de_DE");
    // Digits may be missing on one side of the comma: "-,5" is -0.5, and "5,E+1" is 5 times 10. A
    // lone comma is refused below.
    EXPECT_EQ(StrToFloat(u" -,5 "), -0.5);
    EXPECT_EQ(StrToFloat(u"+5,E+1"), 50);
    for (const char16_t* text : {u"1.5", u"", u",", u"+-1", u"1e999", u"nan", u"1,5 V"}) {
        EXPECT_THROW(StrToFloat(text), EConvertError) << ToUtf8(text);
    }
}

TEST(Numbers, FloatsAreWrittenInTheirShortestForm) {
    // Fifteen significant digits are kept, which turns 0.30000000000000004 into 0.3. The exponent
    // form begins at 1E15 upwards and below 0.0001 downwards.
    const std::pair<double, const char16_t*> cases[] = {
        {0, u"0"},
        {0.1 + 0.2, u"0.3"},
        {-1200, u"-1200"},
        {0.0001, u"0.0001"},
        {0.00001, u"1E-5"},
        {1.5e20, u"1.5E20"},
        {1e15, u"1E15"},
        {999999999999999, u"999999999999999"},
        {-INFINITY, u"-INF"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToStr(value), text);
    }
    // The double nearest to 2.675 lies slightly below it, so rounding its exact value would give
    // 2.67. The expected 2.68 requires rounding the decimal digits instead.
    EXPECT_EQ(FloatToStrF(2.675, ffFixed, 15, 2), u"2.68");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(FloatToStrF(-0.004, ffFixed, 15, 2), u"0.00");
    EXPECT_EQ(FloatToStrF(0.005, ffFixed, 15, 2), u"0.01");
    // Rounding carries through all the digits and adds a seventh before the point, so the grouping
    // has to come after it.
    EXPECT_EQ(FloatToStrF(999999.96, ffNumber, 15, 1), u"1,000,000.0");
    EXPECT_EQ(FloatToStrF(1250, ffExponent, 2, 2), u"1.3E+03");
}

TEST(Numbers, PatternsPlaceDigitsAndLiterals) {
    test::UseLocale(u"de_DE");
    EXPECT_EQ(FormatFloat(u"Item000", 7), u"Item007");
    EXPECT_EQ(FormatFloat(u"#,##0.0#", -1234567.891), u"-1.234.567,89");
    EXPECT_EQ(FormatFloat(u"#.##", 0.5), u",5");
    // 9.999 rounds up to 10.00, which must become 1.00 with the exponent raised from 3 to 4.
    EXPECT_EQ(FormatFloat(u"0.00E+00", 9999), u"1,00E+04");
    // The sections serve positive, negative and zero values. The negative one brings its own
    // parentheses and gets no minus sign; a quoted semicolon is text and does not end a section.
    EXPECT_EQ(FormatFloat(u"0;(0);'0;'", -3), u"(3)");
    EXPECT_EQ(FormatFloat(u"0;(0);'0;'", 0), u"0;");
    // A double cannot hold this value, so the digits must come from the integer itself.
    EXPECT_EQ(FormatFloat(u"00", INT64_MAX), u"9223372036854775807");
}

TEST(Dates, CountFromTheEndOf1899) {
    EXPECT_EQ(EncodeDate(2023, 3, 15), 45000);
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 3)), 1);
    // The whole part gives the day and the fraction counts forwards even below zero: -1 is
    // December 29, and .25 adds six hours.
    EXPECT_EQ(DateTimeToStr(-1.25), u"1899-12-29 06:00:00");
    // The fraction is less than a hundredth of a millisecond short of midnight and rounds into the
    // next day. At midnight the time is left out.
    EXPECT_EQ(DateTimeToStr(45000.9999999999), u"2023-03-16");
    EXPECT_EQ(DecodeDateTime(NAN).year, 0);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
}

TEST(Dates, DecodeToTheCalendarsDayOnEveryDayOfTheYears1To9999) {
    // The C library counts the same calendar in seconds from 1970, which is day 25569.
    constexpr std::int64_t kDayOf1970 = 25569, kSecondsPerDay = 86400;
    const double first = -693593, last = 2958465;  // 0001-01-01, 9999-12-31
    for (std::int64_t day = first; day <= last; ++day) {
        // Days before 1970 give negative seconds: day 25568 becomes -86400.
        const time_t seconds = (day - kDayOf1970) * kSecondsPerDay;
        tm expected{};
        gmtime_r(&seconds, &expected);
        const TDateTimeParts parts = DecodeDateTime(static_cast<double>(day));
        // FAIL leaves the test at the first wrong day; an expectation on each of the 3,652,059
        // days could flood the output.
        if (parts.year != expected.tm_year + 1900 || parts.month != expected.tm_mon + 1 ||
            parts.day != expected.tm_mday) {
            FAIL() << "day " << day << " gives " << parts.year << "-" << parts.month << "-" << parts.day;
        }
    }
    EXPECT_EQ(DecodeDateTime(first).year, 1);
    EXPECT_EQ(DecodeDateTime(last).year, 9999);
    // One day beyond either end, and values that are no date at all, decode to zeros instead of
    // raising.
    for (const double outside : {first - 1, last + 1, 1e7, -1e7, double(INFINITY), double(NAN)}) {
        const TDateTimeParts parts = DecodeDateTime(outside);
        EXPECT_EQ(parts.year + parts.month + parts.day + parts.hour, 0) << outside;
    }
}

TEST(Dates, DecodeTheTimeRoundedToTheMillisecondOnEitherSideOfDayZero) {
    struct Case {
        double value;
        TDateTimeParts parts;
    };
    // -0.5 has the whole part 0 and so means noon of day zero, just as 0.5 does. About 1.5
    // milliseconds past noon round to 2, and rounding near midnight carries into the date.
    const Case cases[] = {
        {0, {1899, 12, 30, 0, 0, 0, 0}},
        {-1.25, {1899, 12, 29, 6, 0, 0, 0}},
        {-0.5, {1899, 12, 30, 12, 0, 0, 0}},
        {45000.5 + 1.5 / 86400000, {2023, 3, 15, 12, 0, 0, 2}},
        {45000.9999999999, {2023, 3, 16, 0, 0, 0, 0}},
        {45000 + (23 * 3600 + 59 * 60 + 58.25) / 86400, {2023, 3, 15, 23, 59, 58, 250}},
        {EncodeDate(2024, 2, 29) + 0.75, {2024, 2, 29, 18, 0, 0, 0}},
    };
    for (const auto& [value, expected] : cases) {
        const TDateTimeParts parts = DecodeDateTime(value);
        const auto all = [](const TDateTimeParts& p) {
            return std::tuple(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond);
        };
        EXPECT_EQ(all(parts), all(expected)) << value;
    }
}

TEST(Dates, AddingMonthsLowersTheDayAndKeepsTheTime) {
    // February 2024 has no 31st, so the day drops to the 29th while noon stays.
    EXPECT_EQ(DateTimeToStr(IncMonth(EncodeDate(2024, 3, 31) + 0.5, -1)), u"2024-02-29 12:00:00");
    EXPECT_THROW(IncMonth(45000, INT32_MAX), EConvertError);
}

TEST(Dates, ReadBackAsTheyWereWrittenInEveryLocale) {
    // Day 5 and month 3 are both valid as either, so a mixed-up order shows as a wrong date and
    // not as an error.
    const TDateTime value = EncodeDate(1949, 3, 5) + EncodeTime(14, 7, 9, 0);
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"de_DE", u"05.03.1949 14:07:09"},
        {u"en_US", u"03/05/1949 14:07:09"},
        {u"en_GB", u"05/03/1949 14:07:09"},
        {u"hu_HU", u"1949.03.05 14:07:09"},
    };
    for (const auto& [locale, text] : cases) {
        test::UseLocale(locale);
        EXPECT_EQ(DateTimeToStr(value), text);
        EXPECT_EQ(StrToDateTime(text), value);
    }
}

TEST(Dates, TextsThatAreNoDateAreRefused) {
    test::UseLocale(u"de_DE");
    // The year 24 is read as 2024 and ",25" as a quarter of a second. In the pattern mm is the
    // month after yyyy but the minutes after hh.
    EXPECT_EQ(FormatDateTime(u"yyyy-mm-dd 'at' hh:mm:ss.zzz", StrToDateTime(u"1.2.24 7:05:00,25")),
              u"2024-02-01 at 07:05:00.250");
    // Refused are a lone number, a day the month lacks, hour 24, text after the date and a year of
    // five digits.
    for (const char16_t* text : {u"", u"12", u"31.02.2024", u"1.2.2024 24:00", u"1.2.2024x", u"1.2.20245"}) {
        EXPECT_THROW(StrToDateTime(text), EConvertError) << ToUtf8(text);
    }
}
