/*
 * Free functions that open platform streams, scan text and numbers from them, and save or load
 * whole contents. Scanning starts at the current position and goes through the scan templates,
 * which take one byte at a time and consume the delimiter. Many functions check the stream with
 * IsGiven and return an empty value or do nothing if it fails; the others use the pointer directly
 * and need a real stream. Whole-content functions start at position 0 whatever the position was.
 */
#include "BTL/streams/BTL_STRM_StreamUtilities.h"

#include <algorithm>

#include "BTL/core/UTL_Assert.h"
#include "BTL/streams/BTL_STRM_Scan.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_STRM_StreamUtilities";
constexpr char kAnsiStringUnit[] = "BTL_STRM_AnsiStringStreamUtilities";

// Callers go on only when this is true, so a null stream is not dereferenced.
bool IsGiven(const TStream* stream, int line, const char* unit = kUnit) {
    return UTL::Verify(stream != nullptr, unit, line);
}

void WriteChecked(TStream* stream, const AnsiString& text, int line) {
    if (IsGiven(stream, line)) {
        stream->WriteBuffer(text.data(), text.Length());
    }
}

std::uint16_t OpenBits(EFileOpenMode mode) {
    switch (mode) {
        case fomCreate: return fmCreate;
        case fomWrite: return fmOpenWrite;
        // Opening for append sets no position; CreateFileStream moves to the end afterwards.
        case fomAppend:
        case fomReadWrite: return fmOpenReadWrite;
        default: return fmOpenRead;
    }
}

std::uint16_t ShareBits(EFileShareMode mode) {
    switch (mode) {
        case fsmDenyNone: return fmShareDenyNone;
        case fsmDenyWrite: return fmShareDenyWrite;
        case fsmExclusive: return fmShareExclusive;
        default: return 0;
    }
}

}  // namespace

std::unique_ptr<TFileStream> CreateFileStream(const UnicodeString& fileName, EFileOpenMode openMode,
                                              EFileShareMode shareMode) {
    // fmOpenReadWrite needs an existing file, so appending to a missing one becomes creating it.
    // The changed mode also skips the move to the end below, which a new file does not need.
    if (openMode == fomAppend && !FileExists(fileName)) {
        openMode = fomCreate;
    }
    auto stream = std::make_unique<TFileStream>(fileName, OpenBits(openMode) | ShareBits(shareMode));
    if (openMode == fomAppend) {
        stream->setPosition(stream->getSize());
    }
    return stream;
}

bool Eof(const TStream* stream) {
    // A platform stream can be positioned beyond its size, so equality would not be enough.
    return stream->getPosition() >= stream->getSize();
}

std::int64_t GetSize(const TStream* stream) {
    return stream->getSize();
}

char ReadChar(TStream* stream) {
    char byte = 0;
    // The end of the stream also gives NUL, so a caller that may meet NUL bytes has to ask Eof
    // first.
    return IsGiven(stream, 147) && scan::Next(stream, byte) ? byte : '\0';
}

char PeekChar(TStream* stream) {
    char byte = 0;
    // Puts back only a byte that was really read. At the end of the stream nothing was, and
    // stepping back would move onto the last byte.
    if (IsGiven(stream, 159) && scan::Next(stream, byte)) {
        scan::PutBack(stream);
    }
    return byte;
}

int SkipLine(TStream* stream) {
    if (!IsGiven(stream, 172)) {
        return 0;
    }
    SkipUntil(stream, '\n');
    return static_cast<int>(stream->getPosition());
}

void SkipUntil(TStream* stream, char delimiter) {
    scan::Until(stream, delimiter);
}

void SkipBytes(TStream* stream, std::int64_t count) {
    const std::int64_t position = stream->getPosition();
    stream->setPosition(position + std::min(count, stream->getSize() - 1 - position));
}

void SkipWhitespaces(TStream* stream) {
    // The range covers tab, line feed, vertical tab, form feed and carriage return. The first
    // other byte is put back, so the next read begins with it.
    scan::While(stream, [](char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); });
}

int CountLines(TStream* stream, std::int64_t count) {
    stream->setPosition(0);
    // The position is not restored: it ends one byte after the counted ones, or at the end of the
    // stream.
    return scan::LineFeeds(stream, count);
}

AnsiString ReadStringUntil(TStream* stream, char delimiter) {
    return IsGiven(stream, 29, kAnsiStringUnit) ? scan::Until(stream, delimiter).text : AnsiString();
}

UTF8String ReadUTF8StringUntil(TStream* stream, char delimiter) {
    return UTF8String(ReadStringUntil(stream, delimiter));
}

AnsiString ReadStringUntil2(TStream* stream, char delimiter1, char delimiter2) {
    if (!IsGiven(stream, 273)) {
        return {};
    }
    // Either byte ends the text and is consumed; the result does not tell which one it was.
    return scan::Until(stream, [=](char byte) { return byte == delimiter1 || byte == delimiter2; }).text;
}

