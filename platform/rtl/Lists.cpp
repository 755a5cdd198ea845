#include "platform/rtl/Lists.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

DEFINE_CLASS(TStrings, TPersistent)
DEFINE_CLASS(TStringList, TStrings)

namespace {

constexpr char16_t kDelimiter = u',';
constexpr char16_t kQuote = u'"';

/// Runs the changes as one update, which ends also when they raise.
void Update(TStrings& strings, const auto& changes) {
    strings.BeginUpdate();
    try {
        changes();
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

int FindIndex(int count, const auto& matches) {
    for (int index = 0; index < count; ++index) {
        if (matches(index)) {
            return index;
        }
    }
    return -1;
}

}  // namespace

void TStrings::CheckIndex(int index, int limit) {
    if (index < 0 || index >= limit) {
        throw EStringListError(u"List index out of bounds (" + IntToStr(index) + u")");
    }
}

void TStrings::setString(int index, const UnicodeString& text) {
    TObject* object = getObject(index);
    Delete(index);
    InsertObject(index, text, object);
}

TObject* TStrings::getObject(int index) const {
    CheckIndex(index, getCount());
    return nullptr;
}

void TStrings::setObject(int index, TObject*) {
    CheckIndex(index, getCount());
}

int TStrings::AddObject(const UnicodeString& text, TObject* object) {
    const int index = getCount();
    InsertObject(index, text, object);
    return index;
}

void TStrings::AddStrings(const TStrings* other) {
    Update(*this, [&] {
        for (int index = 0, count = other->getCount(); index < count; ++index) {
            AddObject(other->getString(index), other->getObject(index));
        }
    });
}

void TStrings::InsertObject(int index, const UnicodeString& text, TObject* object) {
    Insert(index, text);
    if (object) {
        setObject(index, object);
    }
}

void TStrings::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TStrings*>(source);
    if (!other) {
        TPersistent::Assign(source);
    } else if (other != this) {
        Update(*this, [&] {
            Clear();
            AddStrings(other);
        });
    }
}

int TStrings::IndexOf(const UnicodeString& text) const {
    return FindIndex(getCount(), [&](int index) { return AnsiSameText(getString(index), text); });
}

bool TStrings::Equals(const TStrings* other) const {
    return ToStringArray() == other->ToStringArray();
}

UnicodeString TStrings::getName(int index) const {
    const UnicodeString line = getString(index);
    return line.SubString(1, line.Pos(u'=') - 1);
}

UnicodeString TStrings::getValueFromIndex(int index) const {
    const UnicodeString line = getString(index);
    const int separator = line.Pos(u'=');
    return separator > 0 ? line.SubString(separator + 1) : UnicodeString();
}

UnicodeString TStrings::getText() const {
    UnicodeString text;
    for (const UnicodeString& line : ToStringArray()) {
        text += line + sLineBreak;
    }
    return text;
}

void TStrings::setText(const UnicodeString& text) {
    std::vector<UnicodeString> lines;
    for (std::u16string_view rest = text.view(); !rest.empty();) {
        const std::u16string_view line = rest.substr(0, rest.find_first_of(sLineBreak));
        lines.emplace_back(line);
        rest.remove_prefix(line.size());
        rest.remove_prefix(rest.starts_with(sLineBreak) ? 2 : !rest.empty());
    }
    Replace(lines);
}

UnicodeString TStrings::getCommaText() const {
    const auto needsQuotes = [](char16_t character) {
        return character == kDelimiter || character == kQuote || character <= u' ';
    };
    UnicodeString text;
    for (int index = 0, count = getCount(); index < count; ++index) {
        const UnicodeString line = getString(index);
        // Without quotes, a single empty line would read back as no line.
        const bool quoted = std::ranges::any_of(line, needsQuotes) || (count == 1 && line.IsEmpty());
        if (index > 0) {
            text += kDelimiter;
        }
        text += quoted ? AnsiQuotedStr(line, kQuote) : line;
    }
    return text;
}

void TStrings::setCommaText(const UnicodeString& text) {
    int position = 1;
    const auto atEnd = [&] { return position > text.Length(); };
    const auto atDelimiter = [&] { return !atEnd() && text[position] == kDelimiter; };
    const auto atBlank = [&] { return !atEnd() && !atDelimiter() && text[position] <= u' '; };
    const auto skipBlanks = [&] {
        while (atBlank()) {
            ++position;
        }
    };

    std::vector<UnicodeString> lines;
    for (skipBlanks(); !atEnd(); skipBlanks()) {
        const int start = position;
        if (text[position] == kQuote) {
            lines.push_back(AnsiExtractQuotedStr(text, position, kQuote));
        } else {
            while (!atEnd() && !atDelimiter() && !atBlank()) {
                ++position;
            }
            lines.push_back(text.SubString(start, position - start));
        }
        skipBlanks();
        if (atDelimiter() && ++position > text.Length()) {
            lines.emplace_back();
        }
    }
    Replace(lines);
}

void TStrings::Replace(const std::vector<UnicodeString>& lines) {
    Update(*this, [&] {
        Clear();
        for (const UnicodeString& line : lines) {
            Add(line);
        }
    });
}

void TStrings::LoadFromStream(TStream* stream, const TEncoding* encoding) {
    const AnsiString bytes = stream->ReadRest();
    setText((encoding ? encoding : TEncoding::Detect(bytes))->GetString(bytes));
}

void TStrings::LoadFromFile(const UnicodeString& fileName, const TEncoding* encoding) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
    LoadFromStream(&file, encoding);
}

