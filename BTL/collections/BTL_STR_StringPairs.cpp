#include "BTL/collections/BTL_STR_StringPairs.h"

#include <algorithm>

#include "BTL/core/UTL_Assert.h"
#include "BTL/text/BTL_STR_Replace.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

using Side = UnicodeString CStringPair::*;
constexpr Side kFirst = &CStringPair::first;
constexpr Side kSecond = &CStringPair::second;

/// Far more macros than a path holds.
constexpr int kMaxMacroPasses = 256;

void Append(const CStringPairs& pairs, Side side, TStrings* lines, TObject* object) {
    for (const CStringPair& pair : pairs) {
        lines->AddObject(pair.*side, object);
    }
}

void Prepend(const CStringPairs& pairs, Side side, TStrings* lines, TObject* object) {
    for (int i = 0; i < pairs.getCount(); ++i) {
        lines->InsertObject(i, pairs[i].*side, object);
    }
}

const CStringPair* Find(const CStringPairs& pairs, Side side, const UnicodeString& text) {
    const auto found = std::ranges::find(pairs, text, side);
    return found != pairs.end() ? &*found : nullptr;
}

void SortByLengths(CStringPairs& pairs, Side side, bool longestFirst) {
    const int direction = longestFirst ? -1 : 1;
    std::ranges::stable_sort(pairs, {}, [&](const CStringPair& pair) { return direction * (pair.*side).Length(); });
}

/// The first result of replace(macro, folder) that differs from the text.
UnicodeString ReplaceOnce(const CStringPairs& pairs, const UnicodeString& text, const auto& replace) {
    for (const auto& [macro, path] : pairs) {
        const bool delimited = path.EndsWith(u"\\") || path.EndsWith(u"/");
        UnicodeString result = replace(macro, delimited ? ExtractFileDir(path) : path);
        if (result != text) {
            return result;
        }
    }
    return text;
}

}  // namespace

void CStringPairs::Add(const UnicodeString& first, const UnicodeString& second) {
    emplace_back(first, second);
}

void CStringPairs::Add(const TStrings* lines) {
    for (const UnicodeString& line : lines->ToStringArray()) {
        if (const int equals = line.Pos(u'=')) {
            Add(line.SubString(1, equals - 1).Trim(), line.SubString(equals + 1).Trim());
        }
    }
}

void CStringPairs::Add(const TStrings* firsts, const TStrings* seconds) {
    UTL::Verify(firsts->getCount() == seconds->getCount(), "BTL_STR_StringPairs", 68);
    for (int i = 0; i < std::min(firsts->getCount(), seconds->getCount()); ++i) {
        Add(firsts->getString(i), seconds->getString(i));
    }
}

void CStringPairs::AddPairsTo(TStrings* lines) const {
    for (const auto& [first, second] : *this) {
        lines->Add(first + u'=' + second);
    }
}

void CStringPairs::AddFirstsTo(TStrings* lines, TObject* object) const {
    Append(*this, kFirst, lines, object);
}

void CStringPairs::AddSecondsTo(TStrings* lines, TObject* object) const {
    Append(*this, kSecond, lines, object);
}

void CStringPairs::AddFirstsInFrontTo(TStrings* lines, TObject* object) const {
    Prepend(*this, kFirst, lines, object);
}

void CStringPairs::AddSecondsInFrontTo(TStrings* lines, TObject* object) const {
    Prepend(*this, kSecond, lines, object);
}

void CStringPairs::GetPairs(TStrings* lines) const {
    lines->Clear();
    AddPairsTo(lines);
}

void CStringPairs::GetFirsts(TStrings* lines, TObject* object) const {
    lines->Clear();
    AddFirstsTo(lines, object);
}

void CStringPairs::GetSeconds(TStrings* lines, TObject* object) const {
    lines->Clear();
    AddSecondsTo(lines, object);
}

const CStringPair* CStringPairs::FindFirst(const UnicodeString& text) const {
    return Find(*this, kFirst, text);
}

const CStringPair* CStringPairs::FindSecond(const UnicodeString& text) const {
    return Find(*this, kSecond, text);
}

void CStringPairs::SortByFirstLengths(bool longestFirst) {
    SortByLengths(*this, kFirst, longestFirst);
}

void CStringPairs::SortBySecondLengths(bool longestFirst) {
    SortByLengths(*this, kSecond, longestFirst);
}

UnicodeString CStringPairs::GetText(const UnicodeString& separator, const UnicodeString& delimiter) const {
    UnicodeString text;
    for (const CStringPair& pair : *this) {
        if (&pair != &front()) {
            text += delimiter;
        }
        text += pair.first + separator + pair.second;
    }
    return text;
}

UnicodeString CStringPairs::GetSQLParamFilter(const UnicodeString& prefix) const {
    UnicodeString filter;
    for (const auto& [column, parameter] : *this) {
        AddString(filter, parameter.IsEmpty() ? u'(' + column + u')' : column + u'=' + prefix + parameter, u" and ");
    }
    return filter;
}

UnicodeString CStringPairs::GetSQLMasterLink() const {
    return size() == 1 ? GetText(u"=", {}) : UnicodeString();
}

UnicodeString CStringPairs::ReplaceMacroToPath(const UnicodeString& text) const {
    return ReplaceOnce(*this, text, [&](const UnicodeString& macro, const UnicodeString& folder) {
        return Exchange1stSubStr(text, macro, folder);
    });
}

UnicodeString CStringPairs::ReplaceMacroToPathRecursive(const UnicodeString& text) const {
    UnicodeString result = text;
    for (int pass = 0; pass < kMaxMacroPasses; ++pass) {
        UnicodeString next = ReplaceMacroToPath(result);
        if (next == result) {
            break;
        }
        result = std::move(next);
    }
    return result;
}

UnicodeString CStringPairs::ReplacePathToMacro(const UnicodeString& text) const {
    return ReplaceOnce(*this, text, [&](const UnicodeString& macro, const UnicodeString& folder) {
        return Exchange1stSubStrIC(text, folder, macro);
    });
}

}  // namespace BTL
