/*
 * Parses INI text from a stream into a map of sections, each a map of keys to values, and writes
 * it back. Reading and writing each have one routine, which the UTF-8 and ANSI variants share by
 * passing the encoding of the values. The current section is a pointer into the map, so whatever
 * empties the map must reset it. Reads and writes of single keys go through that pointer, while
 * the listings look a section up by name.
 */
#include "BTL/config/BTL_INI_IniStreamImp.h"

#include "BTL/config/BTL_INI_ValueForms.h"
#include "BTL/streams/BTL_STRM_StreamUtilities.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "platform/rtl/Lists.h"
#include "platform/win/Files.h"

namespace BTL {
namespace {

/// Up to the carriage return. A line feed alone ends a line too, as in a file that was edited on another system.
AnsiString NextLine(TStream* stream) {
    return LeftSubStringUntil(ReadStringUntil(stream, '\n'), '\r');
}

// Rewinds first, so a load starts at the beginning wherever the stream stood. A '[' is only peeked
// at, which leaves the section line for the parser.
AnsiString TakeHeadline(TStream* stream) {
    stream->setPosition(0);
    return PeekChar(stream) == '[' ? AnsiString() : NextLine(stream);
}

// Runs on trimmed text, so quotes are how a value keeps its outer spaces: k= " a " gives " a "
// with the spaces and without the quotes.
UnicodeString Unquoted(const UnicodeString& value) {
    return IsQuotedStr(value, u'"') ? ExtractQuotedStr(value, u'"') : value;
}

}  // namespace

void CIniStreamImp::LoadFromStream(TStream* stream) {
    Read(stream, TEncoding::getUTF8());
}

void CIniStreamImp::LoadAnsiFromStream(TStream* stream) {
    Read(stream, TEncoding::getANSI());
}

void CIniStreamImp::SaveToStream(TStream* stream) {
    Write(stream, TEncoding::getUTF8());
}

void CIniStreamImp::SaveAnsiToStream(TStream* stream) {
    Write(stream, TEncoding::getANSI());
}

void CIniStreamImp::ReadHeadlineFromStream(TStream* stream) {
    if (!stream) {
        return;
    }
    // Becomes empty when the stream starts with '['; the event is raised even then.
    Headline = TakeHeadline(stream);
    if (OnReadHeadline) {
        OnReadHeadline(AnsiString(Headline));
    }
}

void CIniStreamImp::SkipHeadlineFromStream(TStream* stream) {
    if (stream) {
        TakeHeadline(stream);
    }
}

void CIniStreamImp::Read(TStream* stream, const TEncoding* valueEncoding) {
    if (!stream) {
        return;
    }
    if (Headline.IsEmpty()) {
        SkipHeadlineFromStream(stream);
    } else {
        ReadHeadlineFromStream(stream);
    }
    DeleteSections();

    CSection* section = nullptr;
    while (!Eof(stream)) {
        const int start = static_cast<int>(stream->getPosition());
        const AnsiString line = NextLine(stream);
        // Unsigned, so that names starting with an ANSI character above 127 pass the test against
        // ' ' below. An empty line gives 0.
        const unsigned char first = *line.c_str();
        const int equals = line.Pos('=');
        if (first == '[') {
            // "[Main]" is cut to "[Main" and then to "Main"; text behind the bracket is ignored.
            // If the line starts at 10, the event gets 10 + 4 + 2 = 16, the position just behind
            // the bracket.
            const AnsiString name = LeftSubStringUntil(line, ']').SubString(2);
            if (OnLoadSection) {
                OnLoadSection(name, start + name.Length() + 2);
            }
            // A repeated section name continues the earlier section. "[]" gives null, so the keys
            // below it are skipped.
            section = FindOrCreate(name);
        } else if (first == 0 && !line.IsEmpty()) {
            // A line that starts with a zero character closes the section. A blank line also
            // yields 0 but is excluded by the length test, so it leaves the section open.
            section = nullptr;
        } else if (section && first >= ' ' && first != ';' && equals > 0) {
            const AnsiString key = line.SubString(1, equals - 1).Trim();
            // Decoded only after the split, because name and value may differ in encoding. A
            // duplicate key keeps the last value.
            const UnicodeString value = Unquoted(valueEncoding->GetString(line.SubString(equals + 1).Trim()));
            (*section)[key] = value;
            if (OnLoadKey) {
                // The stream position caps the sum when the last line has no line break: "k=v" at
                // 0 would give 4, but the stream ends at 3.
                OnLoadKey(key, AnsiString(value),
                          std::min(start + line.Length() + 1, static_cast<int>(stream->getPosition())));
            }
        }
    }
}

void CIniStreamImp::Write(TStream* stream, const TEncoding* valueEncoding) {
    if (!stream) {
        return;
    }
    // The whole text is built before the stream is touched, so an exception from an event handler
    // leaves the old content in place.
    AnsiString text = Headline.IsEmpty() ? AnsiString() : AnsiString(Headline) + "\r\n\r\n";
    int index = 0;
    for (const auto& [name, section] : sections_) {
        if (section.empty()) {
            continue;
        }
        if (OnSaveSection) {
            OnSaveSection(AnsiString(name));
        }
        text += AnsiString(Private::Bracketed(name)) + "\r\n";
        for (const auto& [key, value] : section) {
            if (OnSaveKey) {
                // The index runs on across sections and starts at 0.
                OnSaveKey(AnsiString(key), AnsiString(value), index++);
            }
            text += AnsiString(key) + '=' + valueEncoding->GetBytes(value) + "\r\n";
        }
        text += "\r\n";
    }
    // Without this, the tail of a longer old text would remain behind the new one.
    stream->setSize(0);
    SaveStringToStream(stream, text);
}

// The headline is not among the lines.
void CIniStreamImp::GetStrings(TStrings* lines) const {
    for (const auto& [name, section] : sections_) {
        if (section.empty()) {
            continue;
        }
        lines->Add(Private::Bracketed(name));
        for (const auto& [key, value] : section) {
            lines->Add(key + u'=' + value);
        }
        lines->Add({});
    }
}

void CIniStreamImp::SetStrings(const TStrings* lines) {
    DeleteSections();
    CSection* section = nullptr;
    for (const UnicodeString& line : lines->ToStringArray()) {
        const int equals = line.Pos(u'=');
        if (line.StartsWith(u"[")) {
            // Stricter than loading from a stream: "[a] x" opens no section here, and the keys
            // below it are dropped.
            section = line.EndsWith(u"]") ? FindOrCreate(Private::WithoutBrackets(line)) : nullptr;
        } else if (section && equals > 0 && !line.StartsWith(u";")) {
            (*section)[line.SubString(1, equals - 1).Trim()] = line.SubString(equals + 1);
        }
    }
}

int CIniStreamImp::GetItemCount() const {
    std::size_t count = 0;
    for (const auto& [name, section] : sections_) {
        count += section.size();
    }
    return static_cast<int>(count);
}

int CIniStreamImp::GetItemCount(const UnicodeString& section) const {
    return static_cast<int>(KeysOf(section).size());
}

// The base keeps the name and current_ the map entry. A load resets only the entry, so GetSection
// still returns the old name while there is no current section. An empty name also leaves none.
void CIniStreamImp::SetSection(const UnicodeString& section) {
    AIniImp::SetSection(section);
    current_ = FindOrCreate(section);
}

bool CIniStreamImp::FileExists() {
    // Settings without a file name count as existing. The "::" reaches the global function instead
    // of this method.
    return GetFile().IsEmpty() || ::FileExists(GetFile());
}

void CIniStreamImp::ReadSections(TStrings* sections) {
    for (const auto& [name, section] : sections_) {
        sections->Add(name);
    }
}

void CIniStreamImp::ReadKeys(const UnicodeString& section, TStrings* keys) {
    for (const auto& [key, value] : KeysOf(section)) {
        keys->Add(key);
    }
}

void CIniStreamImp::ReadValues(const UnicodeString& section, TStrings* values) {
    for (const auto& [key, value] : KeysOf(section)) {
        values->Add(value);
    }
}

void CIniStreamImp::EraseSection(const UnicodeString& section) {
    if (SectionExists(section)) {
        // Empties the entry instead of removing it, because current_ may point to it. The test
        // before keeps the index operator from creating a section.
        sections_[section].clear();
    }
}

void CIniStreamImp::DeleteKey(const UnicodeString& key) {
    if (current_) {
        current_->erase(key);
    }
}

UnicodeString CIniStreamImp::ReadString(const UnicodeString& key, const UnicodeString& def) {
    // KeyExists2 is false without a current section, so current_ is not null where it is used.
    return KeyExists2(key) ? current_->at(key) : def;
}

// The key is trimmed as in a load, the value is kept as given.
void CIniStreamImp::WriteString(const UnicodeString& key, const UnicodeString& value) {
    if (current_) {
        (*current_)[key.Trim()] = value;
    }
}

void CIniStreamImp::DeleteSections() {
    current_ = nullptr;
    sections_.clear();
}

// The pointer stays valid while other sections are added, since a std::map does not move its
// entries.
CIniStreamImp::CSection* CIniStreamImp::FindOrCreate(const UnicodeString& section) {
    return section.IsEmpty() ? nullptr : &sections_[section];
}

// An unknown section yields a shared empty map, so looking one up does not create it.
const CIniStreamImp::CSection& CIniStreamImp::KeysOf(const UnicodeString& section) const {
    static const CSection none;
    const auto found = sections_.find(section);
    return found != sections_.end() ? found->second : none;
}

}  // namespace BTL
