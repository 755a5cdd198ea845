#include "BTL/core/BTL_DateTimeUtilities.h"

#include <algorithm>
#include <cmath>

#include "BTL/core/UTL_Assert.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/BTL_STR_Replace.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_DateTimeUtilities";
enum CheckLine { kShortDateLine = 252, kYearLine = 297, kMonthLine = 298, kDateOrderLine = 443 };

constexpr int kLastYear = 9999;
constexpr int kYearsPerCentury = 100;
/// The first two-digit year that is taken for one of the last century.
constexpr int kPivotYear = 50;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr double kHoursPerDay = 24;
constexpr double kMinutesPerDay = kHoursPerDay * 60;
constexpr int kMonday = 2;
constexpr int kMillisecondDigits = 3;

int LimitDay(int day, int year, int month) {
    const bool exists = UTL::Verify(year >= 1 && year <= kLastYear, kUnit, kYearLine) &&
                        UTL::Verify(month >= 1 && month <= kMonthsPerYear, kUnit, kMonthLine);
    return exists ? std::min(day, DaysInAMonth(year, month)) : day;
}

/// "dmy" for "dd.MM.yyyy".
UnicodeString DateOrder() {
    UnicodeString order;
    for (const char16_t letter : LowerCase(FormatSettings.ShortDateFormat)) {
        if (letter >= u'a' && letter <= u'z' && !order.view().ends_with(letter)) {
            order += letter;
        }
    }
    UTL::Verify(order.Length() == 3, kUnit, kDateOrderLine);
    return order;
}

UnicodeString TakeUntil(UnicodeString& text, char16_t separator) {
    return ConsumeLeftSubString(text, UnicodeString(separator), true);
}

struct PatternFields {
    TDateTimeParts parts;
    bool hasDate = false;
    bool hasTime = false;

    TDateTime Date() const { return EncodeDate(parts.year, parts.month, parts.day); }
    TDateTime Time() const { return EncodeTime(parts.hour, parts.minute, parts.second, parts.millisecond); }
};

PatternFields ReadPattern(const UnicodeString& pattern, const UnicodeString& text) {
    struct Letter {
        char16_t letter;
        int TDateTimeParts::*field;
        bool PatternFields::*flag;
    };
    static constexpr Letter kLetters[] = {
        {u'y', &TDateTimeParts::year, &PatternFields::hasDate},
        {u'm', &TDateTimeParts::month, &PatternFields::hasDate},
        {u'd', &TDateTimeParts::day, &PatternFields::hasDate},
        {u'h', &TDateTimeParts::hour, &PatternFields::hasTime},
        {u'n', &TDateTimeParts::minute, &PatternFields::hasTime},
        {u's', &TDateTimeParts::second, &PatternFields::hasTime},
        {u'c', &TDateTimeParts::millisecond, &PatternFields::hasTime},
    };

    PatternFields fields;
    for (int i = 1; i <= std::min(pattern.Length(), text.Length()); ++i) {
        if (const Letter* found = std::ranges::find(kLetters, pattern[i], &Letter::letter);
            found != std::end(kLetters)) {
            int& field = fields.parts.*found->field;
            field = static_cast<std::int16_t>(field * 10 + text[i] - u'0');
            fields.*found->flag = true;
        }
    }
    return fields;
}

bool HasDate(const TDateTimeParts& parts) {
    return parts.year != 0;
}

bool HasTime(const TDateTimeParts& parts) {
    return parts.hour != 0 || parts.minute != 0 || parts.second != 0 || parts.millisecond != 0;
}

UnicodeString DashedDate(const TDateTimeParts& parts) {
    return FormatString(u"%d-%d-%d", parts.year, parts.month, parts.day);
}

UnicodeString SqlTime(const TDateTimeParts& parts, bool withMilliseconds) {
    const UnicodeString time = FormatString(u"%d:%d:%d", parts.hour, parts.minute, parts.second);
    return withMilliseconds ? time + FormatString(u".%03d", parts.millisecond) : time;
}

/// The date and the time, each only when the value has one.
UnicodeString JoinDateAndTime(const TDateTimeParts& parts, char16_t separator, const UnicodeString& time) {
    const UnicodeString date = HasDate(parts) ? DashedDate(parts) : UnicodeString();
    if (!HasTime(parts)) {
        return date;
    }
    return date.IsEmpty() ? time : date + separator + time;
}

