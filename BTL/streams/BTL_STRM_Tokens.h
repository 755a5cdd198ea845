#pragma once

#include <cstdint>

#include "BTL/streams/BTL_STRM_StdStreamUtilities.h"
#include "BTL/streams/BTL_STRM_StreamUtilities.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

/// Reads the tokens of simple text formats through the stream utilities of the same names. `Reader` has get(char&),
/// tellg(), and Source(), which gives its platform stream or standard stream.
template <class Reader>
class MTokenReader {
public:
    void SkipLine() { BTL::SkipLine(self().Source()); }
    void SkipUntil(char delimiter) { BTL::SkipUntil(self().Source(), delimiter); }
    void SkipBytes(std::int64_t count) { BTL::SkipBytes(self().Source(), count); }
    void SkipWhitespaces() { BTL::SkipWhitespaces(self().Source()); }

    /// One character; the separator after it is dropped.
    char ReadTypeChar() {
        char type = 0;
        self().get(type);
        SkipSeparator();
        return type;
    }
    char ReadOpChar() { return ReadTypeChar(); }
    /// The same, and tells whether the prefix stood before the character.
    bool ReadTypeCharEx(char& type, char prefix) {
        self().get(type);
        const bool prefixed = type == prefix;
        if (prefixed) {
            self().get(type);
        }
        SkipSeparator();
        return prefixed;
    }

    int ReadInteger() { return BTL::ReadInteger(self().Source()); }
    int ReadIntegerDef(int def) { return BTL::ReadIntegerDef(self().Source(), def); }
    int ReadIntegerUnget(int def) { return BTL::ReadIntegerUnget(self().Source(), def); }
    std::int64_t ReadInt64() { return BTL::ReadInt64(self().Source()); }
    std::int64_t ReadInt64Unget(std::int64_t def) { return BTL::ReadInt64Unget(self().Source(), def); }
    int ReadInteger(char delimiter) { return ::StrToInt(ReadUntil(delimiter)); }
    std::int64_t ReadInt64(char delimiter) { return BTL::StrToInt64Def(ReadUntil(delimiter), 0); }

    AnsiString ReadUntil(char delimiter) { return ReadStringUntil(self().Source(), delimiter); }
    /// On a platform stream the text is one delimiter; on a standard stream each of its bytes is one.
    AnsiString ReadUntil(const AnsiString& end) { return ReadStringUntil(self().Source(), end); }
    AnsiString ReadBytes(int count) { return BTL::ReadBytes(self().Source(), count); }

    /// Counts from 0, and moves the position on by one byte.
    int getCurrLine() { return CountLines(self().Source(), self().tellg()); }
    std::int64_t getSize() { return GetSize(self().Source()); }
    AnsiString getCurrStrLine() { return GetCurrStrLine(self().Source()); }

private:
    Reader& self() { return static_cast<Reader&>(*this); }

    void SkipSeparator() {
        char separator = 0;
        self().get(separator);
    }
};

}  // namespace BTL
