/*
 * Implements typed and textual access to a platform stream, and the classes that create and own
 * such a stream. MStream holds only a plain pointer; in the file, string and memory streams the
 * other base owns the object behind it. Text is scanned byte by byte from the current position,
 * and the Load methods copy from the source's current position to this stream's. One table of
 * byte-order marks serves both detecting and writing a file's type.
 */
#include "BTL/streams/BTL_STRM_Stream.h"

#include <algorithm>
#include <bit>

#include "BTL/core/UTL_Assert.h"
#include "BTL/streams/BTL_STRM_Scan.h"

namespace BTL {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

using namespace std::string_view_literals;

struct ByteOrderMark {
    EUnicodeFileType type;
    // Built from sv literals, which keep the NUL bytes of the UTF-32 marks; a plain C string would
    // end at the first one.
    std::string_view bytes;
};

// The mark of UTF-32LE begins with that of UTF-16LE, and so stands before it.
constexpr ByteOrderMark kByteOrderMarks[] = {
    {uftUTF8, "\xEF\xBB\xBF"sv}, {uftUTF32BE, "\0\0\xFE\xFF"sv}, {uftUTF32LE, "\xFF\xFE\0\0"sv},
    {uftUTF16BE, "\xFE\xFF"sv},  {uftUTF16LE, "\xFF\xFE"sv},
};
// The length of the UTF-32 marks. A longer mark in the table would need a larger value, since no
// more than this is read for the comparison.
constexpr int kLongestMark = 4;

}  // namespace

std::int64_t Search(const AnsiString& pattern, TStream* stream, std::int64_t from) {
    if (!UTL::Verify(stream != nullptr, "BTL_STRM_Stream", 611)) {
        return -1;
    }
    if (from >= 0) {
        stream->setPosition(from);
    }
    AnsiString window;
    // The window holds the last bytes read, never more than the pattern's length after each step.
    // Searching "ab" in "xab" it goes "x", "xa", "ab"; the position is then 3 and the result 1. An
    // empty pattern matches at once, and without a match the position ends at the end of the
    // stream, which LoadTill relies on.
    for (char byte = 0; window != pattern;) {
        if (!scan::Next(stream, byte)) {
            return -1;
        }
        window += byte;
        window.Delete(1, window.Length() - pattern.Length());
    }
    return stream->getPosition() - pattern.Length();
}

int MStream::Available(int count) const {
    const std::int64_t left = stream_->getSize() - stream_->getPosition();
    // The lower bound of 0 covers a negative count as well as a position past the end.
    return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(count, left), 0));
}

AnsiString MStream::ReadBuffer(int count) {
    // One byte more than there is makes the read fail just as the whole count would.
    const int available = Available(count);
    AnsiString bytes;
    // A count of 1000 with 10 bytes left allocates 11 and raises EReadError. A negative count
    // reads nothing and gives an empty string.
    bytes.SetLength(available < count ? available + 1 : available);
    stream_->ReadBuffer(bytes.data(), bytes.Length());
    return bytes;
}

TBytes MStream::ReadBytes(int count) {
    // Asks only for what is left, so a short stream gives fewer bytes instead of an exception.
    const AnsiString bytes = ReadBuffer(Available(count));
    return {bytes.begin(), bytes.end()};
}

AnsiString MStream::ReadLineUntil(char delimiter) {
    bool atLineFeed = false;
    return ReadLineUntil(delimiter, atLineFeed);
}

AnsiString MStream::ReadLineUntil(char delimiter, bool& atLineFeed) {
    atLineFeed = false;
    const scan::Token token = scan::Until(stream_, [&](char byte) {
        // Set anew for each byte, so after the scan it tells a line feed from the delimiter. It is
        // false when the stream simply ended.
        atLineFeed = byte == '\n';
        return atLineFeed || byte == delimiter;
    });
    std::string line(token.text.view());
    // Removes every carriage return, not only one before the line feed: "a\rb\r\n" gives "ab".
    std::erase(line, '\r');
    return AnsiString(std::move(line));
}

AnsiString MStream::ReadWord(int& start) {
    return ReadWord(start, UTL::GetWordCharsA(), &UTL::GetWordChars2A());
}