void TStrings::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0) {
        UpdateEnded();
    }
}

std::vector<UnicodeString> TStrings::ToStringArray() const {
    std::vector<UnicodeString> lines;
    for (int index = 0, count = getCount(); index < count; ++index) {
        lines.push_back(getString(index));
    }
    return lines;
}

TStringList::~TStringList() {
    for (const Item& item : items_) {
        Drop(item.object);
    }
}

UnicodeString TStringList::getString(int index) const {
    CheckIndex(index, getCount());
    return items_[index].text;
}

void TStringList::setString(int index, const UnicodeString& text) {
    CheckUnsorted();
    CheckIndex(index, getCount());
    items_[index].text = text;
    AnnounceChange();
}

TObject* TStringList::getObject(int index) const {
    CheckIndex(index, getCount());
    return items_[index].object;
}

void TStringList::setObject(int index, TObject* object) {
    CheckIndex(index, getCount());
    if (items_[index].object != object) {
        Drop(std::exchange(items_[index].object, object));
    }
    AnnounceChange();
}

void TStringList::Insert(int index, const UnicodeString& text) {
    CheckUnsorted();
    CheckIndex(index, getCount() + 1);
    items_.insert(items_.begin() + index, {text});
    AnnounceChange();
}

void TStringList::Delete(int index) {
    CheckIndex(index, getCount());
    Drop(items_[index].object);
    items_.erase(items_.begin() + index);
    AnnounceChange();
}

void TStringList::Clear() {
    for (const Item& item : std::exchange(items_, {})) {
        Drop(item.object);
    }
    AnnounceChange();
}

int TStringList::AddObject(const UnicodeString& text, TObject* object) {
    int index = getCount();
    if (sorted_ && Find(text, index) && duplicates_ != dupAccept) {
        Drop(object);
        if (duplicates_ == dupError) {
            throw EStringListError(u"String list does not allow duplicates");
        }
        return index;
    }
    items_.insert(items_.begin() + index, {text, object});
    AnnounceChange();
    return index;
}

void TStringList::Assign(const TPersistent* source) {
    if (const auto* other = dynamic_cast<const TStringList*>(source)) {
        sorted_ = other->sorted_;
        duplicates_ = other->duplicates_;
    }
    TStrings::Assign(source);
}

int TStringList::IndexOf(const UnicodeString& text) const {
    if (!sorted_) {
        return FindIndex(getCount(), [&](int index) { return AnsiSameText(items_[index].text, text); });
    }
    int index = 0;
    return Find(text, index) ? index : -1;
}

bool TStringList::Find(const UnicodeString& text, int& index) const {
    const auto place =
        std::ranges::partition_point(items_, [&](const Item& item) { return AnsiCompareText(item.text, text) < 0; });
    index = static_cast<int>(place - items_.begin());
    return place != items_.end() && AnsiSameText(place->text, text);
}

void TStringList::Sort() {
    std::ranges::stable_sort(
        items_, [](const Item& left, const Item& right) { return AnsiCompareText(left.text, right.text) < 0; });
    AnnounceChange();
}

void TStringList::setSorted(bool sorted) {
    if (sorted && !sorted_) {
        Sort();
    }
    sorted_ = sorted;
}

void TStringList::CheckUnsorted() const {
    if (sorted_) {
        throw EStringListError(u"Operation not allowed on sorted list");
    }
}

void TStringList::AnnounceChange() {
    if (onChange_ && !isUpdating()) {
        onChange_(this);
    }
}

void TStringList::Drop(TObject* object) const {
    if (ownsObjects_) {
        delete object;
    }
}