/// A typed part behind its separator. One with a wildcard is not padded.
UnicodeString SqlPart(char16_t separator, const UnicodeString& part, int width = 2) {
    if (part.IsEmpty()) {
        return {};
    }
    const int zeros = part.LastDelimiter(u"%_") > 0 ? 0 : std::max(width - part.Length(), 0);
    return separator + UnicodeString::StringOfChar(u'0', zeros) + part;
}

UnicodeString TypedSqlDate(const UnicodeString& year, const UnicodeString& month, const UnicodeString& day) {
    return To4DigitYear(year) + SqlPart(u'-', month) + SqlPart(u'-', day);
}

/// Apostrophes are doubled in the bare form too, which its caller puts between apostrophes.
UnicodeString SqlLiteral(const UnicodeString& text, bool quoted) {
    const UnicodeString content = SQLValueDelim(DeleteChars(text, u'\0'));
    return quoted ? u'\'' + content + u'\'' : content;
}

}  // namespace

TDateTime IncYear(TDateTime value, int n) {
    // Any count that is cut here leaves the calendar anyway, and its months would overflow.
    return ::IncMonth(value, kMonthsPerYear * std::clamp(n, -kLastYear, kLastYear));
}

TDateTime IncMonth(TDateTime value, int n) {
    return ::IncMonth(value, n);
}

TDateTime IncWeek(TDateTime value, int n) {
    return value + static_cast<double>(n) * kDaysPerWeek;
}

TDateTime IncDay(TDateTime value, int n) {
    return value + n;
}

TDateTime IncHour(TDateTime value, int n) {
    return value + n / kHoursPerDay;
}

TDateTime IncMinute(TDateTime value, int n) {
    return value + n / kMinutesPerDay;
}

TDateTime CalcNextDate(TDateTime value, int n, EDateIntervalUnit unit) {
    switch (unit) {
        case kDIU_Year: return IncYear(value, n);
        case kDIU_Month: return ::IncMonth(value, n);
        case kDIU_Week: return IncWeek(value, n);
        case kDIU_Day: return IncDay(value, n);
        case kDIU_Hour: return IncHour(value, n);
        case kDIU_Minute: return IncMinute(value, n);
        default: return value;
    }
}

std::uint16_t AddMonths(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t months) {
    const int elapsed = year * kMonthsPerYear + std::min<int>(month, kMonthsPerYear) + months - 1;
    const int newYear = elapsed / kMonthsPerYear;
    const int newMonth = elapsed % kMonthsPerYear + 1;
    day = static_cast<std::uint16_t>(LimitDay(day, newYear, newMonth));
    month = static_cast<std::uint16_t>(newMonth);
    year = YearCorrection(static_cast<std::uint16_t>(newYear));
    return year;
}

TDateTime AddMonths(TDateTime value, std::uint16_t months) {
    const TDateTimeParts parts = ::DecodeDateTime(value);
    auto year = static_cast<std::uint16_t>(parts.year);
    auto month = static_cast<std::uint16_t>(parts.month);
    auto day = static_cast<std::uint16_t>(parts.day);
    AddMonths(year, month, day, months);
    return EncodeDate(year, month, day);
}

int GetDayOf(TDateTime value) {
    return ::DecodeDateTime(value).day;
}

int GetMonthOf(TDateTime value) {
    return ::DecodeDateTime(value).month;
}

int GetYearOf(TDateTime value) {
    return ::DecodeDateTime(value).year;
}

void GetCurrentDate(ECurrentDate kind, TDateTime& from, TDateTime& to) {
    const TDateTime today = Date();
    const TDateTime monday = today - DayOfWeek(today) + kMonday;
    const TDateTime firstOfMonth = EncodeDate(GetYearOf(today), GetMonthOf(today), 1);
    const TDateTime firstOfYear = EncodeDate(GetYearOf(today), 1, 1);
    const auto period = [&](TDateTime start, EDateIntervalUnit unit, int offset) {
        from = CalcNextDate(start, offset, unit);
        to = CalcNextDate(from, 1, unit) - 1;
    };
    switch (kind) {
        case kCD_Today: return period(today, kDIU_Day, 0);
        case kCD_ThisWeek: return period(monday, kDIU_Week, 0);
        case kCD_ThisMonth: return period(firstOfMonth, kDIU_Month, 0);
        case kCD_ThisYear: return period(firstOfYear, kDIU_Year, 0);
        case kCD_Yesterday: return period(today, kDIU_Day, -1);
        case kCD_LastWeek: return period(monday, kDIU_Week, -1);
        case kCD_LastMonth: return period(firstOfMonth, kDIU_Month, -1);
        case kCD_LastYear: return period(firstOfYear, kDIU_Year, -1);
        default: from = today;
    }
}