AnsiString MStream::ReadWord(int& start, const UTL::CCharTable& startTable, const UTL::CCharTable* wordTable) {
    // The answer if no word follows; it is replaced once a first byte is found.
    start = static_cast<int>(stream_->getSize());
    // The cast to Byte matters where char is signed: bytes from 0x80 up would otherwise become
    // negative indexes.
    if (!scan::Until(stream_, [&](char byte) { return startTable[static_cast<Byte>(byte)]; }).stopped) {
        return {};
    }
    // The scan consumed the first byte of the word, which must count for both the start and the
    // text. With tables of letters, " foo bar" gives start 1 and "foo", and leaves the position at
    // 5, after the blank.
    scan::PutBack(stream_);
    start = static_cast<int>(stream_->getPosition());
    const UTL::CCharTable& table = wordTable ? *wordTable : startTable;
    return scan::Until(stream_, [&](char byte) { return !table[static_cast<Byte>(byte)]; }).text;
}

void MStream::WriteString(const AnsiString& text) {
    WriteInteger(text.Length());
    WriteBuffer(text);
}

void MStream::WriteLine(const AnsiString& text) {
    WriteBuffer(text);
    // Only the full pair counts, so a text that ends with a bare line feed still gets CR LF added.
    if (!text.EndsWith("\r\n")) {
        WriteEOL();
    }
}

void MStream::WriteAll(const AnsiString& bytes) {
    SaveStringToStream(stream_, bytes);
    // Writing began at position 0, so this cuts off what a longer old content leaves behind: 4
    // bytes written over 10 end as 4.
    stream_->setSize(bytes.Length());
}

std::int64_t MStream::LoadRest(TStream* source) {
    // The check for the end is needed because CopyFrom takes a count of 0 as the whole source from
    // its start.
    return Eof(source) ? 0 : CopyFrom(source, source->getSize() - source->getPosition());
}

std::int64_t MStream::LoadTill(TStream* source, char delimiter) {
    return LoadTill(source, DynamicArray<Byte>{static_cast<Byte>(delimiter)});
}

std::int64_t MStream::LoadTill(TStream* source, const DynamicArray<Byte>& pattern) {
    if (pattern.empty()) {
        return LoadRest(source);
    }
    const std::int64_t start = source->getPosition();
    // The result is not needed, as the position ends after the match or at the end of the source.
    // For "key=val" and '=' it moves from 0 to 4, so "key=" is copied.
    BTL::Search(AnsiString(std::string(pattern.begin(), pattern.end())), source, start);
    const std::int64_t count = source->getPosition() - start;
    source->setPosition(start);
    // Nothing left to copy must not reach CopyFrom as 0, which would copy the whole source.
    return count > 0 ? CopyFrom(source, count) : 0;
}

// The owning base is declared first and so constructed first; only then does get() have a stream
// to give to MStream.
CFileStream::CFileStream(const UnicodeString& fileName, std::uint16_t mode)
    : GBasePascalObject(std::make_unique<TFileStream>(fileName, mode)), MStream(get()) {}

CFileStream::CFileStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode)
    : GBasePascalObject(CreateFileStream(fileName, openMode, shareMode)), MStream(get()) {}

EUnicodeFileType CFileStream::ReadUnicodeFileType() {
    char buffer[kLongestMark];
    get()->setPosition(0);
    // The view is only as long as what was read, so a short or empty file cannot match a longer
    // mark. FF FE 41 00 fails the UTF-32LE mark and is found as UTF-16LE.
    const std::string_view start(buffer, get()->Read(buffer, kLongestMark));
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (start.starts_with(mark.bytes)) {
            return mark.type;
        }
    }
    return uftNone;
}

void CFileStream::WriteUnicodeFileType(EUnicodeFileType type) {
    get()->setPosition(0);
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        // No entry has uftNone, so that type writes nothing and only moves the position to 0.
        if (mark.type == type) {
            WriteBuffer(AnsiString(mark.bytes));
        }
    }
}

CStringStream::CStringStream(const UnicodeString& text, const TEncoding* encoding)
    : GBasePascalObject(std::make_unique<TStringStream>(text, encoding)), MStream(get()) {}

CMemoryStream::CMemoryStream() : GBasePascalObject(std::make_unique<TMemoryStream>()), MStream(get()) {}

// Delegating creates the empty stream first, which the file is then loaded into.
CMemoryStream::CMemoryStream(const UnicodeString& fileName) : CMemoryStream() {
    get()->LoadFromFile(fileName);
}

}  // namespace BTL
