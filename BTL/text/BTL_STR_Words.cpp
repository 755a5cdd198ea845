/*
 * Finds and cuts marked words, delimited parts, commands with parameters, accelerator markers and
 * SQL tokens in texts whose positions count from 1. The command functions build on each other:
 * GetCommandPosition locates the command, ReadParameter hands the position after it to
 * GetSubString, and the cutting forms delete the range from the start to the returned end.
 * Functions that take a position by reference keep no other state, so a caller walks a text by
 * passing the same variable again. CharAt, which gives 0 outside the text, lets several of them
 * look one character ahead without a length check.
 */
#include "BTL/text/BTL_STR_Words.h"

#include <algorithm>

#include "BTL/text/BTL_STR_Substrings.h"
#include "BTL/text/BTL_STR_Twins.h"
#include "BTL/text/UTL_STR_Utilities.h"
#include "platform/rtl/Character.h"

namespace BTL {
namespace {

using Private::CharAt;

// CodeOf turns a negative char into its unsigned code before it serves as an index. Wide
// characters beyond the table are simply not members.
template <class C>
bool IsIn(const UTL::CCharTable& table, C c) {
    return Private::CodeOf(c) < table.size() && table[Private::CodeOf(c)];
}

// The 0 that CharAt gives outside the text is no word character, so loops over CharAt stop at the
// end of the text by this test alone.
template <class C>
bool IsWordChar(C c) {
    return IsIn(UTL::GetWordChars2W(), c);
}

/// In 8-bit text the bytes from 0x80 on are blanks too.
template <class C>
bool IsBlank(C c) {
    return Private::CodeOf(c) <= ' ' || (sizeof(C) == 1 && Private::CodeOf(c) >= 0x80);
}

/// Where the opening delimiter has to stand.
template <class C>
int FindOpening(const TBasicString<C>& text, int start, bool skipBlanks, C open) {
    // Without an opening the result lies past the end, which GetSubString takes as "nothing to
    // read".
    if (!skipBlanks) {
        const int position = text.Pos(open, start);
        return position > 0 ? position : std::max(start, text.Length() + 1);
    }
    int position = start;
    while (position <= text.Length() && IsBlank(text[position])) {
        ++position;
    }
    // A blank may itself be the opening delimiter, and then the loop has run over it. With a space
    // as open, "  abc" stops at 3 and steps back to 2, the last blank.
    return IsBlank(open) && position > start ? position - 1 : position;
}

/// The parameter of the command at `start`. `end` becomes the position after it.
template <class C>
TBasicString<C> ReadParameter(const TBasicString<C>& text, int start, int& end, const GText<C>& command, C open,
                              C close, C escape) {
    // GetSubString moves `end` on from here. Even when no parameter follows, it then stands after
    // the blanks behind the command, and the cutting functions rely on that.
    end = start + command.Length();
    return start > 0 ? GetSubString(text, end, true, open, close, escape) : TBasicString<C>();
}

// The dot keeps a qualified name such as T1.Name in one token.
bool ContinuesSqlName(char16_t c) {
    return TCharacter::IsLetter(c) || TCharacter::IsDigit(c) || c == u'$' || c == u'.' || c == u'_';
}

bool StartsSqlNumber(char16_t c) {
    return TCharacter::IsDigit(c) || Private::IsSign(c) || c == u'.';
}

// Signs are accepted at any place, so that 1E-5 stays whole; 1+2 is therefore one token as well.
bool ContinuesSqlNumber(char16_t c) {
    return StartsSqlNumber(c) || c == u'E' || c == u'e';
}

// Stops where a name, a digit or a quoted part begins. Blanks do continue the run: "a >= 10" is
// split into "a", ">= " and "10".
bool ContinuesSqlOperator(char16_t c) {
    return !ContinuesSqlName(c) && c != u'[' && c != u'\'' && c != u'"';
}

/// The position of the last character of the token that starts at `start`.
int FindSqlTokenEnd(const UnicodeString& text, int start) {
    // The first character alone decides the kind of token. The caller must pass a start within the
    // text.
    const char16_t first = text[start];
    if (first == u'"' || first == u'[' || first == u'\'') {
        const char16_t close = first == u'[' ? u']' : first;
        int end = text.Pos(close, start + 1);
        // A doubled single quote belongs to the literal, so the search goes on behind the pair. In
        // 'it''s' the quotes at 4 and 5 are skipped and the end is 7. Names in double quotes or
        // brackets end at their first closing character.
        while (close == u'\'' && end > 0 && CharAt(text, end + 1) == close) {
            end = text.Pos(close, end + 2);
        }
        // An unclosed literal or name reaches to the end of the text.
        return end > 0 ? end : text.Length();
    }
    const auto continues = TCharacter::IsLetter(first) ? ContinuesSqlName
                           : StartsSqlNumber(first)    ? ContinuesSqlNumber
                                                       : ContinuesSqlOperator;
    // The search begins behind the first character, which has been judged already. The offset from
    // begin() counts from 0, so the offset of the first character outside the token equals the
    // position of the last one inside: for "ab+c" from 1 it is 2.
    return static_cast<int>(std::find_if_not(text.begin() + start, text.end(), continues) - text.begin());
}

}  // namespace

// An empty result does not mean that the text is used up. In "%%abc" the first call returns
// nothing and leaves position at 2, and the next call returns "%abc". The character after the
// marker must be in the table of starting characters, which has no digits; digits may follow later
// in the word.
template <class C>
TBasicString<C> GetWord(const TBasicString<C>& text, int& position, GChar<C> marker) {
    if (position > text.Length()) {
        return {};
    }
    const int start = text.Pos(marker, std::max(position, 1));
    if (start == 0 || start == text.Length()) {
        position = text.Length();
        return {};
    }
    position = start + 1;
    if (!IsIn(UTL::GetWordCharsW(), text[position])) {
        return {};
    }
    int end = position;
    while (IsWordChar(CharAt(text, end))) {
        ++end;
    }
    // When the word ends the text, `end` is one past it, but position stays on the last character.
    // A loop that waits for position to exceed the length would not finish.
    position = std::min(end, text.Length());
    return text.SubString(start, end - start);
}

template <class C>
TBasicString<C> GetWord(const TBasicString<C>& text, GChar<C> marker) {
    int position = 1;
    return GetWord(text, position, marker);
}

// Knows no nesting: "a(b(c)d)" gives "b(c". The close is looked for behind the open, so both may
// be the same character.
template <class C>
TBasicString<C> DelimSubString2(const TBasicString<C>& text, GChar<C> open, GChar<C> close, int start) {
    const int first = text.Pos(open, std::max(start, 1));
    const int last = first > 0 ? text.Pos(close, first + 1) : 0;
    return last > 0 ? text.SubString(first + 1, last - first - 1) : TBasicString<C>();
}

template <class C>
TBasicString<C> DelimSubString(const TBasicString<C>& text, GChar<C> delimiter, int start) {
    return DelimSubString2(text, delimiter, delimiter, start);
}

// The content keeps inner delimiters but loses escape characters: with ! as escape, "(a(b)!)c)"
// gives "a(b))c" and position becomes 10. If the expected opening is absent, position stays where
// it was looked for; if the part is not closed, position ends beyond the text.
template <class C>
TBasicString<C> GetSubString(const TBasicString<C>& text, int& position, bool skipBlanks, GChar<C> open, GChar<C> close,
                             GChar<C> escape) {
    position = FindOpening(text, std::max(position, 1), skipBlanks, open);
    if (position > text.Length() || text[position] != open) {
        return {};
    }

    TBasicString<C> content;
    int depth = 1;
    for (++position; position <= text.Length(); ++position) {
        const C c = text[position];
        // The close is tested before the open, so that with equal delimiters the second one ends
        // the part instead of nesting.
        if (c == close) {
            --depth;
        } else if (c == open) {
            ++depth;
        } else if (c == escape && escape != 0) {
            // Steps onto the escaped character, which is appended below without being tested as a
            // delimiter.
            ++position;
        }
        if (depth == 0) {
            break;
        }
        content += CharAt(text, position);
    }
    // The break skips the loop's own increment, so this is the step past the close.
    ++position;
    return depth == 0 ? content : TBasicString<C>();
}

template <class C>
TBasicString<C> GetSubString(const TBasicString<C>& text, bool skipBlanks, GChar<C> open, GChar<C> close,
                             GChar<C> escape) {
    int position = 1;
    return GetSubString(text, position, skipBlanks, open, close, escape);
}

template <class C>
TBasicString<C> DeleteSubStrings(const TBasicString<C>& text, GChar<C> open, GChar<C> close) {
    TBasicString<C> result;
    int depth = 0;
    for (const C c : text) {
        // Depth falls before the character is copied and rises after it, which is what keeps the
        // outermost pair in the result. A close without an open is copied like other text.
        if (c == close && c != open && depth > 0) {
            --depth;
        }
        if (depth == 0) {
            result += c;
        }
        if (c == open) {
            ++depth;
        }
    }
    return result;
}

UnicodeString DelDelimitedSubStrings(const UnicodeString& text, const UnicodeString& openText,
                                     const UnicodeString& closeText, const UnicodeString& quotes) {
    // An empty delimiter would give the loop no length to advance by.
    if (openText.IsEmpty() || closeText.IsEmpty()) {
        return text;
    }
    UnicodeString result;
    Private::CQuoteTracker tracker(quotes);
    int depth = 0;
    for (int i = 1; i <= text.Length();) {
        // The tracker has to see each step once, also inside a removed part, where a quoted close
        // does not count either. When a part is never closed, the rest of the text is dropped.
        const bool quoted = tracker.IsQuoted(text[i]);
        if (!quoted && BeginsWith(text, openText, i)) {
            ++depth;
            i += openText.Length();
        } else if (!quoted && depth > 0 && BeginsWith(text, closeText, i)) {
            --depth;
            i += closeText.Length();
        } else {
            if (depth == 0) {
                result += text[i];
            }
            ++i;
        }
    }
    return result;
}

// If the command is absent, the character tested is an unrelated one, but both outcomes are 0.
template <class C>
int GetCommandPosition(const TBasicString<C>& text, const GText<C>& command) {
    const int position = text.Pos(command);
    return IsWordChar(CharAt(text, position + command.Length())) ? 0 : position;
}

template <class C>
TBasicString<C> GetCommandParameter(const TBasicString<C>& text, const GText<C>& command, GChar<C> open, GChar<C> close,
                                    GChar<C> escape) {
    int end = 0;
    return ReadParameter(text, GetCommandPosition(text, command), end, command, open, close, escape);
}

// True with an empty parameter means that the command is there without a readable one.
bool GetCommandParameter2(UnicodeString& parameter, const UnicodeString& text, const UnicodeString& command,
                          char16_t open, char16_t close, char16_t escape) {
    if (GetCommandPosition(text, command) == 0) {
        return false;
    }
    parameter = GetCommandParameter(text, command, open, close, escape);
    return true;
}

template <class C>
TBasicString<C> CutCommandParameter(TBasicString<C>& text, const GText<C>& command, GChar<C> open, GChar<C> close,
                                    GChar<C> escape) {
    const int start = GetCommandPosition(text, command);
    int end = 0;
    TBasicString<C> parameter = ReadParameter(text, start, end, command, open, close, escape);
    // The deleted range covers the command, the blanks after it and the delimiters. On an empty
    // result the text is unchanged.
    if (!parameter.IsEmpty()) {
        text.Delete(start, end - start);
    }
    return parameter;
}

// Takes out the command's own characters only; a parameter behind it stays in the text.
template <class C>
bool CutCommand(TBasicString<C>& text, const GText<C>& command) {
    const int start = GetCommandPosition(text, command);
    text.Delete(start, command.Length());
    return start > 0;
}

// Cutting "-Load" from "-Load (abc) x" gives start 1 and end 12, so 11 characters go and " x"
// remains. The parameter is overwritten in any case, with an empty text when the command is not
// found.
bool CutCommand(UnicodeString& text, UnicodeString& parameter, const UnicodeString& command, char16_t open,
                char16_t close, char16_t escape) {
    const int start = GetCommandPosition(text, command);
    int end = 0;
    parameter = ReadParameter(text, start, end, command, open, close, escape);
    text.Delete(start, end - start);
    return start > 0;
}

template <class C>
int ShortCutPos(const TBasicString<C>& text, GChar<C> marker) {
    const int position = Pos_N2(text, marker);
    return position < text.Length() ? position : 0;
}

// Steps over markers in pairs from the left: in "a&&b&c" the pair at 2 is skipped and 5 is
// returned; in "&&&a" it is 3.
template <class C>
int Pos_N2(const TBasicString<C>& text, GChar<C> marker) {
    int position = text.Pos(marker);
    while (position > 0 && CharAt(text, position + 1) == marker) {
        position = text.Pos(marker, position + 2);
    }
    return position;
}

// Each round shortens the text by one single marker, so the loop ends. Pairs stay doubled: "&File
// && &Edit" becomes "File && Edit".
template <class C>
TBasicString<C> ClearShortCut(const TBasicString<C>& text, GChar<C> marker) {
    TBasicString<C> result = text;
    while (const int position = Pos_N2(result, marker)) {
        result.Delete(position, 1);
    }
    return result;
}

// An empty result means that no token is left. A caller's loop must stop there, since adding a
// length of 0 would not move it on.
UnicodeString GetNextSqlToken(const UnicodeString& text, int& position) {
    position = std::max(position, 1);
    while (position < text.Length() && TCharacter::IsWhiteSpace(text[position])) {
        ++position;
    }
    if (position > text.Length() || TCharacter::IsWhiteSpace(text[position])) {
        return {};
    }
    return text.SubString(position, FindSqlTokenEnd(text, position) - position + 1);
}

// The templates are defined in this source, so other sources can link only to the forms
// instantiated here. A new twin function needs its line in this list.
#define TWINS(C, Text)                                                    \
    template Text GetWord(const Text&, int&, C);                          \
    template Text GetWord(const Text&, C);                                \
    template Text DelimSubString2(const Text&, C, C, int);                \
    template Text DelimSubString(const Text&, C, int);                    \
    template Text GetSubString(const Text&, int&, bool, C, C, C);         \
    template Text GetSubString(const Text&, bool, C, C, C);               \
    template Text DeleteSubStrings(const Text&, C, C);                    \
    template int GetCommandPosition(const Text&, const Text&);            \
    template Text GetCommandParameter(const Text&, const Text&, C, C, C); \
    template Text CutCommandParameter(Text&, const Text&, C, C, C);       \
    template bool CutCommand(Text&, const Text&);                         \
    template int ShortCutPos(const Text&, C);                             \
    template int Pos_N2(const Text&, C);                                  \
    template Text ClearShortCut(const Text&, C);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
