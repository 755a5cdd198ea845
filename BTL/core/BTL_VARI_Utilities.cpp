#include "BTL/core/BTL_VARI_Utilities.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "BTL/core/BTL_DateTimeUtilities.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/text/BTL_STR_Binary.h"
#include "BTL/text/BTL_STR_Measurement.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "BTL/text/BTL_STR_Replace.h"
#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

template <TVarType... kCodes>
bool IsOneOf(const Variant& value) {
    return ((value.getTypeCode() == kCodes) || ...);
}

/// The types that every numeric conversion takes.
bool IsNumber(const Variant& value) {
    return IsOneOf<varSmallint, varInteger, varSingle, varDouble, varCurrency, varBoolean, varDecimal, varByte,
                   varInt64, varUInt64>(value);
}

template <class Result>
bool Give(Result& result, const std::type_identity_t<Result>& value) {
    result = value;
    return true;
}

template <class Result>
Result ValueOr(bool (*convert)(const Variant&, Result&), const Variant& value, Result def) {
    convert(value, def);
    return def;
}

template <class Integer>
bool ToInteger(const Variant& value, Integer& result) {
    if (IsOneOf<varEmpty, varNull>(value)) {
        return Give(result, 0);
    }
    if (IsStringType(value)) {
        return ToInt(value.toString(), result);
    }
    if (!IsNumber(value) && !IsOneOf<varLongWord>(value)) {
        return false;
    }
    const bool wide = std::same_as<Integer, std::int64_t> || IsOneOf<varInt64, varUInt64>(value);
    return Give(result, static_cast<Integer>(wide ? value.toInt64() : value.toInt()));
}

/// The text of a number in the locale's format; nothing for booleans, bytes and the other small types.
std::optional<UnicodeString> NumberText(const Variant& value) {
    if (IsOneOf<varSmallint, varInteger, varCurrency, varDecimal, varInt64, varUInt64>(value)) {
        return value.toString();
    }
    if (IsOneOf<varSingle, varDouble>(value)) {
        return FloatToStr(value.toDouble());
    }
    return std::nullopt;
}

UnicodeString TypedValueText(const Variant& value) {
    switch (value.getTypeCode()) {
        case varEmpty:
        case varNull: return {};
        case varBoolean:
        case varByte: return IntToStr(value.toInt());
        case varCurrency:
        case varDecimal: return SetSqlDecimalSeparator(value.toString());
        case varDate: return SetSqlDecimalSeparator(FloatToStr(value.toDouble()));
        default: {
            // Stored texts hold singles and doubles with the locale's separator.
            const auto number = NumberText(value);
            return number ? *number : BinaryDataToStringW(value.toAnsiString());
        }
    }
}

Variant ReadDecimal(const UnicodeString& text) {
    if (std::int64_t integer = 0; TryStrToInt64(text, integer)) {
        return integer;
    }
    return StrToDecimal(text);
}

std::optional<Variant> ReadBestNumber(const UnicodeString& text) {
    const UnicodeString digits = text.TrimLeft();
    // The platform would take a name such as "x1" for a hexadecimal number.
    const bool isName = digits.StartsWith(u"x") || digits.StartsWith(u"X");
    if (std::int64_t integer = 0; !isName && TryStrToInt64(digits, integer)) {
        return std::in_range<int>(integer) ? Variant(static_cast<int>(integer)) : Variant(integer);
    }
    if (double real = 0; ToDouble(text, real)) {
        return real;
    }
    return std::nullopt;
}

}  // namespace

int Compare(const Variant& a, const Variant& b) {
    if (VarIsNull(a) || VarIsNull(b)) {
        return VarIsNull(b) - VarIsNull(a);
    }
    const std::partial_ordering order = a <=> b;
    return std::is_eq(order) ? 0 : std::is_gt(order) ? 1 : -1;
}

bool AreEqual(const Variant& a, const Variant& b) {
    if (&a == &b) {
        return true;
    }
    if (!VarIsArray(a) || !VarIsArray(b)) {
        return a == b;
    }
    return a.ArrayLowBound() == b.ArrayLowBound() && VarArrayElements(a) == VarArrayElements(b);
}

bool IsNullOrEmpty(const Variant& value) {
    return value.getType() == varEmpty || value.getType() == varNull;
}

bool IsIntType(const Variant& value) {
    return IsStringType(value) ? IsIntType(value.toString())
                               : IsOneOf<varSmallint, varInteger, varDecimal, varInt64>(value);
}

bool IsFloatType(const Variant& value) {
    return IsStringType(value) ? IsDouble(value.toString())
                               : IsIntType(value) || IsOneOf<varSingle, varDouble, varCurrency>(value);
}

bool IsStringType(const Variant& value) {
    return IsOneOf<varOleStr, varString, varUString>(value);
}

bool ToBool(const Variant& value, bool& result) {
    // All 64 bits count, so that a multiple of 2^32 is not taken for false.
    std::int64_t integer = 0;
    return ToInt64(value, integer) && Give(result, integer != 0);
}

bool ToInt(const Variant& value, int& result) {
    return ToInteger(value, result);
}

bool ToInt64(const Variant& value, std::int64_t& result) {
    return ToInteger(value, result);
}

bool ToBoolDef(const Variant& value, bool def) {
    return ValueOr(ToBool, value, def);
}

int ToIntDef(const Variant& value, int def) {
    return ValueOr(ToInteger<int>, value, def);
}

std::int64_t ToInt64Def(const Variant& value, std::int64_t def) {
    return ValueOr(ToInteger<std::int64_t>, value, def);
}

