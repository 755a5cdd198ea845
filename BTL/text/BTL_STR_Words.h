#pragma once

#include "BTL/text/BTL_STR_Text.h"

// A start position below 1 counts as 1. An escape character of 0 means that there is none.

namespace BTL {

/// The first marker at or after position with the word that follows it ("%abc"). Position moves past the word, but
/// never beyond the last character.
template <class C>
TBasicString<C> GetWord(const TBasicString<C>& text, int& position, GChar<C> marker);
template <class C>
TBasicString<C> GetWord(const TBasicString<C>& text, GChar<C> marker);

// Delimited parts

/// What stands between the first open at or after start and the next close.
template <class C>
TBasicString<C> DelimSubString2(const TBasicString<C>& text, GChar<C> open, GChar<C> close, int start = 1);
template <class C>
TBasicString<C> DelimSubString(const TBasicString<C>& text, GChar<C> delimiter, int start = 1);

/// The content of a delimited part, with nesting and escapes; empty when it is not closed. With skipBlanks only blanks
/// may precede it. Position moves past the part.
template <class C>
TBasicString<C> GetSubString(const TBasicString<C>& text, int& position, bool skipBlanks, GChar<C> open, GChar<C> close,
                             GChar<C> escape);
template <class C>
TBasicString<C> GetSubString(const TBasicString<C>& text, bool skipBlanks, GChar<C> open, GChar<C> close,
                             GChar<C> escape);

/// Empties the outermost brackets: "a(b(c)d)e" gives "a()e".
template <class C>
TBasicString<C> DeleteSubStrings(const TBasicString<C>& text, GChar<C> open, GChar<C> close);
/// Removes the parts with their delimiters. A delimiter between quotes does not count.
UnicodeString DelDelimitedSubStrings(const UnicodeString& text, const UnicodeString& openText,
                                     const UnicodeString& closeText, const UnicodeString& quotes);

// Commands in a command line, such as "-Load (abc)"

/// The first occurrence, or 0 when that is only the beginning of a longer word.
template <class C>
int GetCommandPosition(const TBasicString<C>& text, const GText<C>& command);
template <class C>
TBasicString<C> GetCommandParameter(const TBasicString<C>& text, const GText<C>& command, GChar<C> open, GChar<C> close,
                                    GChar<C> escape);
/// False, with the parameter unchanged, when the command does not occur.
bool GetCommandParameter2(UnicodeString& parameter, const UnicodeString& text, const UnicodeString& command,
                          char16_t open, char16_t close, char16_t escape);
/// Removes the command and its parameter, unless that is empty.
template <class C>
TBasicString<C> CutCommandParameter(TBasicString<C>& text, const GText<C>& command, GChar<C> open, GChar<C> close,
                                    GChar<C> escape);
template <class C>
bool CutCommand(TBasicString<C>& text, const GText<C>& command);
/// Removes the command and its parameter, even an empty one.
bool CutCommand(UnicodeString& text, UnicodeString& parameter, const UnicodeString& command, char16_t open,
                char16_t close, char16_t escape);

// Accelerator markers in captions. A doubled marker stands for itself.

/// The first single marker; unlike Pos_N2, ShortCutPos wants a character after it.
template <class C>
int ShortCutPos(const TBasicString<C>& text, GChar<C> marker = '&');
template <class C>
int Pos_N2(const TBasicString<C>& text, GChar<C> marker);
template <class C>
TBasicString<C> ClearShortCut(const TBasicString<C>& text, GChar<C> marker = '&');

/// The next identifier, quoted name, number, literal or run of operators. Position moves to its first character; the
/// caller adds its length to go on.
UnicodeString GetNextSqlToken(const UnicodeString& text, int& position);

}  // namespace BTL
