/*
 * Reads day, month name and year from fixed positions of a text, and moves dates by whole months.
 * The two public functions are independent and keep no state, and neither result carries a time of
 * day.
 */
#include "addin/parser/F6500_dates.h"

#include <algorithm>
#include <array>

namespace F6500 {
namespace {

constexpr std::array<std::u16string_view, 12> kMonths = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                                         u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
constexpr int kMonthsPerYear = 12;
constexpr int kPivotYear = 50;
constexpr int kMonthPosition = 4;
constexpr int kYearPosition = 8;

UnicodeString LeadingDigits(const UnicodeString& text) {
    return UnicodeString(text.view().substr(0, text.view().find_first_not_of(u"0123456789")));
}

/// 0 for a year that cannot be read, which is no valid year either.
int ParseYear(const UnicodeString& text) {
    const UnicodeString digits = LeadingDigits(text.SubString(kYearPosition));
    // "05-MAR 14:30" has a space at position 7 and a colon after "14", so 14 is an hour and the
    // current year applies.
    const bool timeFollowsMonth =
        text.SubString(kYearPosition - 1, 1) == u" " && text.SubString(kYearPosition + digits.Length(), 1) == u":";
    if (text.SubString(kYearPosition).Trim().IsEmpty() || timeFollowsMonth) {
        return DecodeDateTime(Date()).year;
    }
    const UnicodeString after = text.SubString(kYearPosition + digits.Length(), 1);
    if (!after.IsEmpty() && after != u" ") {
        return 0;  // "20x5" is no year 2020.
    }
    if (digits.Length() == 2) {
        const int year = digits.ToInt();
        return year + (year >= kPivotYear ? 1900 : 2000);
    }
    return digits.Length() == 4 ? digits.ToInt() : 0;
}

}  // namespace

TDateTime ParseDateTime(const UnicodeString& text) {
    const auto month = std::ranges::find(kMonths, text.SubString(kMonthPosition, 3).view());
    TDateTime date;
    if (month != kMonths.end()) {
        // A day that is no number becomes 0, which no month has, so it fails as year 0 does.
        TryEncodeDate(ParseYear(text), static_cast<int>(month - kMonths.begin()) + 1, text.SubString(1, 2).ToIntDef(0),
                      date);
    }
    return date;
}

TDateTime IncMonths(int months, TDateTime date) {
    const TDateTimeParts parts = DecodeDateTime(date);
    // Summed in 64 bits, since `months` near the int limit would overflow.
    const std::int64_t sum = std::int64_t{parts.month} + months;
    int month = static_cast<int>(sum % kMonthsPerYear);
    int year = parts.year + static_cast<int>(sum / kMonthsPerYear);
    // November plus 1 makes 12: the remainder is 0 and the quotient one year too many, so December
    // is set and the year taken back.
    if (month == 0) {
        month = kMonthsPerYear;
        --year;
    }
    // 30 November 2021 plus 3 months gives 28 February 2022.
    return EncodeDate(year, month, std::min(parts.day, DaysInAMonth(year, month)));
}

}  // namespace F6500