int ToInt(const Variant& value) {
    if (int result = 0; ToInt(value, result)) {
        return result;
    }
    throw EConvertError(u"Variant-To-Int-Convert-Error, invalid type.");
}

std::int64_t ToInt64(const Variant& value) {
    if (std::int64_t result = 0; ToInt64(value, result)) {
        return result;
    }
    throw EConvertError(u"Variant-To-Int64-Convert-Error, invalid type.");
}

int ToPropertyIntDef(const Variant& value, int def) {
    return ToIntDef(IsStringType(value) ? StringToBestPropertyValue(value.toString()) : value, def);
}

bool VarToDouble(const Variant& value, double& result) {
    if (IsStringType(value)) {
        return ToDouble(value.toString(), result);
    }
    return (IsNumber(value) || IsOneOf<varDate>(value)) && Give(result, value.toDouble());
}

bool VarWithUnitToDouble(const Variant& value, double& result) {
    return IsStringType(value) ? ValueWithUnitToDouble(value.toString(), result) : VarToDouble(value, result);
}

bool VarToCurrency(const Variant& value, Currency& result) {
    if (IsStringType(value)) {
        double amount = 0;
        return VarToDouble(value, amount) && Give(result, Currency(amount));
    }
    return IsNumber(value) && Give(result, value.toCurrency());
}

bool VarToDateTime(const Variant& value, TDateTime& result) {
    if (double days = 0; VarToDouble(value, days)) {
        return Give(result, days);
    }
    const TDateTime date = IsStringType(value) ? BTL::StrToDateTime(value.toString()) : TDateTime();
    return date != 0 && Give(result, date);
}

bool VarToStr(const Variant& value, UnicodeString& result) {
    if (IsStringType(value)) {
        return Give(result, value.toString());
    }
    if (IsOneOf<varDate>(value)) {
        return Give(result, DateToStr(value.toDateTime()));
    }
    const auto number = NumberText(value);
    return number && Give(result, *number);
}

double VarToDoubleDef(const Variant& value, double def) {
    return ValueOr(VarToDouble, value, def);
}

double ToDoubleDef(const Variant& value, double def) {
    return VarToDoubleDef(value, def);
}

Currency VarToCurrencyDef(const Variant& value, Currency def) {
    return ValueOr(VarToCurrency, value, def);
}

TDateTime VarToDateTimeDef(const Variant& value, TDateTime def) {
    return ValueOr(VarToDateTime, value, def);
}

UnicodeString VarToStrDef(const Variant& value, const UnicodeString& def) {
    return ValueOr(VarToStr, value, def);
}

UnicodeString ToStrDef(const Variant& value, const UnicodeString& def) {
    return VarToStrDef(value, def);
}

bool VarToSqlValue(const Variant& value, UnicodeString& sql) {
    if (IsOneOf<varEmpty, varNull>(value)) {
        sql = u"NULL";
    } else if (IsStringType(value)) {
        sql = u'\'' + SQLValueDelim(value.toString()) + u'\'';
    } else if (IsOneOf<varDate>(value)) {
        sql = GetSQLDateString(value.toDateTime(), true);
    } else {
        sql = SetSqlDecimalSeparator(NumberText(value).value_or(u""));
    }
    return !sql.IsEmpty();
}

UnicodeString VarToSqlValue(const Variant& value) {
    constexpr int kNoSqlValueLine = 712;
    UnicodeString sql;
    UTL::Verify(VarToSqlValue(value, sql), "BTL_VARI_Utilities", kNoSqlValueLine);
    return sql;
}

UnicodeString VarToVStr(const Variant& value) {
    return IntToStr(value.getTypeCode()) + u':' + TypedValueText(value);
}

Variant VStrToVar(const UnicodeString& text) {
    const int colon = text.Pos(u':');
    const int code = colon > 0 ? StrToIntDef(text.SubString(1, colon - 1), varNull) : varNull;
    const UnicodeString value = text.SubString(colon + 1);
    if (code == varSingle || code == varDouble) {
        return StrToFloat(value);
    }

    const CSetDecimalSeparator point('.');
    switch (code) {
        case varEmpty: return Unassigned();
        case varNull: return Null();
        case varSmallint:
        case varInteger:
        case varBoolean:
        case varByte: return StrToInt(value);
        case varCurrency: return StrToCurr(value);
        case varDate: return TDateTime(StrToFloat(value));
        case varDecimal:
        case varUInt64: return ReadDecimal(value);
        case varInt64: return ::StrToInt64(value);
        default: return StringToBinaryData(value);
    }
}

std::vector<std::uint8_t> VarToBytes(const Variant& value) {
    return value.ArrayDimCount() == 1 && IsOneOf<varByte>(value) ? VarArrayBytes(value) : std::vector<std::uint8_t>();
}

Variant BytesToVar(const std::vector<std::uint8_t>& bytes) {
    return bytes.empty() ? Null() : VarArrayOfBytes(bytes);
}

Variant ForEeachVar_Sum(const Variant& value) {
    if (value.ArrayDimCount() != 1) {
        return value;
    }
    const std::vector<Variant> elements = VarArrayElements(value);
    return elements.empty() ? Variant(0) : std::accumulate(elements.begin() + 1, elements.end(), elements.front());
}

Variant StringToBestVariant(const UnicodeString& text) {
    return text.IsEmpty() ? Null() : ReadBestNumber(text).value_or(text);
}

Variant StringToBestPropertyValue(const UnicodeString& text) {
    if (text == u"false" || text == u"true") {
        return text == u"true" ? 1 : 0;
    }
    return text == u"null" ? Null() : StringToBestVariant(text);
}

}  // namespace BTL
