#pragma once

#include <vector>

#include "platform/rtl/Event.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Strings.h"

class TEncoding;
class TStream;

/// Lines of text, counted from 0, each with an object that the list does not own. An index outside the list raises
/// EStringListError. Searches ignore case unless a derived list says otherwise.
class TStrings : public TPersistent {
public:
    DECLARE_CLASS();

    virtual int getCount() const = 0;
    virtual UnicodeString getString(int index) const = 0;
    virtual void setString(int index, const UnicodeString& text);
    virtual TObject* getObject(int index) const;
    virtual void setObject(int index, TObject* object);

    virtual void Insert(int index, const UnicodeString& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    /// Return the index of the line.
    virtual int AddObject(const UnicodeString& text, TObject* object);
    int Add(const UnicodeString& text) { return AddObject(text, nullptr); }
    void AddStrings(const TStrings* other);
    void InsertObject(int index, const UnicodeString& text, TObject* object);
    /// Takes the lines and objects of another TStrings.
    void Assign(const TPersistent* source) override;

    /// -1 when there is none.
    virtual int IndexOf(const UnicodeString& text) const;
    int IndexOfObject(const TObject* object) const;
    int IndexOfName(const UnicodeString& name) const;
    /// The same lines, compared exactly.
    bool Equals(const TStrings* other) const;

    /// The parts of a line "name=value"; both are empty for a line without '='.
    UnicodeString getName(int index) const;
    UnicodeString getValueFromIndex(int index) const;
    UnicodeString getValue(const UnicodeString& name) const;
    /// An empty value deletes the line.
    void setValue(const UnicodeString& name, const UnicodeString& value);

    /// Each line followed by CR LF. Setting splits at CR, LF and CR LF.
    virtual UnicodeString getText() const;
    virtual void setText(const UnicodeString& text);

    /// The lines joined by the delimiter; a line that holds it, a quote or (unless the delimiter is strict) a blank or
    /// control character stands in quotes. Unless the delimiter is strict, blanks also part the items that are read.
    UnicodeString getDelimitedText() const;
    void setDelimitedText(const UnicodeString& text);
    char16_t getDelimiter() const { return syntax_.delimiter; }
    void setDelimiter(char16_t delimiter) { syntax_.delimiter = delimiter; }
    char16_t getQuoteChar() const { return syntax_.quote; }
    void setQuoteChar(char16_t quote) { syntax_.quote = quote; }
    bool getStrictDelimiter() const { return syntax_.strict; }
    void setStrictDelimiter(bool strict) { syntax_.strict = strict; }
    /// The delimited text with ',' and '"'.
    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& text);

    /// Without an encoding, loading follows the byte-order mark and saving writes ANSI.
    void LoadFromStream(TStream* stream, const TEncoding* encoding = nullptr);
    void LoadFromFile(const UnicodeString& fileName, const TEncoding* encoding = nullptr);
    void SaveToStream(TStream* stream, const TEncoding* encoding = nullptr) const;
    void SaveToFile(const UnicodeString& fileName, const TEncoding* encoding = nullptr) const;

    /// Brackets, which nest, around changes that are to be announced as one.
    void BeginUpdate();
    void EndUpdate();

    /// A copy of the lines, for a range-based for.
    std::vector<UnicodeString> ToStringArray() const;

protected:
    /// Called when the outermost update starts and ends.
    virtual void SetUpdateState(bool /*updating*/) {}
    virtual bool SameStrings(const UnicodeString& left, const UnicodeString& right) const;

    bool isUpdating() const { return updateCount_ > 0; }
    /// Raises unless 0 <= index < limit.
    static void CheckIndex(int index, int limit);

private:
    struct Syntax {
        char16_t delimiter = u',';
        char16_t quote = u'"';
        bool strict = false;
    };

    UnicodeString Join(Syntax syntax) const;
    void Split(const UnicodeString& text, Syntax syntax);
    void Replace(const std::vector<UnicodeString>& lines);

    Syntax syntax_;
    int updateCount_ = 0;
};

/// What a sorted list does with a line that it already has.
enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
    DECLARE_CLASS();

    ~TStringList() override;

    int getCount() const override { return static_cast<int>(items_.size()); }
    UnicodeString getString(int index) const override;
    /// Like Insert, it raises on a sorted list.
    void setString(int index, const UnicodeString& text) override;
    TObject* getObject(int index) const override;
    void setObject(int index, TObject* object) override;

    void Insert(int index, const UnicodeString& text) override;
    void Delete(int index) override;
    void Clear() override;
    int AddObject(const UnicodeString& text, TObject* object) override;
    /// From another TStringList it also takes Sorted, Duplicates and CaseSensitive.
    void Assign(const TPersistent* source) override;

    int IndexOf(const UnicodeString& text) const override;
    /// For a sorted list: `index` becomes the first equal line, or the place where the text would go.
    bool Find(const UnicodeString& text, int& index) const;

    void Sort();
    bool getSorted() const { return sorted_; }
    void setSorted(bool sorted);
    TDuplicates getDuplicates() const { return duplicates_; }
    void setDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool getCaseSensitive() const { return caseSensitive_; }
    void setCaseSensitive(bool caseSensitive);

    /// An owning list deletes each object that it drops or refuses, so it must not be given those of another list.
    bool getOwnsObjects() const { return ownsObjects_; }
    void setOwnsObjects(bool owns) { ownsObjects_ = owns; }

    TNotifyEvent getOnChange() const { return onChange_; }
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

protected:
    /// After each change outside an update, and at the end of an update.
    virtual void Changed();
    void SetUpdateState(bool updating) override;
    bool SameStrings(const UnicodeString& left, const UnicodeString& right) const override;

private:
    struct Item {
        UnicodeString text;
        TObject* object = nullptr;
    };

    int Compare(const UnicodeString& left, const UnicodeString& right) const;
    void CheckUnsorted() const;
    void AnnounceChange();
    void Drop(TObject* object) const;

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    bool ownsObjects_ = false;
    TDuplicates duplicates_ = dupIgnore;
    TNotifyEvent onChange_;
};
