#pragma once

#include "BTL/text/BTL_STR_Text.h"

namespace BTL {

// Positions and tests

template <class C>
int CharPos(const C* text, GChar<C> character);
template <class C>
int Pos(const TBasicString<C>& text, GChar<C> character);
template <class C>
int Pos(const TBasicString<C>& text, const GText<C>& subText, int start = 1);
/// Ignores case.
template <class C>
int PosIC(const TBasicString<C>& text, const GText<C>& subText);

/// The last occurrence within the first `length` characters; a negative length means the whole text.
template <class C>
int CharRPos(const TBasicString<C>& text, GChar<C> character, int length = -1);
template <class C>
int RPos(const TBasicString<C>& text, const GText<C>& subText, int length = -1);
/// Ignores case.
template <class C>
int RIPos(const TBasicString<C>& text, const GText<C>& subText, int length = -1);

char CharUpperW(char character);
char16_t CharUpperW(char16_t character);

bool BeginsWith(const UnicodeString& text, const UnicodeString& subText, int position = 1);
/// The position at which subText ends the text, or 0.
int EndsWith(const UnicodeString& text, const UnicodeString& subText);
int IEndsWith(const UnicodeString& text, const UnicodeString& subText);

template <class C>
int CountChar(const C* text, GChar<C> character);
template <class C>
int CountChar(const TBasicString<C>& text, GChar<C> character);

/// True when the low byte of some character is an ASCII letter.
template <class C>
bool IsText(const TBasicString<C>& text);

// Parts of a text. Counts and positions outside the text are moved to its ends.

template <class C>
TBasicString<C> LeftSubString(const TBasicString<C>& text, int count);
/// The whole text when the character does not occur.
template <class C>
TBasicString<C> LeftSubStringUntil(const TBasicString<C>& text, GChar<C> character);
template <class C>
TBasicString<C> RightSubString(const TBasicString<C>& text, int count);
template <class C>
TBasicString<C> RightSubStringAt(const TBasicString<C>& text, int position);

template <class C>
void DeleteLeft(TBasicString<C>& text, int count);
template <class C>
void DeleteRight(TBasicString<C>& text, int count);
template <class C>
void DeleteRightAt(TBasicString<C>& text, int position);

/// Takes the part before the delimiter, and the delimiter, off the text. Without a delimiter it takes all of the text
/// or nothing, as wholeIfMissing says.
template <class C>
TBasicString<C> ConsumeLeftSubString(TBasicString<C>& text, const GText<C>& delimiter, bool wholeIfMissing);
template <class C>
void GetSubStrings(const TBasicString<C>& text, const GText<C>& delimiter, GText<C>& left, GText<C>& right);

/// Removes trailing blanks and control characters.
template <class C>
void TrimEnd(TBasicString<C>& text);

/// Cuts a longer text to `length` characters and appends the suffix; true when it did. A negative length never cuts.
template <class C>
bool ReduceLength(TBasicString<C>& text, int length, const GText<C>& suffix = {});
UnicodeString ShrinkString(const UnicodeString& text, int length, const UnicodeString& suffix);

template <class C>
bool IsQuotedStr(const TBasicString<C>& text, GChar<C> quote);
/// Drops a quote at either end; inner quotes stay as they are.
template <class C>
TBasicString<C> ExtractQuotedStr(const TBasicString<C>& text, GChar<C> quote);

// Joining and filling

/// Appends the part, after the separator unless the text is empty.
template <class C>
TBasicString<C>& AddString(TBasicString<C>& text, const GText<C>& part, const GText<C>& separator);
/// The separator stands only between two texts that are not empty.
UnicodeString StrCatW(const UnicodeString& first, const UnicodeString& second, const UnicodeString& separator);
/// Joins the texts; when they are too long, the end of the first gives way to the filler.
template <class C>
TBasicString<C> ConcatenateStrings(const TBasicString<C>& first, const GText<C>& second, int maxLength,
                                   const GText<C>& filler);
template <class C>
TBasicString<C> FillString(const TBasicString<C>& text, int width, GChar<C> character);
template <class C>
TBasicString<C> FillStringLeft(const TBasicString<C>& text, int width, GChar<C> character);

}  // namespace BTL
