#pragma once

#include <cstdint>
#include <variant>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

class TDataSet;

/// What a failure of the database means to the user, where a caller has words of its own for it.
enum class EDatabaseFault : std::int8_t { Other, DiskFull, Damaged, Locked, InputOutput };

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    EDatabaseError(const UnicodeString& message, EDatabaseFault fault) : Exception(message), fault_(fault) {}

    EDatabaseFault getFault() const { return fault_; }

private:
    EDatabaseFault fault_ = EDatabaseFault::Other;
};

/// A failure that the database has already told in the user's words: which file, that nothing was stored, and what to
/// do. Whoever catches it passes it on as it is, without a heading of its own.
class EDatabaseToldError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

/// A value as the database stores it: null, a number or a text. A boolean is 0 or 1, and a date is the text
/// "YYYY-MM-DD HH:MM:SS".
using TFieldValue = std::variant<std::monostate, std::int64_t, double, UnicodeString>;

enum TFieldType { ftUnknown, ftWideString, ftLargeint, ftFloat, ftBoolean, ftDateTime };

/// One column of an open data set, seen at the current row. The data set owns it until it closes.
/// Null reads as "", 0 or false; a text that is not what is asked for raises EConvertError.
class TField {
public:
    TField(TDataSet& dataSet, int index, UnicodeString name, TFieldType type);

    TDataSet* getDataSet() const { return dataSet_; }
    const UnicodeString& getFieldName() const { return name_; }
    TFieldType getDataType() const { return type_; }

    const TFieldValue& getValue() const;
    /// Dates and fractions come in the user's locale.
    UnicodeString getAsString() const;
    std::int64_t getAsLargeInt() const;
    std::int32_t getAsInteger() const;
    bool getAsBoolean() const;
    TDateTime getAsDateTime() const;

    /// The setters raise EDatabaseError unless the data set is being edited.
    void setValue(TFieldValue value);
    void setAsString(const UnicodeString& text);
    void setAsBoolean(bool value);

private:
    TDataSet* dataSet_;
    int index_;
    UnicodeString name_;
    TFieldType type_;
};

namespace platform {

/// The stored form of a date.
TFieldValue ToFieldValue(TDateTime value);
/// The same, for a caller that has already taken the date apart.
TFieldValue ToFieldValue(const TDateTimeParts& parts);
/// The way back. Raises EConvertError for a text that is no such date.
TDateTime ParseStoredDate(const UnicodeString& text);

}  // namespace platform
