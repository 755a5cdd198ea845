#pragma once

#include <cstdint>

#include "BTL/text/BTL_STR_Text.h"

class Variant;

// A reader that answers false leaves its output alone.

namespace BTL {

// Integers

/// Formats by a pattern of the platform's FormatFloat.
template <class C>
TBasicString<C> FormatInt(const TBasicString<C>& format, int value);
template <class C>
TBasicString<C> FormatInt64(const TBasicString<C>& format, std::int64_t value);

/// The whole text is one 32-bit integer, decimal or hexadecimal after "$" or "0x". Only IsInt allows leading blanks.
template <class C>
bool IsInt(const TBasicString<C>& text);
template <class C>
bool IsIntStrong(const TBasicString<C>& text);

/// Lenient: what follows the digits is ignored ("12abc" is 12). A number beyond the range gives the nearest limit.
template <class C>
bool ToInt(const TBasicString<C>& text, int& value);
template <class C>
bool ToInt(const TBasicString<C>& text, std::int64_t& value);
template <class C>
bool IsIntType(const TBasicString<C>& text);
template <class C>
bool StrToInt64(const TBasicString<C>& text, std::int64_t& value);
/// Raises EVariantError.
template <class C>
std::int64_t StrToInt64(const TBasicString<C>& text);
template <class C>
std::int64_t StrToInt64Def(const TBasicString<C>& text, std::int64_t def);

/// As lenient, but no sign is accepted.
bool StrToUInt(const UnicodeString& text, std::uint32_t& value);
bool StrToUInt64(const UnicodeString& text, std::uint64_t& value);
std::uint64_t StrToUInt64Def(const UnicodeString& text, std::uint64_t def);

/// The leading hexadecimal number, with or without "0x".
template <class C>
bool HexToInt(const TBasicString<C>& text, int& value);
template <class C>
int HexToInt(const TBasicString<C>& text);

/// Reads up to four numbers with '.' between them; missing ones are 0. After a failure those read so far stay.
bool VersionStrToVersionNos(const UnicodeString& text, unsigned& major, unsigned& minor, unsigned& release,
                            unsigned& build);
bool VersionStrToVersionNos(const UnicodeString& text, unsigned& major, unsigned& minor, unsigned& release);

/// The value with leading zeros, as many digits as max has.
AnsiString FillNumberLeftA(int value, int max);
UnicodeString FillNumberLeftW(int value, int max);

/// Writes the value in the place of the placeholder, padded to its width; without one, appends the value.
template <class C>
TBasicString<C> InsertNumber(const TBasicString<C>& text, const GText<C>& placeholder, int value);

// Floating-point numbers. They are read with '.' or ',' as decimal separator, whatever the locale.

/// Replaces the first '.', or else the first ','; AdaptDecimalSeparator by the locale's separator.
template <class C>
TBasicString<C> SetDecimalSeparator(const TBasicString<C>& text, GChar<C> separator);
template <class C>
TBasicString<C> AdaptDecimalSeparator(const TBasicString<C>& text);
/// Replaces the first ',' by '.'.
UnicodeString SetSqlDecimalSeparator(const UnicodeString& text);

template <class C>
bool IsDouble(const TBasicString<C>& text);
template <class C>
bool ToDouble(const TBasicString<C>& text, double& value);
/// Raises EConvertError.
template <class C>
double ToDouble(const TBasicString<C>& text);
/// As ToDouble, but a text with the time separator is a time of day, returned as the fraction of a day.
template <class C>
double ToDoubleEx(const TBasicString<C>& text);
template <class C>
double ToDoubleDef(const TBasicString<C>& text, double def);
template <class C>
double ToDoubleDef(const C* text, double def);

/// Drops the idle zeros of a number with a decimal separator, keeping one digit on either side of it.
template <class C>
TBasicString<C> TrimFloat(const TBasicString<C>& text);

/// The character in front of a number, such as '<' or '-'; 0 when there is none.
template <class C>
int GetPrefix(const TBasicString<C>& text);
/// The text from its first digit or decimal separator on.
template <class C>
TBasicString<C> ClearPrefix(const TBasicString<C>& text);

/// Both count characters of TrimFloat(text), signs and exponent included: the precision all but the separator, the
/// digits those after it.
template <class C>
int GetPrecision(const TBasicString<C>& text);
template <class C>
int GetDigits(const TBasicString<C>& text);
template <class C>
void GetFloatFormat(const TBasicString<C>& text, int& precision, int& digits);

// Variants

AnsiString GetStringA(const Variant& value);
UnicodeString GetStringW(const Variant& value);
/// A double when the text is a number but no 64-bit integer, else that integer when the text starts with one, else the
/// text.
template <class C>
Variant GetVariant(const TBasicString<C>& text);

}  // namespace BTL
