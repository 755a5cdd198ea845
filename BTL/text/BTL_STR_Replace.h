#pragma once

#include "BTL/text/BTL_STR_Text.h"

class TStrings;

// Replacement is case-sensitive unless a function says otherwise. An empty oldText matches nothing, and inserted text
// is never searched again.

namespace BTL {

template <class C>
TBasicString<C> ExchangeAll(const TBasicString<C>& text, const GText<C>& oldText, const GText<C>& newText);
template <class C>
TBasicString<C> ExchangeAll(const TBasicString<C>& text, GChar<C> character, const GText<C>& newText);
/// Leaves alone what stands between a pair of one of the quote characters.
UnicodeString ExchangeAll(const UnicodeString& text, const UnicodeString& oldText, const UnicodeString& newText,
                          const UnicodeString& quotes);

/// Replaces the first occurrence, then cuts the result to maxLength when that is above 0.
template <class C>
TBasicString<C> Exchange1stSubStr(const TBasicString<C>& text, const GText<C>& oldText, const GText<C>& newText,
                                  int maxLength = 0);
/// Ignores case.
UnicodeString Exchange1stSubStrIC(const UnicodeString& text, const UnicodeString& oldText, const UnicodeString& newText,
                                  int maxLength = 0);
void Exchange1stSubStrs(TStrings* lines, const UnicodeString& oldText, const UnicodeString& newText, int maxLength = 0);
void Exchange1stSubStrs(TStrings* lines, const AnsiString& oldText, const AnsiString& newText, int maxLength = 0);
UnicodeString Delete1stSubString(UnicodeString& text, const UnicodeString& subText);

template <class C>
TBasicString<C> CharReplace(const TBasicString<C>& text, GChar<C> from, GChar<C> to);
template <class C>
TBasicString<C> DeleteChars(const TBasicString<C>& text, GChar<C> character);
/// Trims the text and removes the blanks inside it.
template <class C>
TBasicString<C> ClearBlanks(const TBasicString<C>& text);
/// Doubles every apostrophe.
template <class C>
TBasicString<C> SQLValueDelim(const TBasicString<C>& text);

/// Expands the calls of a macro such as "MAX(a,b)", whose body names its parameters as %a and %b. A name without a
/// closing parenthesis stays, and a body that calls the macro itself is not expanded for ever.
template <class C>
TBasicString<C> ApplyMacro(const TBasicString<C>& text, const GText<C>& macro, const GText<C>& body);

/// Replaces what an identifier cannot hold, or removes it when the replacement is the zero character.
template <class C>
TBasicString<C> TransformToValidIdent(const TBasicString<C>& text, GChar<C> replacement);
/// An empty result gives way to the prefix and a running number.
template <class C>
TBasicString<C> TransformToValidIdent(const TBasicString<C>& text, GChar<C> replacement, const GText<C>& prefix);

}  // namespace BTL
