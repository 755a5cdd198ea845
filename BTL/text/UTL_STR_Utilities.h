#pragma once

#include <array>
#include <cstdint>

#include "BTL/text/BTL_STR_Text.h"

// Functions on zero-terminated texts of char or char16_t. A text may be null. Indexes count from 0.

namespace UTL {

/// True only when the whole text, after leading blanks, is one number within the value's range, with '.' as its decimal
/// point. Unless the text is empty, the value of its leading part is stored either way.
template <class C>
bool GetLong(const C* text, std::int32_t& value);
template <class C>
bool GetDouble(const C* text, double& value);

/// The leading number, or 0.
template <class C>
int ToInt(const C* text);
template <class C>
float ToFloat(const C* text);

/// True for an empty text and for a number in the user's locale.
bool IsDoubleString(const UnicodeString& text, bool showMessage);

/// A text that holds nothing but the allowed sign or blanks passes too.
template <class C>
bool IsDigitString(const C* text, bool allowSign, bool allowBlanks);

/// As the length of a comparison: the whole texts.
inline constexpr int kWholeText = -1;

/// A null text equals only a null text, and sorts before every other.
template <class C>
bool IsEqual(const C* a, const BTL::GChar<C>* b, int n = kWholeText);
template <class C>
bool IsIEqual(const C* a, const BTL::GChar<C>* b, int n = kWholeText);
template <class C>
bool IsLess(const C* a, const BTL::GChar<C>* b, int n = kWholeText);

/// The index at or after pos, or -1. A negative pos is an assertion, after which the search starts at 0.
template <class C>
int find_first_of(BTL::GChar<C> c, const C* text, int pos);
template <class C>
int find_first_not_of(BTL::GChar<C> c, const C* text, int pos);
template <class C>
int find_first_of2(BTL::GChar<C> c1, BTL::GChar<C> c2, const C* text, int pos);

/// Finds the first colon (pos, or -1); true when a name follows it. len includes the colon.
template <class C>
bool FindSQLParam(const C* text, int& pos, int& len);

/// A copy with room for at least minChars characters. The caller frees it with delete[].
template <class C>
[[nodiscard]] C* strnewdup(const C* text, unsigned minChars = 0);

/// A flag for each character code below 256.
using CCharTable = std::array<bool, 256>;

/// The characters that begin a word: the letters of the Western code page and '_'.
const CCharTable& GetWordCharsA();
const CCharTable& GetWordCharsW();
/// The characters that continue a word: those and the digits.
const CCharTable& GetWordChars2A();
const CCharTable& GetWordChars2W();

/// The first word. The UTF-16 form takes letters of any script, but not '_'.
bool GetWord(const char* text, unsigned& pos, unsigned& len);
bool GetWord(const char16_t* text, unsigned& pos, unsigned& len);
bool GetWord(const char* text, unsigned& pos, unsigned& len, const CCharTable& wordChars);
bool GetWord(const char* text, unsigned& pos, unsigned& len, const CCharTable& startChars, const CCharTable& wordChars);

/// The span over the first words, at most count of them. Returns how many it covers.
template <class C>
int GetWords(const C* text, int count, unsigned& pos, unsigned& len);

}  // namespace UTL
