#pragma once

#include <cstdint>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"

// The functions that read or write a text follow the locale's formats unless they say otherwise.

namespace BTL {

enum EDateIntervalUnit : int { kDIU_None, kDIU_Year, kDIU_Month, kDIU_Week, kDIU_Day, kDIU_Hour, kDIU_Minute };

enum ECurrentDate : int {
    kCD_None,
    kCD_Today,
    kCD_ThisWeek,
    kCD_ThisMonth,
    kCD_ThisYear,
    kCD_Yesterday,
    kCD_LastWeek,
    kCD_LastMonth,
    kCD_LastYear,
};

// Arithmetic. A step of months or years lowers the day to the length of the month it reaches.

TDateTime IncYear(TDateTime value, int n);
TDateTime IncMonth(TDateTime value, int n);
TDateTime IncWeek(TDateTime value, int n);
TDateTime IncDay(TDateTime value, int n);
TDateTime IncHour(TDateTime value, int n);
TDateTime IncMinute(TDateTime value, int n);
/// An unknown unit leaves the value as it is.
TDateTime CalcNextDate(TDateTime value, int n, EDateIntervalUnit unit);
/// Applies YearCorrection to the new year, and returns it.
std::uint16_t AddMonths(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t months);
/// Drops the time of day.
TDateTime AddMonths(TDateTime value, std::uint16_t months);

int GetDayOf(TDateTime value);
int GetMonthOf(TDateTime value);
int GetYearOf(TDateTime value);

/// The first and the last day of a period around today. Weeks start on Monday, and a Sunday counts to the week that
/// follows it. An unknown kind sets only `from`, to today.
void GetCurrentDate(ECurrentDate kind, TDateTime& from, TDateTime& to);

// Two-digit years

/// 0 to 49 become 2000 to 2049, and 50 to 99 become 1950 to 1999.
int To4DigitYear(int year);
/// A text that is no number gives "2000".
UnicodeString To4DigitYear(const UnicodeString& year);
TDateTime To4DigitYear(TDateTime value);
void Set4DigitYear(TDateTime& value);
/// 0 to 49 become 2000 to 2049; every other year stays.
std::uint16_t YearCorrection(std::uint16_t year);

// Reading a number of days, or else a text in the locale's formats. A text that is neither gives 0.

TDateTime StrToDateTime(const UnicodeString& text);
TDateTime StrToDate(const UnicodeString& text);
TDateTime StrToTime(const UnicodeString& text);
/// As StrToDateTime, but tells a text that does not read from one that means 0.
bool TryReadDateTime(const UnicodeString& text, TDateTime& result);

// Reading digit by digit under a pattern such as "yyyy-mm-dd hh:nn:ss.ccc", as far as the text reaches. An impossible
// value throws EConvertError.

TDateTime StrToDateTime(const UnicodeString& pattern, const UnicodeString& text);
/// 0 when the year, the month or the day is 0.
TDateTime StrToDate(const UnicodeString& pattern, const UnicodeString& text);
TDateTime StrToTime(const UnicodeString& pattern, const UnicodeString& text);

// Typed texts, which may be incomplete and hold the wildcards '%' and '_'

/// Without blanks, and then date separators, at both ends.
UnicodeString TrimDate(const UnicodeString& text);
void DecodeDate(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day);
void DecodeDateTime(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day,
                    UnicodeString& hour, UnicodeString& minute, UnicodeString& second, UnicodeString& msec);
/// The nearest real date; a missing part counts as 1, and a two-digit year is not completed.
TDateTime GetValidDate(const UnicodeString& text);
/// Throws EConvertError for a time of day that does not read.
TDateTime GetValidDateTime(const UnicodeString& text);
UnicodeString GetValidDateString(const UnicodeString& text);
UnicodeString GetValidDateTimeString(const UnicodeString& text);

// SQL literals, in apostrophes when `quoted`. Nothing that was typed can end the literal.

/// "2024-03-%" for "%.3.24".
UnicodeString GetSQLDateString(const UnicodeString& text, bool quoted);
UnicodeString GetSQLDateTimeString(const UnicodeString& text, bool quoted);
/// "2024-5-7".
UnicodeString GetSQLDateString(TDateTime value, bool quoted);
/// "13:4:0", or "13:4:0.005".
UnicodeString GetSQLTimeString(TDateTime value, bool quoted);
/// "2024-5-7 13:4:0.000"; the date alone at midnight.
UnicodeString GetSQLDateTimeString(TDateTime value, bool quoted);

// Other texts

UnicodeString GetLocalTime();
UnicodeString GetCurrentDate();
/// With milliseconds when there are any.
UnicodeString GetDateTimeStringWithMSec(TDateTime value);
/// "2024-3-5_14-7-9-250".
UnicodeString GetValidFileName(TDateTime value);
/// "MMYY" of the month that lies `months` (12 unless it is a number) after a day-month-year text. Throws ERangeError
/// for a text of another shape.
UnicodeString GetShortDate(const UnicodeString& date, const UnicodeString& months);

}  // namespace BTL
