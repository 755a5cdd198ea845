#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/rtl/Strings.h"

/// Local time as days since 1899-12-30, with the time of day as the fraction. Before that day the fraction still
/// counts forward from midnight: -1.25 is 1899-12-29 06:00.
class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr TDateTime(double days) : days_(days) {}

    constexpr operator double() const { return days_; }

    constexpr TDateTime& operator+=(double days) { return *this = days_ + days; }
    constexpr TDateTime& operator-=(double days) { return *this = days_ - days; }

    /// A sum or difference stays a TDateTime.
    template <class Days>
    requires std::is_arithmetic_v<Days> || std::is_same_v<Days, TDateTime>
    constexpr TDateTime operator+(Days days) const { return days_ + static_cast<double>(days); }
    template <class Days>
    requires std::is_arithmetic_v<Days> || std::is_same_v<Days, TDateTime>
    constexpr TDateTime operator-(Days days) const { return days_ - static_cast<double>(days); }

private:
    double days_ = 0;
};

TDateTime Now();
/// Today at 00:00.
TDateTime Date();

/// 0 for a month that does not exist.
int DaysInAMonth(int year, int month);
/// Sunday is 1.
int DayOfWeek(TDateTime value);

// Years run from 1 to 9999. The plain forms raise EConvertError; the Try forms leave the value alone when they fail.

bool TryEncodeDate(int year, int month, int day, TDateTime& value);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
/// The day of `date` at the time of day of `time`. Unlike a sum, it is also right before 1899-12-30.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

struct TDateTimeParts {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// Rounded to the millisecond. All parts are 0 for a value outside the years 1 to 9999.
TDateTimeParts DecodeDateTime(TDateTime value);

/// The day is lowered to the length of the month that is reached; the time of day stays.
TDateTime IncMonth(TDateTime value, int months = 1);

/// By a pattern of d, dd, ddd, dddd, m to mmmm, yy, yyyy, h, hh, n, nn, s, ss, z and zzz in either case (an m after an
/// h is the minute), '/' and ':' for the locale's separators, and quoted literals.
UnicodeString FormatDateTime(const UnicodeString& pattern, TDateTime value);
UnicodeString DateToStr(TDateTime value);
UnicodeString TimeToStr(TDateTime value);
/// Midnight gives the date alone.
UnicodeString DateTimeToStr(TDateTime value);

// Texts in the locale's formats. A date without a year is in this year; a two-digit year is within 50 years of it.

bool TryStrToDate(const UnicodeString& text, TDateTime& value);
bool TryStrToTime(const UnicodeString& text, TDateTime& value);
/// A date, a date and a time, or a time alone.
bool TryStrToDateTime(const UnicodeString& text, TDateTime& value);
TDateTime StrToDate(const UnicodeString& text);
TDateTime StrToTime(const UnicodeString& text);
TDateTime StrToDateTime(const UnicodeString& text);
