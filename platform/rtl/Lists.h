#pragma once

#include <vector>

#include "platform/rtl/Event.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Strings.h"

class TEncoding;
class TStream;

/// Lines of text, counted from 0, each with an object that the list does not own. An index outside the list raises
/// EStringListError. Searches ignore case.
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
    /// The same lines, compared exactly.
    bool Equals(const TStrings* other) const;

    /// The parts of a line "name=value"; both are empty for a line without '='.
    UnicodeString getName(int index) const;
    UnicodeString getValueFromIndex(int index) const;

    /// Each line followed by CR LF. Setting splits at CR, LF and CR LF.
    virtual UnicodeString getText() const;
    virtual void setText(const UnicodeString& text);

    /// The lines joined by commas; a line that holds a comma, a quote, a blank or a control character stands in quotes.
    /// Blanks also part the items that are read.
    UnicodeString getCommaText() const;
    void setCommaText(const UnicodeString& text);

    /// Without an encoding, loading follows the byte-order mark.
    void LoadFromStream(TStream* stream, const TEncoding* encoding = nullptr);
    void LoadFromFile(const UnicodeString& fileName, const TEncoding* encoding = nullptr);

    /// Brackets, which nest, around changes that are to be announced as one.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    /// A copy of the lines, for a range-based for.
    std::vector<UnicodeString> ToStringArray() const;

protected:
    /// Called when the outermost update ends.
    virtual void UpdateEnded() {}

    bool isUpdating() const { return updateCount_ > 0; }
    /// Raises unless 0 <= index < limit.
    static void CheckIndex(int index, int limit);

private:
    void Replace(const std::vector<UnicodeString>& lines);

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
    /// From another TStringList it also takes Sorted and Duplicates.
    void Assign(const TPersistent* source) override;

    int IndexOf(const UnicodeString& text) const override;
    /// For a sorted list: `index` becomes the first equal line, or the place where the text would go.
    bool Find(const UnicodeString& text, int& index) const;

    void Sort();
    void setSorted(bool sorted);
    void setDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }

    /// An owning list deletes each object that it drops or refuses, so it must not be given those of another list.
    void setOwnsObjects(bool owns) { ownsObjects_ = owns; }

    /// Fired after each change outside an update, and at the end of an update.
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

protected:
    void UpdateEnded() override { AnnounceChange(); }

private:
    struct Item {
        UnicodeString text;
        TObject* object = nullptr;
    };

    void CheckUnsorted() const;
    void AnnounceChange();
    void Drop(TObject* object) const;

    std::vector<Item> items_;
    bool sorted_ = false;
    bool ownsObjects_ = false;
    TDuplicates duplicates_ = dupIgnore;
    TNotifyEvent onChange_;
};
