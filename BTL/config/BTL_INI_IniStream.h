#pragma once

#include "BTL/config/BTL_INI_Ini.h"
#include "BTL/config/BTL_INI_IniStreamImp.h"
#include "platform/rtl/Streams.h"

namespace BTL {

/// The encoding of the values.
enum EIniMode { imAnsi, imUTF8 };

/// Settings on a stream that stays the caller's. CIniStreamImp tells how loading and saving work.
class CIniStream : public AIni {
public:
    CIniStream() : CIniStream(nullptr, false) {}
    CIniStream(TStream* stream, bool load) : CIniStream(stream, imUTF8, load) {}
    CIniStream(TStream* stream, EIniMode mode, bool load);
    CIniStream(TStream* stream, const UnicodeString& file, bool load);

    void ReadHeadline() { Imp().ReadHeadline(); }
    void SaveAnsi() { Imp().SaveAnsi(); }
    void LoadFromStream(TStream* stream) { Imp().LoadFromStream(stream); }
    void SaveToStream(TStream* stream) { Imp().SaveToStream(stream); }
    int GetItemCount() const { return Imp().GetItemCount(); }
    int GetItemCount(const UnicodeString& section) const { return Imp().GetItemCount(section); }
    /// 0 without a stream.
    std::int64_t getStreamSize() const;

    const UnicodeString& getHeadline() const { return Imp().Headline; }
    void setHeadline(const UnicodeString& text) { Imp().Headline = text; }

    const CIniStreamImp::CNameEvent& getOnReadHeadline() const { return Imp().OnReadHeadline; }
    const CIniStreamImp::CLoadSectionEvent& getOnLoadSection() const { return Imp().OnLoadSection; }
    const CIniStreamImp::CKeyEvent& getOnLoadKey() const { return Imp().OnLoadKey; }
    const CIniStreamImp::CNameEvent& getOnSaveSection() const { return Imp().OnSaveSection; }
    const CIniStreamImp::CKeyEvent& getOnSaveKey() const { return Imp().OnSaveKey; }
    void setOnReadHeadline(CIniStreamImp::CNameEvent event) { Imp().OnReadHeadline = std::move(event); }
    void setOnLoadSection(CIniStreamImp::CLoadSectionEvent event) { Imp().OnLoadSection = std::move(event); }
    void setOnLoadKey(CIniStreamImp::CKeyEvent event) { Imp().OnLoadKey = std::move(event); }
    void setOnSaveSection(CIniStreamImp::CNameEvent event) { Imp().OnSaveSection = std::move(event); }
    void setOnSaveKey(CIniStreamImp::CKeyEvent event) { Imp().OnSaveKey = std::move(event); }

protected:
    CIniStreamImp& Imp() const { return static_cast<CIniStreamImp&>(getImp()); }

private:
    using AIni::SetImp;
};

/// Owns its stream.
class CIniStreamEx : public CIniStream {
public:
    CIniStreamEx() = default;
    CIniStreamEx(std::unique_ptr<TStream> stream, bool load, const UnicodeString& file = {});
    /// Creates the file, and empties one that exists.
    CIniStreamEx(const UnicodeString& file, const UnicodeString& section);
    CIniStreamEx(const UnicodeString& file, std::uint16_t mode, bool load);
    /// On the INI text itself. A template, or a literal section name would be taken for the flag.
    CIniStreamEx(const UnicodeString& text, std::same_as<bool> auto load) : CIniStreamEx(StreamOf(text), load) {}

    /// Opens the file, if it exists, for reading only, and loads it unless it is empty.
    void setFile(const UnicodeString& file);

private:
    static std::unique_ptr<TStream> StreamOf(const UnicodeString& text);

    std::unique_ptr<TStream> stream_;
};

/// Loads an INI text at once.
class CIniStringStream : public CIniStreamEx {
public:
    explicit CIniStringStream(const UnicodeString& text = {}) : CIniStreamEx(text, true) {}
};

}  // namespace BTL
