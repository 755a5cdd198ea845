#include "BTL/text/BTL_STR_Delimited.h"

#include "BTL/text/BTL_STR_StringsUpdate.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "BTL/text/BTL_STR_Twins.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

char16_t Widen(char character) {
    return UnicodeString(AnsiString(character))[1];
}

}  // namespace

UnicodeString GetDelimitedText(const TStrings* lines, const UnicodeString& separator) {
    UnicodeString text;
    for (int i = 0; lines && i < lines->getCount(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += lines->getString(i);
    }
    return text;
}

AnsiString GetDelimitedText(const TStrings* lines, const AnsiString& separator) {
    return AnsiString(GetDelimitedText(lines, UnicodeString(separator)));
}

UnicodeString CommaText(const TStrings* lines, const UnicodeString& separator) {
    return GetDelimitedText(lines, separator);
}

AnsiString CommaTextA(const TStrings* lines, const AnsiString& separator) {
    return GetDelimitedText(lines, separator);
}

UnicodeString GetDelimitedTextEx(const TStrings* lines, char16_t delimiter, char16_t quote) {
    TStringList items;
    for (int i = 0; lines && i < lines->getCount(); ++i) {
        const UnicodeString line = lines->getString(i);
        items.Add(line.Pos(delimiter) > 0 ? AnsiQuotedStr(line, quote) : line);
    }
    return GetDelimitedText(&items, UnicodeString(delimiter));
}

AnsiString GetDelimitedTextEx(const TStrings* lines, char delimiter, char quote) {
    return AnsiString(GetDelimitedTextEx(lines, Widen(delimiter), Widen(quote)));
}

void SetDelimitedTextEx(TStrings* lines, const UnicodeString& text, char16_t delimiter, char16_t quote) {
    int position = 1;
    const auto current = [&] { return Private::CharAt(text, position); };
    const auto skipBlanks = [&] {
        while (current() != 0 && current() <= u' ') {
            ++position;
        }
    };

    const CStringsUpdate update(lines);
    lines->Clear();
    for (skipBlanks(); current() != 0; skipBlanks()) {
        if (current() == quote) {
            lines->Add(AnsiExtractQuotedStr(text, position, quote));
        } else {
            const int start = position;
            while (current() > u' ' && current() != delimiter) {
                ++position;
            }
            lines->Add(text.SubString(start, position - start));
        }
        skipBlanks();
        if (current() == delimiter) {
            ++position;
        }
    }
}

void SetDelimitedTextEx(TStrings* lines, const AnsiString& text, char delimiter, char quote) {
    SetDelimitedTextEx(lines, UnicodeString(text), Widen(delimiter), Widen(quote));
}

template <class C>
TBasicString<C> LinesToCommaText(const TBasicString<C>& text) {
    if (!UnicodeString(text).Contains(sLineBreak)) {
        return text;
    }
    TStringList lines;
    lines.setText(text);
    return TBasicString<C>(lines.getCommaText());
}

void AddCSVString(UnicodeString& line, const UnicodeString& value, const UnicodeString& separator) {
    // Spreadsheets take a file that starts with these two letters for another format.
    const bool looksLikeSignature = line.IsEmpty() && value.StartsWith(u"ID");
    const bool enclose = looksLikeSignature || value.Contains(separator) || value.LastDelimiter(u"\"\r\n") > 0;
    AddString(line, enclose ? AnsiQuotedStr(value, u'"') : value, separator);
}

template AnsiString LinesToCommaText(const AnsiString&);
template UnicodeString LinesToCommaText(const UnicodeString&);

}  // namespace BTL
