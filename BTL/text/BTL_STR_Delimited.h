#pragma once

#include "BTL/text/BTL_STR_Text.h"

class TStrings;

// String lists hold UTF-16; the 8-bit forms convert through the ANSI code page.

namespace BTL {

/// Joins the lines without quoting. The list may be null.
UnicodeString GetDelimitedText(const TStrings* lines, const UnicodeString& separator);
AnsiString GetDelimitedText(const TStrings* lines, const AnsiString& separator);
UnicodeString CommaText(const TStrings* lines, const UnicodeString& separator = u",");
AnsiString CommaTextA(const TStrings* lines, const AnsiString& separator = ",");

/// Joins the lines, and quotes those that hold the delimiter.
UnicodeString GetDelimitedTextEx(const TStrings* lines, char16_t delimiter, char16_t quote);
AnsiString GetDelimitedTextEx(const TStrings* lines, char delimiter, char quote);
/// Replaces the lines by the items of the text. A blank ends an unquoted item as the delimiter does.
void SetDelimitedTextEx(TStrings* lines, const UnicodeString& text, char16_t delimiter, char16_t quote);
void SetDelimitedTextEx(TStrings* lines, const AnsiString& text, char delimiter, char quote);

/// A text of several CR LF lines as comma text; any other text unchanged.
template <class C>
TBasicString<C> LinesToCommaText(const TBasicString<C>& text);

/// Appends one field to a CSV line, quoted where a reader needs it.
void AddCSVString(UnicodeString& line, const UnicodeString& value, const UnicodeString& separator);

}  // namespace BTL
