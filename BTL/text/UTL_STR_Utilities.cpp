/*
 * Converts, compares, searches and copies zero-terminated texts, and finds words in them by
 * character tables or by the platform's character classes. Unlike the BTL text functions,
 * positions count from 0 here and a failed search gives -1. The public functions are thin: number
 * reading goes through ReadNumber, character searches through Search and word searches through
 * FindWord, each of which deals with a null text itself. The word tables are built at compile time
 * and shared by the narrow and wide getters.
 */
#include "BTL/text/UTL_STR_Utilities.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "BTL/core/UTL_Assert.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_MsgBoxEx.h"
#include "BTL/text/BTL_STR_Twins.h"
#include "platform/rtl/Character.h"
#include "platform/rtl/SysUtils.h"

namespace UTL {
namespace {

using BTL::GChar;
using namespace BTL::Private;

/// The lines by which the searches' checks are known.
struct CheckLines {
    int narrow;
    int wide;
};
// These are fixed numbers that Search passes to Verify, so moving code about does not change what
// a failed check reports.
constexpr CheckLines kFirstOfCheck{158, 190};
constexpr CheckLines kFirstNotOfCheck{173, 205};
constexpr CheckLines kFirstOf2Check{188, 220};

// Null gives an empty view. A negative length turns into a huge count, and substr limits a count
// to what is there. The text must be zero-terminated even when a short length is given, because
// its end is looked for first.
template <class C>
std::basic_string_view<C> ViewOf(const C* text, int length = kWholeText) {
    return text ? std::basic_string_view<C>(text).substr(0, length) : std::basic_string_view<C>();
}

// Stops at the terminator before asking the predicate, so it cannot run past the end. The text
// must not be null.
template <class C>
const C* SkipWhile(const C* text, auto skips) {
    while (*text != 0 && skips(*text)) {
        ++text;
    }
    return text;
}

// Not the C library's conversions: those follow the locale of the process.
template <class Number, class C>
bool ReadNumber(const C* text, Number& value) {
    // Null or empty text leaves value as it was; other failures set it.
    if (!text || *text == 0) {
        return false;
    }
    const AnsiString bytes{TBasicString<C>(text)};
    const char* start = SkipWhile(bytes.c_str(), IsSpace<char>);
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand. The
    // plus in "+-5" is left in place to make the conversion fail.
    if (start[0] == '+' && start[1] != '-') {
        ++start;
    }
    Number number = 0;
    const auto [end, error] = std::from_chars(start, bytes.end(), number);
    // The words "inf" and "nan" are no measured values.
    const bool isNumber = error == std::errc() && std::isfinite(number);
    // A number with something behind it is stored although the result is false: "12abc" gives 12.
    // Overflow and text without a number give 0.
    value = isNumber ? number : 0;
    return isNumber && end == bytes.end();
}

template <class C>
int Search(const C* text, int pos, CheckLines lines, auto matches) {
    constexpr bool kNarrow = sizeof(C) == 1;
    Verify(pos >= 0, kNarrow ? "UTL_STR_UtilitiesA" : "UTL_STR_UtilitiesW", kNarrow ? lines.narrow : lines.wide);
    const auto view = ViewOf(text);
    // Should Verify return after a negative pos, the search begins at 0. A pos beyond the end
    // finds nothing.
    for (std::size_t i = std::max(pos, 0); i < view.size(); ++i) {
        if (matches(view[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

constexpr CCharTable MakeWordChars(bool withDigits) {
    constexpr unsigned kFirstAccented = 0xC0;
    constexpr unsigned kDivisionSign = 0xF7;
    CCharTable table{};
    for (unsigned code = 0; code < table.size(); ++code) {
        const bool accented = code >= kFirstAccented && code != kDivisionSign;
        table[code] = IsLetter(code) || code == '_' || accented || (withDigits && IsDigit(code));
    }
    // These codes lie below the accented range, so the loop above has not set them.
    for (const unsigned letter : {0x8E, 0x9E, 0x9F}) {
        table[letter] = true;
    }
    return table;
}

// A word cannot start with a digit but may contain some, hence two tables.
constexpr CCharTable kWordStartChars = MakeWordChars(false);
constexpr CCharTable kWordChars = MakeWordChars(true);

// Without a word, pos is the offset of the terminator and len is 0. In "12ab3" the digits are
// passed over as no starting characters, and the word is found at 2 with length 3.
template <class C>
bool FindWord(const C* text, unsigned& pos, unsigned& len, auto starts, auto continues) {
    pos = len = 0;
    if (text) {
        const C* first = SkipWhile(text, [&](C c) { return !starts(c); });
        pos = first - text;
        // The first character has passed `starts` and need not satisfy `continues`. At the
        // terminator, first + 1 would lie outside the text.
        len = *first != 0 ? SkipWhile(first + 1, continues) - first : 0;
    }
    return len > 0;
}

}  // namespace

template <class C>
bool GetLong(const C* text, std::int32_t& value) {
    return ReadNumber(text, value);
}

template <class C>
bool GetDouble(const C* text, double& value) {
    return ReadNumber(text, value);
}

// The result of ReadNumber is ignored, so leading digits count: "12abc" gives 12. The initial 0 is
// what null and empty texts return.
template <class C>
int ToInt(const C* text) {
    int value = 0;
    ReadNumber(text, value);
    return value;
}

template <class C>
float ToFloat(const C* text) {
    float value = 0;
    ReadNumber(text, value);
    return value;
}

// An empty text passes as a number. The check uses TryStrToFloat and not ReadNumber, so the two
// need not accept the same texts.
bool IsDoubleString(const UnicodeString& text, bool showMessage) {
    double value = 0;
    if (text.IsEmpty() || TryStrToFloat(text, value)) {
        return true;
    }
    if (showMessage) {
        CMsgBoxExRep::MessageBox1(I18N_Value(BTL::kSectionXQ, u"IDS_ERR_FORMAT_NUMBERS_ONLY"), MB_ICONEXCLAMATION);
    }
    return false;
}

template <class C>
bool IsDigitString(const C* text, bool allowSign, bool allowBlanks) {
    if (!text || *text == 0) {
        return false;
    }
    // Blanks may stand before the sign and after the digits, but not between: " -12 " passes with
    // both flags set, "- 12" and "1 2" do not.
    const auto isBlank = [&](C c) { return allowBlanks && IsSpace(c); };
    text = SkipWhile(text, isBlank);
    if (allowSign && IsSign(*text)) {
        ++text;
    }
    return *SkipWhile(SkipWhile(text, IsDigit<C>), isBlank) == 0;
}

// Null equals only null, not an empty text. The limit n applies to both sides, so "abcd" and
// "abxx" are equal for n = 2.
template <class C>
bool IsEqual(const C* a, const GChar<C>* b, int n) {
    return a && b ? ViewOf(a, n) == ViewOf(b, n) : a == b;
}

template <class C>
bool IsIEqual(const C* a, const GChar<C>* b, int n) {
    return a && b ? TBasicString<C>(ViewOf(a, n)).UpperCase() == TBasicString<C>(ViewOf(b, n)).UpperCase() : a == b;
}

// Null sorts before every text, even an empty one, and two nulls are not less than each other,
// which keeps the order strict.
template <class C>
bool IsLess(const C* a, const GChar<C>* b, int n) {
    return a && b ? ViewOf(a, n) < ViewOf(b, n) : b != nullptr;
}

template <class C>
int find_first_of(GChar<C> c, const C* text, int pos) {
    return Search(text, pos, kFirstOfCheck, [&](C other) { return other == c; });
}

// The terminator is not examined, so a text made up of c alone gives -1.
template <class C>
int find_first_not_of(GChar<C> c, const C* text, int pos) {
    return Search(text, pos, kFirstNotOfCheck, [&](C other) { return other != c; });
}

template <class C>
int find_first_of2(GChar<C> c1, GChar<C> c2, const C* text, int pos) {
    return Search(text, pos, kFirstOf2Check, [&](C other) { return other == c1 || other == c2; });
}

// Looks at the first colon only, and len includes it: "a=:id1" gives pos 2 and len 4. For a colon
// without a name the result is false, but pos and len = 1 are set; without a colon pos is -1 and
// len is unchanged.
template <class C>
bool FindSQLParam(const C* text, int& pos, int& len) {
    pos = find_first_of(':', text, 0);
    if (pos < 0) {
        return false;
    }
    len = static_cast<int>(SkipWhile(text + pos + 1, IsIdentChar<C>) - (text + pos));
    return len > 1;
}

template <class C>
C* strnewdup(const C* text, unsigned minChars) {
    const auto view = ViewOf(text);
    // The parentheses fill the array with zeros, which supplies the terminator and clears the
    // spare room: "abc" with minChars 10 gives 3 characters and 7 zeros. The caller owns the array
    // and releases it with delete[]. Null yields an empty text, not null.
    C* copy = new C[std::max<std::size_t>(view.size() + 1, minChars)]();
    std::ranges::copy(view, copy);
    return copy;
}

const CCharTable& GetWordCharsA() {
    return kWordStartChars;
}

// The table covers only the lowest character codes, so a caller with wide characters must check
// the range before indexing.
const CCharTable& GetWordCharsW() {
    return kWordStartChars;
}

const CCharTable& GetWordChars2A() {
    return kWordChars;
}

const CCharTable& GetWordChars2W() {
    return kWordChars;
}

bool GetWord(const char* text, unsigned& pos, unsigned& len) {
    return GetWord(text, pos, len, kWordStartChars, kWordChars);
}

// The wide form asks the platform's classes instead of the tables, so an underscore ends a word
// here: "a_b" gives "a", where the narrow form gives "a_b".
bool GetWord(const char16_t* text, unsigned& pos, unsigned& len) {
    return FindWord(text, pos, len, TCharacter::IsLetter,
                    [](char16_t c) { return TCharacter::IsLetter(c) || TCharacter::IsDigit(c); });
}

bool GetWord(const char* text, unsigned& pos, unsigned& len, const CCharTable& wordChars) {
    return GetWord(text, pos, len, wordChars, wordChars);
}

bool GetWord(const char* text, unsigned& pos, unsigned& len, const CCharTable& startChars,
             const CCharTable& wordChars) {
    // CodeOf is needed because a char above 0x7F may be negative and would index before the table.
    return FindWord(
        text, pos, len, [&](char c) { return startChars[CodeOf(c)]; }, [&](char c) { return wordChars[CodeOf(c)]; });
}

// Extends len from the first word to the end of the last one covered, gaps included. For "ab, cd
// ef" and count 2, len starts at 2 and grows by a gap of 2 and a word of 2 to 6. The result is
// smaller than count when the words run out, and a count below 1 still covers the first word.
template <class C>
int GetWords(const C* text, int count, unsigned& pos, unsigned& len) {
    if (!GetWord(text, pos, len)) {
        return 0;
    }
    int covered = 1;
    for (unsigned gap = 0, wordLength = 0; covered < count && GetWord(text + pos + len, gap, wordLength); ++covered) {
        len += gap + wordLength;
    }
    return covered;
}

// Lists the templates only; the GetWord overloads are ordinary functions and need no
// instantiation.
#define TWINS(C, Text)                                 \
    template bool GetLong(const C*, std::int32_t&);    \
    template bool GetDouble(const C*, double&);        \
    template int ToInt(const C*);                      \
    template float ToFloat(const C*);                  \
    template bool IsDigitString(const C*, bool, bool); \
    template bool IsEqual(const C*, const C*, int);    \
    template bool IsIEqual(const C*, const C*, int);   \
    template bool IsLess(const C*, const C*, int);     \
    template int find_first_of(C, const C*, int);      \
    template int find_first_not_of(C, const C*, int);  \
    template int find_first_of2(C, C, const C*, int);  \
    template bool FindSQLParam(const C*, int&, int&);  \
    template C* strnewdup(const C*, unsigned);         \
    template int GetWords(const C*, int, unsigned&, unsigned&);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace UTL
