/*
 * Puts settings on a caller's stream, an owned stream, a file or a text, and leaves the parsing to
 * CIniStreamImp. That object keeps a bare pointer to the stream, so the owning class has to
 * outlive and detach it in the right order. A load drops the current section, so a section is
 * chosen after loading.
 */
#include "BTL/config/BTL_INI_IniStream.h"

#include "BTL/streams/BTL_STRM_StreamUtilities.h"
#include "BTL/text/BTL_STR_Substrings.h"
#include "platform/win/Files.h"

namespace BTL {

CIniStream::CIniStream(TStream* stream, EIniMode mode, bool load) : AIni(std::make_unique<CIniStreamImp>(stream)) {
    if (load) {
        mode == imAnsi ? LoadAnsi() : Load();
    }
}

CIniStream::CIniStream(TStream* stream, const UnicodeString& file, bool load) : CIniStream(stream, load) {
    setFile(file);
}

std::int64_t CIniStream::getStreamSize() const {
    return Imp().GetStream() ? Imp().GetStream()->getSize() : 0;
}

// The base is initialised first, so get() still sees the stream, and loading is over before
// stream_ takes ownership.
CIniStreamEx::CIniStreamEx(std::unique_ptr<TStream> stream, bool load, const UnicodeString& file)
    : CIniStream(stream.get(), file, load), stream_(std::move(stream)) {}

CIniStreamEx::CIniStreamEx(const UnicodeString& file, const UnicodeString& section)
    : CIniStreamEx(file, fmCreate, true) {
    setSection(section);
}

CIniStreamEx::CIniStreamEx(const UnicodeString& file, std::uint16_t mode, bool load)
    : CIniStreamEx(std::make_unique<TFileStream>(file, mode), load, file) {}

void CIniStreamEx::setFile(const UnicodeString& file) {
    // Detach first: the storage would otherwise point to a stream that reset() destroys.
    Imp().SetStream(nullptr);
    stream_.reset();
    AIni::setFile(file);
    if (::FileExists(file)) {
        stream_ = std::make_unique<TFileStream>(file, kOpenForSharedReading);
        Imp().SetStream(stream_.get());
        if (stream_->getSize() > 0) {
            Load();
        }
    }
}

// Encoded as Load decodes it: names in the ANSI code page and values in UTF-8.
std::unique_ptr<TStream> CIniStreamEx::StreamOf(const UnicodeString& text) {
    AnsiString bytes;
    // Positions count from 1, and each line keeps its line feed. In "[a]\nk=v" the first line is 1
    // to 4; the second starts at 5, finds no line feed and ends at the length, 7.
    for (int start = 1, end = 0; start <= text.Length(); start = end + 1) {
        end = text.Pos(u'\n', start);
        end = end > 0 ? end : text.Length();
        const UnicodeString line = text.SubString(start, end - start + 1);
        const UnicodeString name = line.StartsWith(u"[") ? line : LeftSubStringUntil(line, u'=');
        bytes += AnsiString(name) + UTF8String(line.SubString(name.Length() + 1));
    }
    return std::make_unique<TMemoryStream>(bytes);
}

}  // namespace BTL
