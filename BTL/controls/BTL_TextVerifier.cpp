#include "BTL/controls/BTL_TextVerifier.h"

#include <algorithm>
#include <array>
#include <optional>

#include "BTL/core/BTL_DateTimeUtilities.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/UTL_STR_Utilities.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

constexpr int kTimeIndexLine = 338;
constexpr int kDateIndexLine = 388;

struct Range {
    int min;
    int max;
};

constexpr int kPartCount = 3;
using Ranges = std::array<Range, kPartCount>;
constexpr Ranges kTimeRanges = {{{0, 23}, {0, 59}, {0, 999}}};  // The third part may be longer than seconds are.
constexpr Ranges kDateRanges = {{{1, 31}, {1, 12}, {0, 9999}}};

bool IsInRange(const Ranges& ranges, int value, int index, int checkLine) {
    return UTL::Verify(index >= 0 && index < kPartCount, "BTL_TextVerifier", checkLine) && value >= ranges[index].min &&
           value <= ranges[index].max;
}

std::optional<std::int32_t> ReadInteger(const UnicodeString& text) {
    std::int32_t value = 0;
    return UTL::GetLong(text.c_str(), value) ? std::optional(value) : std::nullopt;
}

UnicodeString IntegerText(double value) {
    return IntToStr(static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX)));
}

bool IsWildcard(char16_t character) {
    return character == u'%' || character == u'_';
}

bool HasWildcard(const UnicodeString& text) {
    return std::ranges::any_of(text, IsWildcard);
}

bool IsDatePart(const UnicodeString& part) {
    std::u16string digits(part.view());
    std::erase_if(digits, IsWildcard);
    return digits.empty() || StrToIntDef(UnicodeString(digits), -1) != -1;
}

int CompleteDatePart(const UnicodeString& part, int ofToday, int max) {
    return std::clamp(part.IsEmpty() ? ofToday : StrToIntDef(part, 1), 1, max);
}

/// True when the text was another one.
bool Replace(UnicodeString& text, const UnicodeString& newText) {
    return std::exchange(text, newText) != newText;
}

}  // namespace

bool CNumberTextVerifier::operator()(const UnicodeString& text) const {
    return ReadInteger(text) || PlusMinusCheck(text);
}

bool CNumberTextVerifier::ExitText(UnicodeString& text) const {
    const bool wasSign = PlusMinusCheck(text) && Replace(text, u"0");
    const auto value = ReadInteger(text);
    if (!value) {
        return !text.IsEmpty() && Replace(text, IntegerText(min_));
    }
    const double* bound = BrokenBound(*value);
    return (bound && Replace(text, IntegerText(*bound))) || wasSign;
}

const double* CNumberTextVerifier::BrokenBound(double value) const {
    if (min_ == max_) {
        return nullptr;
    }
    return value < min_ ? &min_ : value > max_ ? &max_ : nullptr;
}

CFloatTextVerifier::CFloatTextVerifier(double min, double max)
    : CNumberTextVerifier(min, max), decimalSeparator_(FormatSettings.DecimalSeparator) {}

CFloatTextVerifier::CFloatTextVerifier(char decimalSeparator)
    : CNumberTextVerifier(0, 0), decimalSeparator_(static_cast<unsigned char>(decimalSeparator)) {}

bool CFloatTextVerifier::operator()(const UnicodeString& text) const {
    return IsDouble(text) || PlusMinusCheck(text);
}

bool CFloatTextVerifier::ExitText(UnicodeString& text) const {
    const bool shortened = text.view().ends_with(FormatSettings.DecimalSeparator);
    if (shortened) {
        text.SetLength(text.Length() - 1);
    }
    double value = 0;
    if (!ToDouble(text, value)) {
        return (PlusMinusCheck(text) && Replace(text, u"0")) || shortened;  // This 0 is not held against the bounds.
    }
    const double* bound = BrokenBound(value);
    return (bound && Replace(text, FloatToStr(*bound))) || shortened;
}

void CFloatTextVerifier::ClearDecimalSeparator(UnicodeString& text) const {
    text = BTL::SetDecimalSeparator(text, decimalSeparator_);
}

void CFloatTextVerifier::SetDecimalSeparator(UnicodeString& text) const {
    if (const int point = text.Pos(u'.')) {
        text[point] = decimalSeparator_;
    }
}

bool CUnitTextVerifier::operator()(const UnicodeString& text) const {
    UnicodeString number = text;
    ClearUnit(number);
    return CFloatTextVerifier::operator()(number);
}

void CUnitTextVerifier::ClearUnit(UnicodeString& text) const {
    text.Delete(text.Pos(unit_), unit_.Length());
}

void CUnitTextVerifier::SetUnit(UnicodeString& text) const {
    if (!unit_.IsEmpty()) {
        text += u' ' + unit_;
    }
}

CCurrencyTextVerifier::CCurrencyTextVerifier()
    : CUnitTextVerifier(Ci18nRep::GetString(kSectionBTL, u"kIDS_Currency")) {}

CTimeTextVerifier::CTimeTextVerifier() : CTimeTextVerifier(UnicodeString(FormatSettings.TimeSeparator)) {}

bool CTimeTextVerifier::operator()(const UnicodeString& text) const {
    if (HasWildcard(text)) {
        return true;
    }
    const auto isPartOk = [this](const UnicodeString& part, int index) {
        const auto value = ReadInteger(part);
        return value && IsValueOk(*value, index);
    };
    UnicodeString rest = text;
    int index = 0;
    for (; index < kPartCount - 1 && rest.Pos(separator_) > 1; ++index) {
        const int length = rest.Pos(separator_) - 1;
        if (!isPartOk(rest.SubString(1, length), index)) {
            return false;
        }
        rest.Delete(1, length + separator_.Length());
    }
    return rest.IsEmpty() || isPartOk(rest, index);
}

bool CTimeTextVerifier::IsValueOk(int value, int index) const {
    return IsInRange(kTimeRanges, value, index, kTimeIndexLine);
}

CDateTextVerifier::CDateTextVerifier() : CTimeTextVerifier(UnicodeString(FormatSettings.DateSeparator)) {}

bool CDateTextVerifier::operator()(const UnicodeString& text) const {
    UnicodeString year, month, day;
    DecodeDate(text, year, month, day);
    return std::ranges::count(text, separator_[1]) < kPartCount && IsDatePart(year) && IsDatePart(month) &&
           IsDatePart(day);
}

bool CDateTextVerifier::ExitText(UnicodeString& text) const {
    return Replace(text, HasWildcard(text) ? TrimDate(text) : CompleteDate(text, Date()));
}

// Year and month come first, because they decide how many days there are.
UnicodeString CDateTextVerifier::CompleteDate(const UnicodeString& text, TDateTime today) {
    UnicodeString yearText, monthText, dayText;
    DecodeDate(text, yearText, monthText, dayText);
    const int year = CompleteDatePart(yearText, GetYearOf(today), kDateRanges[2].max);
    const int month = CompleteDatePart(monthText, GetMonthOf(today), kDateRanges[1].max);
    const int day = CompleteDatePart(dayText, GetDayOf(today), DaysInAMonth(year, month));
    return DateTimeToStr(EncodeDate(year, month, day));
}

bool CDateTextVerifier::IsValueOk(int value, int index) const {
    return IsInRange(kDateRanges, value, index, kDateIndexLine);
}

}  // namespace BTL