AnsiString ReadStringUntil(TStream* stream, const AnsiString& endText) {
    AnsiString text;
    if (!IsGiven(stream, 82, kAnsiStringUnit)) {
        return text;
    }
    for (char byte = 0; scan::Next(stream, byte);) {
        text += byte;
        // Comparing the end of the text after each byte also finds a match that begins inside a
        // failed one. With "--" as the end, "a---b" gives "a" and leaves "-b" unread. If the end
        // text never comes, everything read is returned.
        if (text.EndsWith(endText)) {
            text.SetLength(text.Length() - endText.Length());
            break;
        }
    }
    return text;
}

AnsiString ReadLine(TStream* stream) {
    // Lines are expected to end with CR LF. A lone line feed stays in the text, and whatever
    // stands between the carriage return and the next line feed is skipped.
    AnsiString line = ReadStringUntil(stream, '\r');
    SkipLine(stream);
    return line;
}

bool ReadUntil(TStream* stream, char delimiter) {
    // True if the delimiter was met, false if the stream ended first; the bytes before it are
    // dropped.
    return IsGiven(stream, 243) && scan::Until(stream, delimiter).stopped;
}

AnsiString ReadNextDelimitedAnsiText(TStream* stream, char delimiter) {
    return IsGiven(stream, 214) ? scan::Until(stream, delimiter).text : AnsiString();
}

UnicodeString ReadNextDelimitedUnicodeText(TStream* stream, char delimiter) {
    UnicodeString text;
    if (!IsGiven(stream, 214)) {
        return text;
    }
    while (!Eof(stream)) {
        char16_t character = 0;
        // Takes one UTF-16 unit at a time in the machine's byte order. A single byte left over at
        // the end raises EReadError.
        stream->ReadBuffer(&character, sizeof character);
        // The cast to Byte keeps a delimiter from 0x80 up from being sign-extended: 0xA7 is
        // compared as 0x00A7, not as 0xFFA7.
        if (character == static_cast<Byte>(delimiter)) {
            break;
        }
        text += character;
    }
    return text;
}

AnsiString GetCurrStrLine(TStream* stream) {
    const std::int64_t position = stream->getPosition();
    // A position beyond the end starts the search at the end.
    std::int64_t start = std::min(position, stream->getSize());
    for (; start > 0; --start) {
        stream->setPosition(start - 1);
        // In "ab\r\ncd\r\n" position 5 steps back to 4, where the byte before is the line feed,
        // and the line read is "cd".
        if (ReadChar(stream) == '\n') {
            break;
        }
    }
    // When the loop runs down to 0, its last read has left the position at 1, so the start must be
    // set again.
    stream->setPosition(start);
    AnsiString line = ReadStringUntil(stream, '\r');
    stream->setPosition(position);
    return line;
}

AnsiString ReadBytes(TStream* stream, int count) {
    // A count of 3 on "abcd" gives four bytes, the last one NUL; a count of 0 or less gives none.
    return scan::TerminatedBytes(stream, count);
}

int ReadInteger(TStream* stream) {
    // A minus sign counts only as the first byte. "5-3" gives 5 and consumes the '-' as its end,
    // so the next call reads 3.
    return ::StrToInt(scan::Number(stream));
}

int ReadIntegerDef(TStream* stream, int def) {
    return ::StrToIntDef(scan::Number(stream), def);
}

int ReadIntegerUnget(TStream* stream, int def) {
    // Only a byte that is met before any digit or sign goes back; one that ends a number is
    // consumed.
    return ::StrToIntDef(scan::Number(stream, scan::IfNoNumber::PutBack), def);
}

std::int64_t ReadInt64(TStream* stream) {
    return ReadInt64Def(stream, 0);
}

std::int64_t ReadInt64Def(TStream* stream, std::int64_t def) {
    return BTL::StrToInt64Def(scan::Number(stream), def);
}

std::int64_t ReadInt64Unget(TStream* stream, std::int64_t def) {
    return BTL::StrToInt64Def(scan::Number(stream, scan::IfNoNumber::PutBack), def);
}

void WriteString(TStream* stream, const AnsiString& text) {
    WriteChecked(stream, text, 353);
}

void WriteAnsiString(TStream* stream, const AnsiString& text) {
    WriteChecked(stream, text, 359);
}

void WriteUTF8String(TStream* stream, const UTF8String& text) {
    WriteChecked(stream, text, 365);
}

void WriteEndOfLine(TStream* stream) {
    WriteChecked(stream, "\r\n", 371);
}

void SaveStringToStream(TStream* stream, const AnsiString& text) {
    if (IsGiven(stream, 486)) {
        stream->setPosition(0);
        // Overwrites from the start but does not shorten the stream, so a longer old content keeps
        // its tail unless the caller cuts it, as MStream::WriteAll does.
        stream->WriteBuffer(text.data(), text.Length());
    }
}

AnsiString LoadStringFromStream(TStream* stream) {
    if (!IsGiven(stream, 499)) {
        return {};
    }
    stream->setPosition(0);
    return stream->ReadRest();
}

void SaveStringToFile(const UnicodeString& fileName, const AnsiString& text) {
    // fmCreate empties an existing file, so nothing of its old content remains after a shorter
    // text.
    TFileStream file(fileName, fmCreate);
    SaveStringToStream(&file, text);
}

AnsiString LoadStringFromFile(const UnicodeString& fileName) {
    TFileStream file(fileName, kOpenForSharedReading);
    return LoadStringFromStream(&file);
}

}  // namespace BTL