int To4DigitYear(int year) {
    return year >= kYearsPerCentury ? year : year + (year >= kPivotYear ? 1900 : 2000);
}

UnicodeString To4DigitYear(const UnicodeString& year) {
    return IntToStr(To4DigitYear(StrToIntDef(year, 0)));
}

TDateTime To4DigitYear(TDateTime value) {
    const TDateTimeParts parts = ::DecodeDateTime(value);
    if (!HasDate(parts) || parts.year >= kYearsPerCentury) {
        return value;
    }
    return EncodeDate(To4DigitYear(parts.year), parts.month, parts.day) +
           EncodeTime(parts.hour, parts.minute, parts.second, parts.millisecond);
}

void Set4DigitYear(TDateTime& value) {
    value = To4DigitYear(value);
}

std::uint16_t YearCorrection(std::uint16_t year) {
    return year < kPivotYear ? static_cast<std::uint16_t>(To4DigitYear(int{year})) : year;
}

bool TryReadDateTime(const UnicodeString& text, TDateTime& result) {
    if (double days = 0; ToDouble(text, days)) {
        result = days;
        return true;
    }
    return TryStrToDateTime(text, result);
}

TDateTime StrToDateTime(const UnicodeString& text) {
    TDateTime result;
    TryReadDateTime(text, result);
    return result;
}

TDateTime StrToDate(const UnicodeString& text) {
    double days = 0;
    return ToDouble(text, days) ? TDateTime(std::trunc(days)) : BTL::StrToDateTime(text);
}

TDateTime StrToTime(const UnicodeString& text) {
    if (const double days = ToDoubleDef(text, 0); days != 0) {
        return days - std::trunc(days);
    }
    TDateTime result;
    TryStrToTime(text, result);
    return result;
}

TDateTime StrToDateTime(const UnicodeString& pattern, const UnicodeString& text) {
    const PatternFields fields = ReadPattern(pattern, text);
    return ComposeDateTime(fields.hasDate ? fields.Date() : TDateTime(), fields.hasTime ? fields.Time() : TDateTime());
}

TDateTime StrToDate(const UnicodeString& pattern, const UnicodeString& text) {
    const PatternFields fields = ReadPattern(pattern, text);
    const bool complete = fields.parts.year != 0 && fields.parts.month != 0 && fields.parts.day != 0;
    return complete ? fields.Date() : TDateTime();
}

TDateTime StrToTime(const UnicodeString& pattern, const UnicodeString& text) {
    return ReadPattern(pattern, text).Time();
}

UnicodeString TrimDate(const UnicodeString& text) {
    const UnicodeString trimmed = text.Trim();
    const UnicodeString::View date = trimmed.view();
    const std::size_t first = date.find_first_not_of(FormatSettings.DateSeparator);
    const std::size_t last = date.find_last_not_of(FormatSettings.DateSeparator);
    return first == date.npos ? UnicodeString() : UnicodeString(date.substr(first, last - first + 1));
}

void DecodeDate(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day) {
    UnicodeString rest = TrimDate(text);
    year = month = day = UnicodeString();
    for (const char16_t letter : DateOrder()) {
        const UnicodeString part = TakeUntil(rest, FormatSettings.DateSeparator);
        switch (letter) {
            case u'y': year = part; break;
            case u'm': month = part; break;
            case u'd': day = part; break;
        }
    }
}

void DecodeDateTime(const UnicodeString& text, UnicodeString& year, UnicodeString& month, UnicodeString& day,
                    UnicodeString& hour, UnicodeString& minute, UnicodeString& second, UnicodeString& msec) {
    UnicodeString rest = text.Trim();
    DecodeDate(TakeUntil(rest, u' '), year, month, day);
    rest = rest.Trim();
    hour = TakeUntil(rest, FormatSettings.TimeSeparator);
    minute = TakeUntil(rest, FormatSettings.TimeSeparator);
    second = TakeUntil(rest, FormatSettings.DecimalSeparator);
    msec = TakeUntil(rest, u' ');
}

TDateTime GetValidDate(const UnicodeString& text) {
    const auto read = [](const UnicodeString& part, int highest) {
        return std::clamp(StrToIntDef(DeleteChars(DeleteChars(part, u'_'), u'%'), 1), 1, highest);
    };
    UnicodeString yearText, monthText, dayText;
    DecodeDate(text, yearText, monthText, dayText);
    const int year = read(yearText, kLastYear);
    const int month = read(monthText, kMonthsPerYear);
    return EncodeDate(year, month, read(dayText, DaysInAMonth(year, month)));
}

