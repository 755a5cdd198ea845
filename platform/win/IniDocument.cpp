#include "platform/win/private/IniDocument.h"

#include <algorithm>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/SysUtils.h"

namespace platform {
namespace {

constexpr std::size_t kNone = std::u16string_view::npos;
constexpr std::u16string_view kLineBreaks = u"\r\n";

UnicodeString Fold(const UnicodeString& name) {
    return name.Trim().UpperCase();
}

UnicodeString Unquote(const UnicodeString& value) {
    const int length = value.Length();
    const bool quoted = length >= 2 && (value[1] == u'"' || value[1] == u'\'') && value[length] == value[1];
    return quoted ? value.SubString(2, length - 2) : value;
}

bool IsOneLine(const UnicodeString& text) {
    return text.view().find_first_of(kLineBreaks) == kNone;
}

}  // namespace

IniDocument::IniDocument(const AnsiString& bytes) {
    Decode(bytes);
    const std::u16string_view text = text_.view();
    for (Line line; line.begin < text.size(); line.begin = line.next) {
        line.end = std::min(text.find_first_of(kLineBreaks, line.begin), text.size());
        line.next = std::min(line.end + (text.substr(line.end).starts_with(kLineBreaks) ? 2 : 1), text.size());
        Parse(line);
    }
}

void IniDocument::Decode(const AnsiString& bytes) {
    encoding_ = TEncoding::Detect(bytes);
    mark_ = encoding_->GetPreamble();
    text_ = encoding_->GetString(bytes);
    if (encoding_ == TEncoding::getUTF8() && Encode(text_) != bytes) {
        // Somebody wrote ANSI text behind the mark. Only read as ANSI do all of its bytes survive an edit.
        encoding_ = TEncoding::getANSI();
        text_ = bytes.SubString(mark_.Length() + 1);
    }
}

void IniDocument::Parse(const Line& line) {
    const std::u16string_view text = text_.view().substr(line.begin, line.end - line.begin);
    const auto first = std::ranges::find_if(text, [](char16_t c) { return c > u' '; });
    if (first == text.end() || *first == u';') {
        return;
    }

    if (*first == u'[') {
        const std::u16string_view name(first + 1, std::find(first, text.end(), u']'));
        sections_.push_back({UnicodeString(name).Trim(), line, {}, {}});
        sectionIndex_.try_emplace(Fold(sections_.back().name), sections_.size() - 1);
        return;
    }

    const std::size_t equals = text.find(u'=');
    if (equals != kNone && *first != u'=' && !sections_.empty()) {
        Section& section = sections_.back();
        section.entries.push_back({UnicodeString(text.substr(0, equals)).Trim(), line, line.begin + equals + 1});
        section.entryIndex.try_emplace(Fold(section.entries.back().key), section.entries.size() - 1);
    }
}

const IniDocument::Section* IniDocument::FindSection(const UnicodeString& name) const {
    const auto found = sectionIndex_.find(Fold(name));
    return found != sectionIndex_.end() ? &sections_[found->second] : nullptr;
}

const IniDocument::Entry* IniDocument::FindEntry(const Section* section, const UnicodeString& key) {
    if (!section) {
        return nullptr;
    }
    const auto found = section->entryIndex.find(Fold(key));
    return found != section->entryIndex.end() ? &section->entries[found->second] : nullptr;
}

std::optional<UnicodeString> IniDocument::Find(const UnicodeString& section, const UnicodeString& key) const {
    const Entry* entry = FindEntry(FindSection(section), key);
    if (!entry) {
        return std::nullopt;
    }
    return Unquote(Slice(entry->valueBegin, entry->line.end).Trim());
}

std::vector<UnicodeString> IniDocument::SectionNames() const {
    std::vector<UnicodeString> names;
    for (const Section& section : sections_) {
        if (!section.name.IsEmpty() && FindSection(section.name) == &section) {
            names.push_back(section.name);
        }
    }
    return names;
}

std::vector<UnicodeString> IniDocument::KeyNames(const UnicodeString& sectionName) const {
    std::vector<UnicodeString> names;
    if (const Section* section = FindSection(sectionName)) {
        for (const Entry& entry : section->entries) {
            if (FindEntry(section, entry.key) == &entry) {
                names.push_back(entry.key);
            }
        }
    }
    return names;
}

bool IniDocument::CanStore(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value) {
    const UnicodeString name = key.Trim();
    const bool isSection = !section.Trim().IsEmpty() && section.Pos(u']') == 0;
    const bool isKey = !name.IsEmpty() && name[1] != u'[' && name[1] != u';' && name.Pos(u'=') == 0;
    return isSection && isKey && IsOneLine(section) && IsOneLine(key) && IsOneLine(value);
}

AnsiString IniDocument::WithValue(const UnicodeString& sectionName, const UnicodeString& key,
                                  const UnicodeString& value) const {
    const Section* section = FindSection(sectionName);
    if (const Entry* entry = FindEntry(section, key)) {
        return Encode(Slice(0, entry->valueBegin) + value + Slice(entry->line.end, text_.Length()));
    }

    const UnicodeString line = key.Trim() + u'=' + value + LineBreak();
    if (!section) {
        return WithLinesAt(text_.Length(), u'[' + sectionName.Trim() + u']' + LineBreak() + line);
    }
    return WithLinesAt(section->entries.empty() ? section->header.next : section->entries.back().line.next, line);
}

// Both deletions take the repeats of a name too, or the next of them would come to light.

AnsiString IniDocument::WithoutKey(const UnicodeString& sectionName, const UnicodeString& key) const {
    std::vector<Line> lines;
    const Section* section = FindSection(sectionName);
    if (const Entry* first = FindEntry(section, key)) {
        for (const Entry& entry : section->entries) {
            if (FindEntry(section, entry.key) == first) {
                lines.push_back(entry.line);
            }
        }
    }
    return WithoutLines(lines);
}

AnsiString IniDocument::WithoutSection(const UnicodeString& sectionName) const {
    std::vector<Line> lines;
    const Section* first = FindSection(sectionName);
    for (const Section& section : sections_) {
        if (FindSection(section.name) == first) {
            lines.push_back(section.header);
            for (const Entry& entry : section.entries) {
                lines.push_back(entry.line);
            }
        }
    }
    return WithoutLines(lines);
}

UnicodeString IniDocument::Slice(std::size_t begin, std::size_t end) const {
    return UnicodeString(text_.view().substr(begin, end - begin));
}

UnicodeString IniDocument::LineBreak() const {
    const std::size_t first = text_.view().find_first_of(kLineBreaks);
    return first != kNone && text_.view()[first] == u'\n' ? u"\n" : sLineBreak;
}

AnsiString IniDocument::Encode(const UnicodeString& text) const {
    return mark_ + encoding_->GetBytes(text);
}

AnsiString IniDocument::WithLinesAt(std::size_t offset, const UnicodeString& lines) const {
    const bool atLineStart = offset == 0 || kLineBreaks.find(text_.view()[offset - 1]) != kNone;
    return Encode(Slice(0, offset) + (atLineStart ? lines : LineBreak() + lines) + Slice(offset, text_.Length()));
}

AnsiString IniDocument::WithoutLines(const std::vector<Line>& lines) const {
    UnicodeString text;
    std::size_t kept = 0;
    for (const Line& line : lines) {
        text += Slice(kept, line.begin);
        kept = line.next;
    }
    return Encode(text + Slice(kept, text_.Length()));
}

}  // namespace platform
