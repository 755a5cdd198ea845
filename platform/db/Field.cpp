/*
 * Converts between the values that a data set stores and the types that callers ask for. A field
 * holds no value: its getters read the data set's current row by column index, and its setters
 * convert first and then hand the result back to the data set. Dates are stored as text of a fixed
 * layout, so they pass through ToFieldValue on the way in and ParseStoredDate on the way out.
 */
#include "platform/db/Field.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include <QDate>
#include <QTime>

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"

namespace {

constexpr int kStoredDateLength = 10;
/// "YYYY-MM-DD HH:MM:SS": where each part starts, and how many digits it has.
struct StoredPart {
    // Counts from 0, as c_str() and data() do, while UnicodeString's own index counts from 1.
    int start;
    int digits;
};
constexpr StoredPart kYear{0, 4}, kMonth{5, 2}, kDay{8, 2}, kHour{11, 2}, kMinute{14, 2}, kSecond{17, 2};
constexpr char16_t kStoredPattern[] = u"0000-00-00 00:00:00";
// std::size counts the closing null as well, hence the minus one: 19 characters.
constexpr int kStoredLength = std::size(kStoredPattern) - 1;
constexpr int kDecimalBase = 10;

/// Writes the number's last digits into the text, keeping leading zeros.
void PutDigits(char16_t* text, StoredPart part, int number) {
    // Goes from the right: 7 in a part of two digits writes "7", then "0" before it.
    for (int i = part.digits - 1; i >= 0; --i, number /= kDecimalBase) {
        text[part.start + i] = static_cast<char16_t>(u'0' + number % kDecimalBase);
    }
}

/// -1 unless the part is digits alone.
int GetDigits(const UnicodeString& text, StoredPart part) {
    int number = 0;
    for (int i = 0; i < part.digits; ++i) {
        const char16_t digit = text.c_str()[part.start + i];
        if (digit < u'0' || digit > u'9') {
            return -1;
        }
        number = number * kDecimalBase + (digit - u'0');
    }
    return number;
}

// Null and the empty text are both blank. The getters test this first, so that an empty text is
// never parsed as a number or a date.
bool IsBlank(const TFieldValue& value) {
    const auto* text = std::get_if<UnicodeString>(&value);
    return text ? text->IsEmpty() : std::holds_alternative<std::monostate>(value);
}

}  // namespace

// A large import writes and reads a few dates for each record, so both take the stored form without the general
// formatter and parser.
TFieldValue platform::ToFieldValue(TDateTime value) {
    return ToFieldValue(DecodeDateTime(value));
}

TFieldValue platform::ToFieldValue(const TDateTimeParts& parts) {
    std::u16string text = kStoredPattern;
    const std::pair<StoredPart, int> values[] = {{kYear, parts.year}, {kMonth, parts.month},   {kDay, parts.day},
                                                 {kHour, parts.hour}, {kMinute, parts.minute}, {kSecond, parts.second}};
    for (const auto& [part, number] : values) {
        PutDigits(text.data(), part, number);
    }
    return UnicodeString(std::move(text));
}

TDateTime platform::ParseStoredDate(const UnicodeString& text) {
    // The length is tested first, which keeps the reads at fixed positions inside the text. Each
    // separator stands just before the part that it introduces.
    if (text.Length() == kStoredLength && text.c_str()[kMonth.start - 1] == u'-' &&
        text.c_str()[kDay.start - 1] == u'-' && text.c_str()[kHour.start - 1] == u' ' &&
        text.c_str()[kMinute.start - 1] == u':' && text.c_str()[kSecond.start - 1] == u':') {
        const int year = GetDigits(text, kYear), month = GetDigits(text, kMonth), day = GetDigits(text, kDay);
        const int hour = GetDigits(text, kHour), minute = GetDigits(text, kMinute), second = GetDigits(text, kSecond);
        // An impossible date such as "2023-02-30 00:00:00" does not raise here. It falls through
        // to the general parser, which refuses it too and raises the error.
        if (QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second)) {
            return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, 0));
        }
    }
    const QString stored = ToQt(text);
    const QDate date = QDate::fromString(stored.left(kStoredDateLength), Qt::ISODate);
    // Skips the character between date and time without looking at it. A date alone, such as
    // "2024-03-05", leaves no time text and reads as midnight.
    const QString timeText = stored.mid(kStoredDateLength + 1);
    const QTime time = timeText.isEmpty() ? QTime(0, 0) : QTime::fromString(timeText, Qt::ISODate);
    if (!date.isValid() || !time.isValid()) {
        throw EConvertError(u"'" + text + u"' is not a valid date and time");
    }
    // This path keeps milliseconds, which a longer text may carry; the fixed layout above has
    // none.
    return ComposeDateTime(EncodeDate(date.year(), date.month(), date.day()),
                           EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

TField::TField(TDataSet& dataSet, int index, UnicodeString name, TFieldType type)
    : dataSet_(&dataSet), index_(index), name_(std::move(name)), type_(type) {}

const TFieldValue& TField::getValue() const {
    // The lookup is made at each call, so one TField follows the current row, and also the row
    // that a TRowPeek shows for a moment.
    return dataSet_->ValueOf(index_);
}

UnicodeString TField::getAsString() const {
    const TFieldValue& value = getValue();
    if (IsBlank(value)) {
        return {};
    }
    // Must come before the tests of the stored kind: a date is held as text and would otherwise
    // reach the user in its stored form.
    if (type_ == ftDateTime) {
        return DateTimeToStr(getAsDateTime());
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return IntToStr(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return FloatToStr(*real);
    }
    // Only a text can be left here, as null has returned with the blanks, so std::get does not
    // throw.
    return std::get<UnicodeString>(value);
}

std::int64_t TField::getAsLargeInt() const {
    const TFieldValue& value = getValue();
    if (IsBlank(value)) {
        return 0;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // Halves round away from zero: 2.5 gives 3, and -2.5 gives -3.
        return std::llround(*real);
    }
    return StrToInt64(std::get<UnicodeString>(value));
}

std::int32_t TField::getAsInteger() const {
    return static_cast<std::int32_t>(getAsLargeInt());
}

bool TField::getAsBoolean() const {
    return getAsLargeInt() != 0;
}

TDateTime TField::getAsDateTime() const {
    const TFieldValue& value = getValue();
    if (IsBlank(value)) {
        return {};
    }
    if (const auto* text = std::get_if<UnicodeString>(&value)) {
        return platform::ParseStoredDate(*text);
    }
    const auto* real = std::get_if<double>(&value);
    // A stored number is taken as the TDateTime value itself, with the fraction of a real kept.
    return real ? *real : static_cast<double>(getAsLargeInt());
}

void TField::setValue(TFieldValue value) {
    dataSet_->SetValueOf(index_, std::move(value));
}

void TField::setAsString(const UnicodeString& text) {
    // A text field keeps an empty text as it is. The other types store null for it, which is why
    // this case is decided before the test for emptiness.
    if (type_ == ftWideString || type_ == ftUnknown) {
        setValue(text);
    } else if (text.IsEmpty()) {
        setValue({});
    } else if (type_ == ftDateTime) {
        setValue(platform::ToFieldValue(StrToDateTime(text)));
    } else if (type_ == ftFloat) {
        setValue(StrToFloat(text));
    } else {
        // Booleans come here together with the integers, so their text has to be a number.
        setValue(StrToInt64(text));
    }
}

void TField::setAsBoolean(bool value) {
    setValue(std::int64_t{value});
}
