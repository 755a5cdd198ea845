/*
 * Reads text, numbers and lines from standard streams, and measures and moves within them. The
 * readers hand the byte loop to the scan templates and convert the text that comes back. The byte
 * that ends a token is consumed, except that the Unget readers put it back if no number began
 * there. GetSize and GetCurrStrLine move the read position while they work and then restore it.
 */
#include "BTL/streams/BTL_STRM_StdStreamUtilities.h"

#include "BTL/core/UTL_Assert.h"
#include "BTL/streams/BTL_STRM_Scan.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

void SkipLine(std::istream& stream) {
    SkipUntil(stream, '\n');
}

void SkipUntil(std::istream& stream, char delimiter) {
    scan::Until(stream, delimiter);
}

void SkipBytes(std::istream& stream, std::int64_t count) {
    stream.seekg(count, std::ios::cur);
}

void SkipWhitespaces(std::istream& stream) {
    stream >> std::ws;
}

int CountLines(std::istream& stream, std::int64_t count) {
    // A stream that has run into its end is in the fail state, and seekg would do nothing there.
    // Counting 2 bytes of "a\nb\n" gives 1 and leaves the position after the third byte.
    stream.clear();
    stream.seekg(0);
    return scan::LineFeeds(stream, count);
}

std::int64_t GetReadPosition(std::istream& stream) {
    return stream.tellg();
}

// On a failed stream tellg gives -1, which the check reports.
std::int64_t GetSize(std::istream& stream) {
    const std::streampos position = stream.tellg();
    const std::int64_t size = stream.seekg(0, std::ios::end).tellg();
    stream.seekg(position);
    UTL::Verify(size >= 0, "BTL_STRM_StdStreamUtilities", 109);
    return size;
}

AnsiString GetCurrStrLine(std::istream& stream) {
    constexpr int kLineBufferSize = 10240;

    const std::int64_t position = stream.tellg();
    if (position < 0) {
        return {};
    }
    std::int64_t start = position;
    // Steps back until the byte before start is a line feed. In "ab\ncd" position 4 leads to start
    // 3 and the line "cd"; position 2, on the line feed itself, still belongs to "ab".
    while (start > 0 && stream.seekg(start - 1).peek() != '\n') {
        --start;
    }
    // getline keeps room for the closing NUL, so at most 10239 bytes of a line are returned.
    char line[kLineBufferSize] = {};
    stream.seekg(start).getline(line, kLineBufferSize);
    // An empty last line or an overlong one fails the stream, which could then not go back.
    stream.clear(stream.rdstate() & std::ios::badbit);
    stream.seekg(position);
    return line;
}

UTF8String GetCurU8StrLine(std::istream& stream) {
    return UTF8String(GetCurrStrLine(stream));
}

AnsiString ReadStringUntil(std::istream& stream, char delimiter) {
    return scan::Until(stream, delimiter).text;
}

AnsiString ReadStringUntil(std::istream& stream, const AnsiString& stops) {
    // Pos counts from 1 and gives 0 for a byte that is not there. With empty stops the text runs
    // to the end of the stream.
    return scan::Until(stream, [&](char byte) { return stops.Pos(byte) > 0; }).text;
}

UTF8String ReadUTF8Until(std::istream& stream, char delimiter) {
    return UTF8String(ReadStringUntil(stream, delimiter));
}

UTF8String ReadUTF8Until(std::istream& stream, const AnsiString& stops) {
    return UTF8String(ReadStringUntil(stream, stops));
}

AnsiString ReadBytes(std::istream& stream, int count) {
    return scan::TerminatedBytes(stream, count);
}

int ReadInteger(std::istream& stream) {
    return ::StrToInt(scan::Number(stream));
}

int ReadIntegerDef(std::istream& stream, int def) {
    return ::StrToIntDef(scan::Number(stream), def);
}

// At "x5" the 'x' stays in the stream and def is returned. At "12x" the 'x' is consumed, and at
// "-x" both bytes are, since the sign already counts as text.
int ReadIntegerUnget(std::istream& stream, int def) {
    return ::StrToIntDef(scan::Number(stream, scan::IfNoNumber::PutBack), def);
}

// Unlike ReadInteger, this has a default to fall back on, namely 0.
std::int64_t ReadInt64(std::istream& stream) {
    return ReadInt64Def(stream, 0);
}

std::int64_t ReadInt64Def(std::istream& stream, std::int64_t def) {
    return BTL::StrToInt64Def(scan::Number(stream), def);
}

std::int64_t ReadInt64Unget(std::istream& stream, std::int64_t def) {
    return BTL::StrToInt64Def(scan::Number(stream, scan::IfNoNumber::PutBack), def);
}

}  // namespace BTL
