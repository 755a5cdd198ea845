#pragma once

#include <functional>
#include <map>

#include "BTL/config/BTL_INI_IniImp.h"

class TEncoding;
class TStream;

namespace BTL {

/// Keeps a whole INI text in memory, which Load takes from a stream and Save puts there; with a null stream they do
/// nothing. Names are case-sensitive and kept in the order of their code units. In the stream they are ANSI text, and
/// the values UTF-8 unless an operation says ANSI. Values are saved as they are, so they must not hold line breaks.
///
/// After a load there is no current section until SetSection: reads give defaults, and writes are dropped. The listing
/// operations of this class append to their list.
class CIniStreamImp : public AIniImp {
public:
    using CNameEvent = std::function<void(const AnsiString& name)>;
    using CLoadSectionEvent = std::function<void(const AnsiString& section, int position)>;
    /// Gets the stream position after the value when loading, and the number of keys before it when saving.
    using CKeyEvent = std::function<void(const AnsiString& key, const AnsiString& value, int positionOrIndex)>;

    /// The stream stays the caller's. The file is only a name.
    explicit CIniStreamImp(TStream* stream = nullptr, const UnicodeString& file = {}, std::int64_t userId = 0)
        : AIniImp(file, userId), stream_(stream) {}
    CIniStreamImp(const UnicodeString& file, std::int64_t userId) : AIniImp(file, userId) {}

    TStream* GetStream() const { return stream_; }
    void SetStream(TStream* stream) { stream_ = stream; }

    void Load() override { LoadFromStream(stream_); }
    void LoadAnsi() override { LoadAnsiFromStream(stream_); }
    void Save() override { SaveToStream(stream_); }
    void SaveAnsi() { SaveAnsiToStream(stream_); }
    /// The stream's headline is taken only when Headline is not empty beforehand.
    void LoadFromStream(TStream* stream);
    void LoadAnsiFromStream(TStream* stream);
    /// Sections without keys are left out.
    void SaveToStream(TStream* stream);
    void SaveAnsiToStream(TStream* stream);

    /// The headline is the first line, unless that starts with '['. These leave the stream behind it.
    void ReadHeadline() { ReadHeadlineFromStream(stream_); }
    void SkipHeadline() { SkipHeadlineFromStream(stream_); }
    void ReadHeadlineFromStream(TStream* stream);
    void SkipHeadlineFromStream(TStream* stream);

    /// The content as lines. SetStrings counts as a load, and neither trims nor unquotes values.
    void GetStrings(TStrings* lines) const;
    void SetStrings(const TStrings* lines);

    /// The number of keys.
    int GetItemCount() const;
    int GetItemCount(const UnicodeString& section) const;

    /// Creates the section when it is missing.
    void SetSection(const UnicodeString& section) override;
    bool FileExists() override;
    bool SectionExists(const UnicodeString& section) override { return sections_.contains(section); }
    bool KeyExists(const UnicodeString& section, const UnicodeString& key) override {
        return KeysOf(section).contains(key);
    }
    bool KeyExists2(const UnicodeString& key) override { return current_ && current_->contains(key); }
    void ReadSections(TStrings* sections) override;
    void ReadKeys(const UnicodeString& section, TStrings* keys) override;
    void ReadValues(const UnicodeString& section, TStrings* values) override;
    /// The section stays, without keys.
    void EraseSection(const UnicodeString& section) override;
    void DeleteKey(const UnicodeString& key) override;
    UnicodeString ReadString(const UnicodeString& key, const UnicodeString& def) override;
    void WriteString(const UnicodeString& key, const UnicodeString& value) override;

    UnicodeString Headline;

    CNameEvent OnReadHeadline;
    CLoadSectionEvent OnLoadSection;
    CKeyEvent OnLoadKey;
    CNameEvent OnSaveSection;
    CKeyEvent OnSaveKey;

private:
    using CSection = std::map<UnicodeString, UnicodeString>;
    using CSections = std::map<UnicodeString, CSection>;

    void Read(TStream* stream, const TEncoding* valueEncoding);
    void Write(TStream* stream, const TEncoding* valueEncoding);
    void DeleteSections();
    /// Null for the empty name.
    CSection* FindOrCreate(const UnicodeString& section);
    const CSection& KeysOf(const UnicodeString& section) const;

    CSections sections_;
    CSection* current_ = nullptr;
    TStream* stream_ = nullptr;
};

}  // namespace BTL
