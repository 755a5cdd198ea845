#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Variant.h"

// Tests and conversions of the platform's Variant. They decide by the type code, without the array and by-reference
// flags. A form that returns bool leaves its result alone when it fails. The platform's own errors, such as an
// overflow, reach the caller from every form.

namespace BTL {

/// -1, 0 or 1; Null sorts first.
int Compare(const Variant& a, const Variant& b);
/// Compares one-dimensional arrays by bounds and elements.
bool AreEqual(const Variant& a, const Variant& b);

bool IsNullOrEmpty(const Variant& value);
/// A signed integer of 16 bits or more, a decimal, or a text that starts with an integer.
bool IsIntType(const Variant& value);
/// Those number types, a floating-point or currency value, or a text that is a number.
bool IsFloatType(const Variant& value);
bool IsStringType(const Variant& value);

inline Variant ToVariant(std::int64_t value) {
    return value;
}

// Null and unassigned convert to 0 and false. A 64-bit integer gives ToInt its low 32 bits.
bool ToBool(const Variant& value, bool& result);
bool ToInt(const Variant& value, int& result);
bool ToInt64(const Variant& value, std::int64_t& result);
bool ToBoolDef(const Variant& value, bool def);
int ToIntDef(const Variant& value, int def);
std::int64_t ToInt64Def(const Variant& value, std::int64_t def);
/// These throw EConvertError for a value that does not convert.
int ToInt(const Variant& value);
std::int64_t ToInt64(const Variant& value);
/// As ToIntDef, but reads a text as StringToBestPropertyValue does.
int ToPropertyIntDef(const Variant& value, int def);

// Null and unassigned do not convert.
bool VarToDouble(const Variant& value, double& result);
/// A text may end in a unit with a prefix ("2 kV").
bool VarWithUnitToDouble(const Variant& value, double& result);
bool VarToCurrency(const Variant& value, Currency& result);
bool VarToDateTime(const Variant& value, TDateTime& result);
/// A date loses its time of day. Booleans, bytes and the small unsigned types do not convert.
bool VarToStr(const Variant& value, UnicodeString& result);
double VarToDoubleDef(const Variant& value, double def);
double ToDoubleDef(const Variant& value, double def);
Currency VarToCurrencyDef(const Variant& value, Currency def);
TDateTime VarToDateTimeDef(const Variant& value, TDateTime def);
UnicodeString VarToStrDef(const Variant& value, const UnicodeString& def);
UnicodeString ToStrDef(const Variant& value, const UnicodeString& def);

/// The value as an SQL literal. A type without one empties the text.
bool VarToSqlValue(const Variant& value, UnicodeString& sql);
/// Reports a type without an SQL literal, and gives the empty text after a No.
UnicodeString VarToSqlValue(const Variant& value);

/// The typed text: the type code, a colon and the value ("3:42").
UnicodeString VarToVStr(const Variant& value);
/// The value of a typed text, in a type at least as wide as it had; texts come back as ANSI text. Null for a text
/// without a type code. Throws EConvertError for a value that does not read.
Variant VStrToVar(const UnicodeString& text);

/// The bytes of a one-dimensional byte array; none for any other value.
std::vector<std::uint8_t> VarToBytes(const Variant& value);
/// Null for no bytes.
Variant BytesToVar(const std::vector<std::uint8_t>& bytes);

/// The sum of a one-dimensional array; any other value is returned as it is.
Variant ForEeachVar_Sum(const Variant& value);

/// A 32-bit integer, a 64-bit integer, a double, Null for the empty text, or else the text.
Variant StringToBestVariant(const UnicodeString& text);
/// The same, with "false", "true" and "null" read as 0, 1 and Null.
Variant StringToBestPropertyValue(const UnicodeString& text);

}  // namespace BTL
