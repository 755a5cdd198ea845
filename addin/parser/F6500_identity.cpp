/*
 * Reduces a record's printed serial number, test number and date to keys that compare equal where
 * the prints differ only in form. A text key loses leading zeros only when it is all digits, so
 * "A007" stays whole. The numeric test number builds on its text key. The functions share no state
 * and need no order of calls.
 */
#include "addin/parser/F6500_identity.h"

#include <cmath>
#include <limits>

#include "addin/parser/F6500_dates.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {
namespace {

bool IsPlainNumber(const UnicodeString& text) {
    if (text.IsEmpty()) {
        return false;
    }
    for (const char16_t c : text.view()) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

/// Keeps at least one digit, so that "0000" stays "0".
UnicodeString WithoutLeadingZeros(const UnicodeString& digits) {
    // Positions count from 1, and the loop stops before the last digit: "0002" stops at 4 and
    // gives "2".
    int first = 1;
    while (first < digits.Length() && digits[first] == u'0') {
        ++first;
    }
    return digits.SubString(first, digits.Length() - first + 1);
}

}  // namespace

UnicodeString TesterKeyOf(const UnicodeString& serialNo) {
    const UnicodeString trimmed = Trim(serialNo);
    return IsPlainNumber(trimmed) ? WithoutLeadingZeros(trimmed) : trimmed;
}

UnicodeString TestNumberKeyOf(const UnicodeString& recordId) {
    const UnicodeString trimmed = Trim(recordId);
    return IsPlainNumber(trimmed) ? WithoutLeadingZeros(trimmed) : trimmed;
}

std::optional<std::uint64_t> TestNumberOf(const UnicodeString& recordId) {
    const UnicodeString key = TestNumberKeyOf(recordId);
    // Twenty digits may pass what 64 bits hold; no tester counts that far.
    if (!IsPlainNumber(key) || key.Length() > std::numeric_limits<std::uint64_t>::digits10) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (const char16_t c : key.view()) {
        // Cannot overflow: at most 19 digits get here, and 19 nines lie below 2^64.
        number = number * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    return number;
}

std::optional<std::int32_t> TestDayOf(const UnicodeString& testDate) {
    const double date = ParseDateTime(testDate);
    // 0 counts as unread; NaN and infinity must go too, as casting them to an integer is
    // undefined.
    if (date == 0 || !std::isfinite(date)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::floor(date));
}

}  // namespace F6500
