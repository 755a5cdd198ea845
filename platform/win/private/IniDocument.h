#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Strings.h"

class TEncoding;

namespace platform {

/// The content of an INI file, indexed by section and key. It never changes: an edit returns the bytes of the new
/// file, in which every line that the edit does not concern is as it was.
class IniDocument {
public:
    explicit IniDocument(const AnsiString& bytes = {});

    std::optional<UnicodeString> Find(const UnicodeString& section, const UnicodeString& key) const;
    std::vector<UnicodeString> SectionNames() const;
    std::vector<UnicodeString> KeyNames(const UnicodeString& section) const;

    /// False when the line would read back as something else than this key of this section.
    static bool CanStore(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value);

    AnsiString WithValue(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value) const;
    AnsiString WithoutKey(const UnicodeString& section, const UnicodeString& key) const;
    /// The section's comments stay, since they may speak of what follows.
    AnsiString WithoutSection(const UnicodeString& section) const;

private:
    /// Offsets into the text, counted from 0. The line break lies between end and next.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t next = 0;
    };

    struct Entry {
        UnicodeString key;
        Line line;
        std::size_t valueBegin = 0;
    };

    /// From a name in upper case to the index of its first occurrence.
    using Index = std::unordered_map<UnicodeString, std::size_t>;

    struct Section {
        UnicodeString name;
        Line header;
        std::vector<Entry> entries;
        Index entryIndex;
    };

    void Decode(const AnsiString& bytes);
    void Parse(const Line& line);
    const Section* FindSection(const UnicodeString& name) const;
    static const Entry* FindEntry(const Section* section, const UnicodeString& key);

    UnicodeString Slice(std::size_t begin, std::size_t end) const;
    UnicodeString LineBreak() const;
    AnsiString Encode(const UnicodeString& text) const;
    AnsiString WithLinesAt(std::size_t offset, const UnicodeString& lines) const;
    AnsiString WithoutLines(const std::vector<Line>& lines) const;

    AnsiString mark_;
    const TEncoding* encoding_ = nullptr;
    UnicodeString text_;
    std::vector<Section> sections_;
    Index sectionIndex_;
};

/// The present content of the file, named as for the profile functions. Never null.
std::shared_ptr<const IniDocument> LoadProfile(const UnicodeString& file);

}  // namespace platform
