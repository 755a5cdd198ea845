#pragma once

#include <concepts>
#include <cstdint>
#include <istream>

#include "platform/rtl/Streams.h"

// The scans that platform streams and standard streams share. For this folder's own units.

namespace BTL::scan {

inline bool Next(TStream* stream, char& byte) {
    return stream->Read(&byte, 1) == 1;
}
inline bool Next(std::istream& stream, char& byte) {
    return static_cast<bool>(stream.get(byte));
}

inline void PutBack(TStream* stream) {
    stream->setPosition(stream->getPosition() - 1);
}
inline void PutBack(std::istream& stream) {
    stream.unget();
}

struct Token {
    AnsiString text;
    /// A byte ended the text and was consumed; otherwise the stream ended.
    bool stopped = false;
};

template <class Stream, std::predicate<char> IsStop>
Token Until(Stream&& stream, IsStop isStop) {
    Token token;
    char byte = 0;
    while (!token.stopped && Next(stream, byte)) {
        token.stopped = isStop(byte);
        if (!token.stopped) {
            token.text += byte;
        }
    }
    return token;
}

template <class Stream>
Token Until(Stream&& stream, char delimiter) {
    return Until(stream, [delimiter](char byte) { return byte == delimiter; });
}

/// The run of bytes that belong; the first other byte stays in the stream.
template <class Stream, std::predicate<char> Belongs>
AnsiString While(Stream&& stream, Belongs belongs) {
    Token token = Until(stream, [&](char byte) { return !belongs(byte); });
    if (token.stopped) {
        PutBack(stream);
    }
    return std::move(token.text);
}

enum class IfNoNumber { Consume, PutBack };

template <class Stream>
AnsiString Number(Stream&& stream, IfNoNumber ifNoNumber = IfNoNumber::Consume) {
    bool first = true;
    Token token = Until(stream, [&first](char byte) {
        const bool isSign = first && byte == '-';
        first = false;
        return !isSign && (byte < '0' || byte > '9');
    });
    if (ifNoNumber == IfNoNumber::PutBack && token.stopped && token.text.IsEmpty()) {
        PutBack(stream);
    }
    return std::move(token.text);
}

/// Counts among the next `count` bytes, or all for a negative count, and reads one byte more.
template <class Stream>
int LineFeeds(Stream&& stream, std::int64_t count) {
    int lineFeeds = 0;
    char byte = 0;
    for (std::int64_t counted = 0; Next(stream, byte) && counted != count; ++counted) {
        lineFeeds += byte == '\n';
    }
    return lineFeeds;
}

/// Up to `count` bytes and a NUL.
template <class Stream>
AnsiString TerminatedBytes(Stream&& stream, int count) {
    AnsiString bytes;
    char byte = 0;
    while (bytes.Length() < count && Next(stream, byte)) {
        bytes += byte;
    }
    return count > 0 ? bytes + '\0' : bytes;
}

}  // namespace BTL::scan
