#pragma once

#include <utility>
#include <vector>

#include "platform/rtl/Strings.h"

class TObject;
class TStrings;

namespace BTL {

class CStringPair : public std::pair<UnicodeString, UnicodeString> {
public:
    CStringPair(const UnicodeString& firstText, const UnicodeString& secondText) : pair(firstText, secondText) {}
};

/// Pairs of texts in the order of their addition; duplicates are allowed.
class CStringPairs : public std::vector<CStringPair> {
public:
    void Add(const UnicodeString& first, const UnicodeString& second);
    /// From lines "first=second", both trimmed. A line without '=' is skipped.
    void Add(const TStrings* lines);
    /// Unequal counts are an assertion, after which the shorter list decides.
    void Add(const TStrings* firsts, const TStrings* seconds);

    /// Add...To appends to the list and Get... replaces its lines. Each new line carries the object.
    void AddPairsTo(TStrings* lines) const;
    void AddFirstsTo(TStrings* lines, TObject* object = nullptr) const;
    void AddSecondsTo(TStrings* lines, TObject* object = nullptr) const;
    void AddFirstsInFrontTo(TStrings* lines, TObject* object = nullptr) const;
    void AddSecondsInFrontTo(TStrings* lines, TObject* object = nullptr) const;
    void GetPairs(TStrings* lines) const;
    void GetFirsts(TStrings* lines, TObject* object = nullptr) const;
    void GetSeconds(TStrings* lines, TObject* object = nullptr) const;

    int getCount() const { return static_cast<int>(size()); }
    const CStringPair& getItem(int index) const { return (*this)[index]; }
    /// The first pair with exactly this text, or null.
    const CStringPair* FindFirst(const UnicodeString& text) const;
    const CStringPair* FindSecond(const UnicodeString& text) const;

    void SortByFirstLengths(bool longestFirst);
    void SortBySecondLengths(bool longestFirst);

    /// The separator stands inside each pair, the delimiter between pairs.
    UnicodeString GetText(const UnicodeString& separator, const UnicodeString& delimiter) const;

    /// "column=:parameter and ..." from pairs of names; a pair without a second text is a whole condition. The texts
    /// enter the SQL as they are, so they must be the program's own.
    UnicodeString GetSQLParamFilter(const UnicodeString& prefix = u":") const;
    /// "first=second" of the only pair; empty for any other count.
    UnicodeString GetSQLMasterLink() const;

    /// With pairs of macro and folder: the first pair that changes the text wins, and changes one place only.
    UnicodeString ReplaceMacroToPath(const UnicodeString& text) const;
    /// Goes on until nothing changes, or until it is plain that a macro contains itself.
    UnicodeString ReplaceMacroToPathRecursive(const UnicodeString& text) const;
    /// Ignores the case of the folder.
    UnicodeString ReplacePathToMacro(const UnicodeString& text) const;
};

}  // namespace BTL
