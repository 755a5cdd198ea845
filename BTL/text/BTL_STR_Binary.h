#pragma once

#include "BTL/text/BTL_STR_Text.h"

namespace BTL {

/// Two lower-case hexadecimal digits for each byte.
AnsiString BinaryDataToHexA(const void* data, int length);
AnsiString BinaryDataToHexA(const AnsiString& bytes);
UnicodeString BinaryDataToHexW(const void* data, int length);
UnicodeString BinaryDataToHexW(const AnsiString& bytes);

/// Fills at most `size` bytes; a character that is no digit reads as 0. Returns the number of characters looked at.
template <class C>
int HexToBinaryData(const TBasicString<C>& text, void* buffer, int size);
template <class C>
AnsiString HexToBinaryData(const TBasicString<C>& text);

/// The escaped-text form: a byte below 32 becomes U+0001 and the byte plus 33, any other the character of its code.
AnsiString BinaryDataToStringA(const AnsiString& bytes);
UnicodeString BinaryDataToStringW(const AnsiString& bytes);
UTF8String BinaryDataToUTF8(const AnsiString& bytes);

/// The bytes of an escaped text. A marker at its very end is dropped.
template <class C>
AnsiString StringToBinaryData(const TBasicString<C>& text);
AnsiString StringToBinaryDataA(const AnsiString& text);
AnsiString StringToBinaryDataW(const UnicodeString& text);
AnsiString UTF8ToBinaryData(const UTF8String& text);

}  // namespace BTL
