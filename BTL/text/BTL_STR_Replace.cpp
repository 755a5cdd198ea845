#include "BTL/text/BTL_STR_Replace.h"

#include <algorithm>

#include "BTL/text/BTL_STR_Substrings.h"
#include "BTL/text/BTL_STR_Twins.h"
#include "BTL/text/BTL_STR_Words.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

template <class C>
TBasicString<C> ExchangeAt(TBasicString<C> text, int position, int length, const GText<C>& newText, int maxLength) {
    if (position > 0) {
        text.Delete(position, length).Insert(newText, position);
    }
    if (maxLength > 0) {
        ReduceLength(text, maxLength);
    }
    return text;
}

std::vector<UnicodeString> ItemsInParentheses(const UnicodeString& text, int start) {
    TStringList items;
    items.setCommaText(DelimSubString2(text, u'(', u')', start));
    return items.ToStringArray();
}

UnicodeString ExpandCalls(UnicodeString text, const UnicodeString& macro, const UnicodeString& body) {
    const UnicodeString name = LeftSubStringUntil(macro, u'(');
    const std::vector<UnicodeString> parameters = ItemsInParentheses(macro, 1);

    // Each call needs a parenthesis of the given text. More expansions than that come from the body calling itself.
    for (int calls = CountChar(text, u')'); calls > 0; --calls) {
        const int start = text.Pos(name);
        const int end = start > 0 ? text.Pos(u')', start) : 0;
        if (end == 0) {
            break;
        }
        const std::vector<UnicodeString> arguments = ItemsInParentheses(text, start);
        UnicodeString expansion = body;
        for (std::size_t i = 0; i < std::min(parameters.size(), arguments.size()); ++i) {
            expansion = ExchangeAll(expansion, u'%' + parameters[i], arguments[i]);
        }
        text = ExchangeAt(text, start, end - start + 1, expansion, 0);
    }
    return text;
}

}  // namespace

template <class C>
TBasicString<C> ExchangeAll(const TBasicString<C>& text, const GText<C>& oldText, const GText<C>& newText) {
    return TBasicString<C>(StringReplace(text, oldText, newText, rfReplaceAll));
}

template <class C>
TBasicString<C> ExchangeAll(const TBasicString<C>& text, GChar<C> character, const GText<C>& newText) {
    return ExchangeAll(text, TBasicString<C>(character), newText);
}

UnicodeString ExchangeAll(const UnicodeString& text, const UnicodeString& oldText, const UnicodeString& newText,
                          const UnicodeString& quotes) {
    UnicodeString result;
    Private::CQuoteTracker tracker(quotes);
    for (int i = 1; i <= text.Length();) {
        if (!tracker.IsQuoted(text[i]) && !oldText.IsEmpty() && BeginsWith(text, oldText, i)) {
            result += newText;
            i += oldText.Length();
        } else {
            result += text[i++];
        }
    }
    return result;
}

template <class C>
TBasicString<C> Exchange1stSubStr(const TBasicString<C>& text, const GText<C>& oldText, const GText<C>& newText,
                                  int maxLength) {
    return ExchangeAt(text, text.Pos(oldText), oldText.Length(), newText, maxLength);
}

UnicodeString Exchange1stSubStrIC(const UnicodeString& text, const UnicodeString& oldText, const UnicodeString& newText,
                                  int maxLength) {
    return ExchangeAt(text, text.LowerCase().Pos(oldText.LowerCase()), oldText.Length(), newText, maxLength);
}

void Exchange1stSubStrs(TStrings* lines, const UnicodeString& oldText, const UnicodeString& newText, int maxLength) {
    for (int i = 0; i < lines->getCount(); ++i) {
        lines->setString(i, Exchange1stSubStr(lines->getString(i), oldText, newText, maxLength));
    }
}

void Exchange1stSubStrs(TStrings* lines, const AnsiString& oldText, const AnsiString& newText, int maxLength) {
    Exchange1stSubStrs(lines, UnicodeString(oldText), UnicodeString(newText), maxLength);
}

UnicodeString Delete1stSubString(UnicodeString& text, const UnicodeString& subText) {
    return text.Delete(text.Pos(subText), subText.Length());
}

template <class C>
TBasicString<C> CharReplace(const TBasicString<C>& text, GChar<C> from, GChar<C> to) {
    TBasicString<C> result = text;
    std::ranges::replace(result, from, to);
    return result;
}

template <class C>
TBasicString<C> DeleteChars(const TBasicString<C>& text, GChar<C> character) {
    return ExchangeAll(text, character, {});
}

template <class C>
TBasicString<C> ClearBlanks(const TBasicString<C>& text) {
    return DeleteChars(text.Trim(), ' ');
}

template <class C>
TBasicString<C> SQLValueDelim(const TBasicString<C>& text) {
    return ExchangeAll(text, C{'\''}, AnsiString("''"));
}

template <class C>
TBasicString<C> ApplyMacro(const TBasicString<C>& text, const GText<C>& macro, const GText<C>& body) {
    return macro.Pos(C{'('}) == 0 ? ExchangeAll(text, macro, body) : TBasicString<C>(ExpandCalls(text, macro, body));
}

template <class C>
TBasicString<C> TransformToValidIdent(const TBasicString<C>& text, GChar<C> replacement) {
    TBasicString<C> result;
    for (int i = 1; i <= text.Length(); ++i) {
        if (Private::IsIdentChar(text[i]) && (i > 1 || !Private::IsDigit(text[i]))) {
            result += text[i];
        } else if (replacement != 0) {
            result += replacement;
        }
    }
    return result;
}

template <class C>
TBasicString<C> TransformToValidIdent(const TBasicString<C>& text, GChar<C> replacement, const GText<C>& prefix) {
    static int counter = 0;
    const TBasicString<C> result = TransformToValidIdent(text, replacement);
    return result.IsEmpty() ? prefix + TBasicString<C>(IntToStr(++counter)) : result;
}

#define TWINS(C, Text)                                                           \
    template Text ExchangeAll(const Text&, const Text&, const Text&);            \
    template Text ExchangeAll(const Text&, C, const Text&);                      \
    template Text Exchange1stSubStr(const Text&, const Text&, const Text&, int); \
    template Text CharReplace(const Text&, C, C);                                \
    template Text DeleteChars(const Text&, C);                                   \
    template Text ClearBlanks(const Text&);                                      \
    template Text SQLValueDelim(const Text&);                                    \
    template Text ApplyMacro(const Text&, const Text&, const Text&);             \
    template Text TransformToValidIdent(const Text&, C);                         \
    template Text TransformToValidIdent(const Text&, C, const Text&);
BTL_INSTANTIATE_TWINS(TWINS)

}  // namespace BTL
