/*
 * Converts between day counts and calendar dates and times by means of QDate and QTime. Split is
 * the reading path: it rounds to milliseconds, separates day from time, and returns a null date
 * for unsupported years, which DecodeDateTime turns into zeros and IncMonth into an exception. The
 * plain encoders call their Try forms and throw on failure. ComposeDateTime rejoins the halves
 * under the sign rule that Split undoes.
 */
#include "platform/rtl/DateTime.h"

#include <cmath>

#include <QCalendar>
#include <QDateTime>

#include "platform/rtl/Exceptions.h"

namespace {

constexpr int kMillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr int kMaxYear = 9999;
constexpr qint64 kJulianDayOfDayZero = 2415019;
/// Well outside the years 1 to 9999, and well inside what the conversion to an integer can take.
constexpr double kMaxDays = 1e7;

struct Moment {
    QDate date;
    QTime time;
};

/// By the day's number, which is at hand, rather than by its year, which the calendar would have to work out.
bool IsInRange(QDate date) {
    static const qint64 first = QDate(1, 1, 1).toJulianDay();
    static const qint64 last = QDate(kMaxYear, 12, 31).toJulianDay();
    // A null date has the lowest possible day number, so it fails here too.
    return date.toJulianDay() >= first && date.toJulianDay() <= last;
}

/// Its date is null for a value outside the supported years.
Moment Split(TDateTime value) {
    // Written as a negation so that NaN is turned away before llround.
    if (!(std::fabs(value) < kMaxDays)) {
        return {};
    }
    // Rounding comes before the split, so a time within half a millisecond of midnight carries
    // into the next day instead of giving an invalid time.
    const qint64 milliseconds = std::llround(value * kMillisecondsPerDay);
    const QDate date = QDate::fromJulianDay(kJulianDayOfDayZero + milliseconds / kMillisecondsPerDay);
    if (!IsInRange(date)) {
        return {};
    }
    // Division truncates toward zero and the remainder keeps the sign: -1.25 is -108000000 ms,
    // which gives day -1 and remainder -21600000, so 06:00 on 1899-12-29.
    return {date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::abs(milliseconds % kMillisecondsPerDay)))};
}

TDateTime FromQt(QDate date) {
    return static_cast<double>(date.toJulianDay() - kJulianDayOfDayZero);
}

TDateTime FromQt(QTime time) {
    return static_cast<double>(time.msecsSinceStartOfDay()) / kMillisecondsPerDay;
}

[[noreturn]] void ThrowInvalidDate() {
    throw EConvertError(u"Invalid argument to date encode");
}

}  // namespace

TDateTime Now() {
    // The clock is read once, so date and time belong together even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return FromQt(now.date()) + FromQt(now.time());
}

TDateTime Date() {
    return FromQt(QDate::currentDate());
}

int DaysInAMonth(int year, int month) {
    return QCalendar().daysInMonth(month, year);
}

int DayOfWeek(TDateTime value) {
    // Qt counts Monday as 1 and Sunday as 7, so Sunday gives 7 % 7 + 1 = 1 and Monday 2.
    return Split(value).date.dayOfWeek() % Qt::Sunday + 1;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
    // QDate accepts years beyond these limits, so they are tested separately.
    if (year < 1 || year > kMaxYear || !QDate::isValid(year, month, day)) {
        return false;
    }
    value = FromQt(QDate(year, month, day));
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value) {
    if (!QTime::isValid(hour, minute, second, millisecond)) {
        return false;
    }
    value = FromQt(QTime(hour, minute, second, millisecond));
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime value;
    if (!TryEncodeDate(year, month, day, value)) {
        ThrowInvalidDate();
    }
    return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime value;
    if (!TryEncodeTime(hour, minute, second, millisecond, value)) {
        throw EConvertError(u"Invalid argument to time encode");
    }
    return value;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    const double day = std::trunc(date);
    const double fraction = std::fabs(time - std::trunc(time));
    // For day -1 and 06:00 this gives -1.25; a sum would give -0.75, which Split reads as 18:00 on
    // day 0.
    return day < 0 ? day - fraction : day + fraction;
}

TDateTimeParts DecodeDateTime(TDateTime value) {
    const auto [date, time] = Split(value);
    if (date.isNull()) {
        return {};
    }
    // An import decodes several dates for each record that it writes: the calendar is walked once for all three.
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return {year, month, day, time.hour(), time.minute(), time.second(), time.msec()};
}

TDateTime IncMonth(TDateTime value, int months) {
    const auto [date, time] = Split(value);
    // Dividing before abs keeps the lowest int harmless, and the bound stops huge counts before
    // the calendar arithmetic.
    if (std::abs(months / 12) > kMaxYear || !IsInRange(date.addMonths(months))) {
        ThrowInvalidDate();
    }
    return ComposeDateTime(FromQt(date.addMonths(months)), FromQt(time));
}
