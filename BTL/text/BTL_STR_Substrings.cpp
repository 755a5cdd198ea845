#include "BTL/text/BTL_STR_Substrings.h"

#include <algorithm>
#include <utility>

#include "BTL/text/BTL_STR_Twins.h"

namespace BTL {

template <class C>
int CharPos(const C* text, GChar<C> character) {
    return TBasicString<C>(text).Pos(character);
}

template <class C>
int Pos(const TBasicString<C>& text, GChar<C> character) {
    return CharPos(text.c_str(), character);
}

template <class C>
int Pos(const TBasicString<C>& text, const GText<C>& subText, int start) {
    start = std::max(start, 1);
    if (start > text.Length() || subText.IsEmpty()) {
        return 0;
    }
    // The search ends at a NUL, as it does in a C text.
    const std::size_t index = std::basic_string_view<C>(text.c_str() + start - 1).find(subText.view());
    return index == std::string::npos ? 0 : start + static_cast<int>(index);
}

template <class C>
int PosIC(const TBasicString<C>& text, const GText<C>& subText) {
    return text.UpperCase().Pos(subText.UpperCase());
}

template <class C>
int CharRPos(const TBasicString<C>& text, GChar<C> character, int length) {
    return RPos(text, TBasicString<C>(character), length);
}

template <class C>
int RPos(const TBasicString<C>& text, const GText<C>& subText, int length) {
    const std::size_t index = text.view().substr(0, length < 0 ? text.Length() : length).rfind(subText.view());
    return subText.IsEmpty() || index == std::string::npos ? 0 : static_cast<int>(index) + 1;
}

template <class C>
int RIPos(const TBasicString<C>& text, const GText<C>& subText, int length) {
    return RPos(text.UpperCase(), subText.UpperCase(), length);
}

char CharUpperW(char character) {
    return AnsiString(character).UpperCase()[1];
}

char16_t CharUpperW(char16_t character) {
    return UnicodeString(character).UpperCase()[1];
}

bool BeginsWith(const UnicodeString& text, const UnicodeString& subText, int position) {
    return position >= 1 && position <= text.Length() + 1 &&
           text.view().substr(position - 1).starts_with(subText.view());
}

int EndsWith(const UnicodeString& text, const UnicodeString& subText) {
    return !subText.IsEmpty() && text.EndsWith(subText) ? text.Length() - subText.Length() + 1 : 0;
}

int IEndsWith(const UnicodeString& text, const UnicodeString& subText) {
    return EndsWith(text.UpperCase(), subText.UpperCase());
}

template <class C>
int CountChar(const C* text, GChar<C> character) {
    return CountChar(TBasicString<C>(text), character);
}

template <class C>
int CountChar(const TBasicString<C>& text, GChar<C> character) {
    return static_cast<int>(std::ranges::count(text, character));
}

template <class C>
bool IsText(const TBasicString<C>& text) {
    return std::ranges::any_of(text, [](C c) { return Private::IsLetter(static_cast<unsigned char>(c)); });
}

template <class C>
TBasicString<C> LeftSubString(const TBasicString<C>& text, int count) {
    return text.SubString(1, count);
}

template <class C>
TBasicString<C> LeftSubStringUntil(const TBasicString<C>& text, GChar<C> character) {
    return TBasicString<C>(text.view().substr(0, text.view().find(character)));
}

template <class C>
TBasicString<C> RightSubString(const TBasicString<C>& text, int count) {
    return text.SubString(text.Length() - std::max(count, 0) + 1);
}

template <class C>
TBasicString<C> RightSubStringAt(const TBasicString<C>& text, int position) {
    return text.SubString(position);
}

template <class C>
void DeleteLeft(TBasicString<C>& text, int count) {
    text.Delete(1, count);
}

template <class C>
void DeleteRight(TBasicString<C>& text, int count) {
    text.SetLength(text.Length() - std::clamp(count, 0, text.Length()));
}

template <class C>
void DeleteRightAt(TBasicString<C>& text, int position) {
    ReduceLength(text, std::max(position, 1) - 1);
}

template <class C>
TBasicString<C> ConsumeLeftSubString(TBasicString<C>& text, const GText<C>& delimiter, bool wholeIfMissing) {
    const int position = text.Pos(delimiter);
    if (position == 0) {
        return wholeIfMissing ? std::exchange(text, {}) : TBasicString<C>();
    }
    TBasicString<C> left = text.SubString(1, position - 1);
    text.Delete(1, left.Length() + delimiter.Length());
    return left;
}

template <class C>
void GetSubStrings(const TBasicString<C>& text, const GText<C>& delimiter, GText<C>& left, GText<C>& right) {
    right = text;
    left = ConsumeLeftSubString(right, delimiter, true);
}

template <class C>
void TrimEnd(TBasicString<C>& text) {
    text = text.TrimRight();
}

template <class C>
bool ReduceLength(TBasicString<C>& text, int length, const GText<C>& suffix) {
    if (length < 0 || length >= text.Length()) {
        return false;
    }
    text.SetLength(length) += suffix;
    return true;
}

UnicodeString ShrinkString(const UnicodeString& text, int length, const UnicodeString& suffix) {
    UnicodeString result = text;
    ReduceLength(result, length, suffix);
    return result;
}

template <class C>
bool IsQuotedStr(const TBasicString<C>& text, GChar<C> quote) {
    return text.Length() > 1 && text[1] == quote && text[text.Length()] == quote;
}

template <class C>
TBasicString<C> ExtractQuotedStr(const TBasicString<C>& text, GChar<C> quote) {
    auto inner = text.view();
    inner.remove_prefix(inner.starts_with(quote) ? 1 : 0);
    inner.remove_suffix(inner.ends_with(quote) ? 1 : 0);
    return TBasicString<C>(inner);
}

template <class C>
TBasicString<C>& AddString(TBasicString<C>& text, const GText<C>& part, const GText<C>& separator) {
    return text += text.IsEmpty() ? part : separator + part;
}

UnicodeString StrCatW(const UnicodeString& first, const UnicodeString& second, const UnicodeString& separator) {
    return first.IsEmpty() || second.IsEmpty() ? first + second : first + separator + second;
}

template <class C>
TBasicString<C> ConcatenateStrings(const TBasicString<C>& first, const GText<C>& second, int maxLength,
                                   const GText<C>& filler) {
    if (first.Length() + second.Length() <= maxLength) {
        return first + second;
    }
    return first.SubString(1, std::max(maxLength, 0) - filler.Length() - second.Length()) + filler + second;
}

template <class C>
TBasicString<C> FillString(const TBasicString<C>& text, int width, GChar<C> character) {
    return width > text.Length() ? text + TBasicString<C>::StringOfChar(character, width - text.Length()) : text;
}

template <class C>
TBasicString<C> FillStringLeft(const TBasicString<C>& text, int width, GChar<C> character) {
    return width > text.Length() ? TBasicString<C>::StringOfChar(character, width - text.Length()) + text : text;
}

#define TWINS(C, Text)                                                            \
    template int CharPos(const C*, C);                                            \
    template int Pos(const Text&, C);                                             \
    template int Pos(const Text&, const Text&, int);                              \
    template int PosIC(const Text&, const Text&);                                 \
    template int CharRPos(const Text&, C, int);                                   \
    template int RPos(const Text&, const Text&, int);                             \
    template int RIPos(const Text&, const Text&, int);                            \
    template int CountChar(const C*, C);                                          \
    template int CountChar(const Text&, C);                                       \
    template bool IsText(const Text&);                                            \
    template Text LeftSubString(const Text&, int);                                \
    template Text LeftSubStringUntil(const Text&, C);                             \
    template Text RightSubString(const Text&, int);                               \
    template Text RightSubStringAt(const Text&, int);                             \
    template void DeleteLeft(Text&, int);                                         \
    template void DeleteRight(Text&, int);                                        \
    template void DeleteRightAt(Text&, int);                                      \
    template Text ConsumeLeftSubString(Text&, const Text&, bool);                 \
    template void GetSubStrings(const Text&, const Text&, Text&, Text&);          \
    template void TrimEnd(Text&);                                                 \
    template bool ReduceLength(Text&, int, const Text&);                          \
    template bool IsQuotedStr(const Text&, C);                                    \
    template Text ExtractQuotedStr(const Text&, C);                               \
    template Text& AddString(Text&, const Text&, const Text&);                    \
    template Text ConcatenateStrings(const Text&, const Text&, int, const Text&); \
    template Text FillString(const Text&, int, C);                                \
    template Text FillStringLeft(const Text&, int, C);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
