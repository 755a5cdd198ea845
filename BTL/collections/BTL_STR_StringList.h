#pragma once

#include <span>

#include "BTL/collections/BTL_PascalObject.h"
#include "platform/rtl/Lists.h"

namespace BTL {

/// Operations on a string list that is held elsewhere. Indexes count from 0, and one outside the list raises the
/// list's exception. Lines are compared by the list's own rule, by default without case.
class MStringList {
public:
    MStringList(const MStringList&) = delete;
    MStringList& operator=(const MStringList&) = delete;

    int getCount() const { return list_->getCount(); }
    int GetCount() const { return getCount(); }
    UnicodeString operator[](int index) const { return list_->getString(index); }

    void Add(const UnicodeString& text);
    void AddStrings(const TStrings* lines);
    void AddStrings(std::span<const UnicodeString> lines);
    void SetStrings(std::span<const UnicodeString> lines);
    void AddCommaText(const UnicodeString& commaText);
    /// The line is formatted as by printf.
    void Add_VA(const char* format, ...);
    void Add_VA(const char16_t* format, ...);
    void Set_VA(int index, const char* format, ...);
    void Set_VA(int index, const char16_t* format, ...);

    /// Starts the first line when there is none.
    void AppendToLastLine(const UnicodeString& text);
    void TrimEachLine();
    void InsertPrefixToEachLine(const UnicodeString& prefix);
    void AppendSuffixToEachLine(const UnicodeString& suffix);

    /// Lines that are not there are no error.
    void DeleteLast();
    void DeleteAllAt(int index);
    void DeleteAt(int index, int count);
    void RemoveFirst(const UnicodeString& text);
    void RemoveAll(const UnicodeString& text);

    int IndexOf(const UnicodeString& text) const;
    bool ContainsAll(const TStrings* lines) const;
    bool ContainsAll(const UnicodeString& commaText) const;
    /// Compares exactly.
    bool Equals(const MStringList& other) const;
    bool Equals(const TStrings* other) const;

    /// What stands before and after the line's first '='; both are empty without one.
    UnicodeString GetKeyOf(int index) const;
    UnicodeString GetValueOf(int index) const;

    UnicodeString GetDelimitedText(const UnicodeString& delimiter) const;
    UnicodeString GetCommaText() const;

    /// Without an encoding the file is ANSI text. The lines stay when it cannot be read.
    void LoadFromFile(const UnicodeString& file);
    void LoadFromFile(const UnicodeString& file, const TEncoding* encoding);

protected:
    explicit MStringList(TStringList* list) : list_(list) {}
    ~MStringList() = default;

    /// Takes over the other's lines and its rules of order.
    void Assign(const MStringList& other);

private:
    TStringList* list_;
};

/// The operations on a list that stays the caller's.
class CStringListHelper : public MStringList {
public:
    explicit CStringListHelper(TStringList* list) : MStringList(list) {}
};

/// Owns its list, converts to a pointer to it, and copies deeply.
class CStringList : public GPascalObject<TStringList>, public MStringList {
public:
    CStringList() : MStringList(get()) {}
    /// That many empty lines.
    explicit CStringList(int count);
    /// From comma text, or with asLines from the lines of the text.
    explicit CStringList(const UnicodeString& text, bool asLines = false);
    CStringList(const CStringList& other);
    CStringList& operator=(const CStringList& other);
};

/// Always sorted.
class CSortedStringList : public CStringList {
public:
    explicit CSortedStringList(TDuplicates duplicates = dupIgnore);

    /// Never adds a second equal line, whatever the list's rule for duplicates.
    void Add(const UnicodeString& text);
    /// True when there was such a line.
    bool Delete(const UnicodeString& text);

    bool Contains(const UnicodeString& text) const { return Find(text) >= 0; }
    bool Contains(const TStrings* lines) const { return ContainsAll(lines); }
    /// The index, or -1.
    int Find(const UnicodeString& text) const { return IndexOf(text); }
};

}  // namespace BTL
