#include "platform/db/Field.h"

#include <cmath>

#include <QDate>
#include <QTime>

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"

namespace {

constexpr int kStoredDateLength = 10;

bool IsBlank(const TFieldValue& value) {
    const auto* text = std::get_if<UnicodeString>(&value);
    return text ? text->IsEmpty() : std::holds_alternative<std::monostate>(value);
}

}  // namespace

TFieldValue platform::ToFieldValue(TDateTime value) {
    const TDateTimeParts parts = DecodeDateTime(value);
    return FormatString(u"%04d-%02d-%02d %02d:%02d:%02d", parts.year, parts.month, parts.day, parts.hour, parts.minute,
                        parts.second);
}

TDateTime platform::ParseStoredDate(const UnicodeString& text) {
    const QString stored = ToQt(text);
    const QDate date = QDate::fromString(stored.left(kStoredDateLength), Qt::ISODate);
    const QString timeText = stored.mid(kStoredDateLength + 1);
    const QTime time = timeText.isEmpty() ? QTime(0, 0) : QTime::fromString(timeText, Qt::ISODate);
    if (!date.isValid() || !time.isValid()) {
        throw EConvertError(u"'" + text + u"' is not a valid date and time");
    }
    return ComposeDateTime(EncodeDate(date.year(), date.month(), date.day()),
                           EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

TField::TField(TDataSet& dataSet, int index, UnicodeString name, TFieldType type)
    : dataSet_(&dataSet), index_(index), name_(std::move(name)), type_(type) {}

const TFieldValue& TField::getValue() const {
    return dataSet_->ValueOf(index_);
}

UnicodeString TField::getAsString() const {
    const TFieldValue& value = getValue();
    if (IsBlank(value)) {
        return {};
    }
    if (type_ == ftDateTime) {
        return DateTimeToStr(getAsDateTime());
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return IntToStr(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return FloatToStr(*real);
    }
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
    return real ? *real : static_cast<double>(getAsLargeInt());
}

void TField::setValue(TFieldValue value) {
    dataSet_->SetValueOf(index_, std::move(value));
}

void TField::setAsString(const UnicodeString& text) {
    if (type_ == ftWideString || type_ == ftUnknown) {
        setValue(text);
    } else if (text.IsEmpty()) {
        setValue({});
    } else if (type_ == ftDateTime) {
        setValue(platform::ToFieldValue(StrToDateTime(text)));
    } else if (type_ == ftFloat) {
        setValue(StrToFloat(text));
    } else {
        setValue(StrToInt64(text));
    }
}

void TField::setAsBoolean(bool value) {
    setValue(std::int64_t{value});
}