TDateTime GetValidDateTime(const UnicodeString& text) {
    UnicodeString rest = text.Trim();
    const TDateTime date = GetValidDate(TakeUntil(rest, u' '));
    return rest.IsEmpty() ? date : ComposeDateTime(date, ::StrToTime(rest.Trim()));
}

UnicodeString GetValidDateString(const UnicodeString& text) {
    return DateToStr(GetValidDate(text));
}

UnicodeString GetValidDateTimeString(const UnicodeString& text) {
    return GetDateTimeStringWithMSec(GetValidDateTime(text));
}

UnicodeString GetSQLDateString(const UnicodeString& text, bool quoted) {
    UnicodeString year, month, day;
    DecodeDate(text, year, month, day);
    return SqlLiteral(TypedSqlDate(year, month, day), quoted);
}

UnicodeString GetSQLDateTimeString(const UnicodeString& text, bool quoted) {
    UnicodeString year, month, day, hour, minute, second, msec;
    DecodeDateTime(text, year, month, day, hour, minute, second, msec);
    UnicodeString sql = TypedSqlDate(year, month, day);
    if (!hour.IsEmpty()) {
        sql += SqlPart(u' ', hour) + SqlPart(u':', minute) + SqlPart(u':', second) +
               SqlPart(u'.', msec, kMillisecondDigits);
    }
    return SqlLiteral(sql, quoted);
}

UnicodeString GetSQLDateString(TDateTime value, bool quoted) {
    return SqlLiteral(DashedDate(::DecodeDateTime(value)), quoted);
}

UnicodeString GetSQLTimeString(TDateTime value, bool quoted) {
    const TDateTimeParts parts = ::DecodeDateTime(value);
    return SqlLiteral(SqlTime(parts, parts.millisecond != 0), quoted);
}

UnicodeString GetSQLDateTimeString(TDateTime value, bool quoted) {
    const TDateTimeParts parts = ::DecodeDateTime(value);
    return SqlLiteral(JoinDateAndTime(parts, u' ', SqlTime(parts, true)), quoted);
}

UnicodeString GetLocalTime() {
    return DateTimeToStr(Now());
}

UnicodeString GetCurrentDate() {
    return DateToStr(Date());
}

UnicodeString GetDateTimeStringWithMSec(TDateTime value) {
    if (::DecodeDateTime(value).millisecond == 0) {
        return DateTimeToStr(value);
    }
    UnicodeString format = FormatSettings.ShortDateFormat + u' ' + FormatSettings.LongTimeFormat;
    if (format.Pos(u'z') == 0) {
        format += FormatSettings.DecimalSeparator + UnicodeString(u"zzz");
    }
    return FormatDateTime(format, value);
}

UnicodeString GetValidFileName(TDateTime value) {
    const TDateTimeParts parts = ::DecodeDateTime(value);
    UnicodeString time = FormatString(u"%d-%d-%d", parts.hour, parts.minute, parts.second);
    if (parts.millisecond != 0) {
        time += u'-' + IntToStr(parts.millisecond);
    }
    return JoinDateAndTime(parts, u'_', time);
}

UnicodeString GetShortDate(const UnicodeString& date, const UnicodeString& months) {
    UTL::Verify(date.Length() >= 6 && date.Length() <= 10, kUnit, kShortDateLine);

    UnicodeString year = date;
    TakeUntil(year, FormatSettings.DateSeparator);
    const UnicodeString month = TakeUntil(year, FormatSettings.DateSeparator);
    if (year.Length() != 2 && year.Length() < 4) {
        throw ERangeError(u"'" + date + u"' is not a valid date");
    }
    const int shortYear = StrToInt(year.Length() == 2 ? year : year.SubString(3, 2));

    constexpr int kCycle = kYearsPerCentury * kMonthsPerYear;
    const std::int64_t elapsed =
        std::int64_t{shortYear} * kMonthsPerYear + StrToInt(month) - 1 + StrToIntDef(months, kMonthsPerYear);
    const auto inCycle = static_cast<int>((elapsed % kCycle + kCycle) % kCycle);
    return FormatString(u"%02d%02d", inCycle % kMonthsPerYear + 1, inCycle / kMonthsPerYear);
}

}  // namespace BTL
