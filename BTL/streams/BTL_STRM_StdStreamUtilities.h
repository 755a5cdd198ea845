#pragma once

#include <cstdint>
#include <iosfwd>

#include "platform/rtl/Strings.h"

// The twins of BTL_STRM_StreamUtilities.h for standard streams. A read ends quietly where the stream fails; the
// stream's own flags tell.

namespace BTL {

void SkipLine(std::istream& stream);
void SkipUntil(std::istream& stream, char delimiter);
void SkipBytes(std::istream& stream, std::int64_t count);
void SkipWhitespaces(std::istream& stream);
/// Clears the stream's state first.
int CountLines(std::istream& stream, std::int64_t count);
std::int64_t GetReadPosition(std::istream& stream);
std::int64_t GetSize(std::istream& stream);

/// The line that holds the position, which does not move. A carriage return stays; a very long line is cut.
AnsiString GetCurrStrLine(std::istream& stream);
UTF8String GetCurU8StrLine(std::istream& stream);

AnsiString ReadStringUntil(std::istream& stream, char delimiter);
/// Each byte of `stops` is a delimiter.
AnsiString ReadStringUntil(std::istream& stream, const AnsiString& stops);
UTF8String ReadUTF8Until(std::istream& stream, char delimiter);
UTF8String ReadUTF8Until(std::istream& stream, const AnsiString& stops);
AnsiString ReadBytes(std::istream& stream, int count);

int ReadInteger(std::istream& stream);
int ReadIntegerDef(std::istream& stream, int def);
int ReadIntegerUnget(std::istream& stream, int def);
std::int64_t ReadInt64(std::istream& stream);
std::int64_t ReadInt64Def(std::istream& stream, std::int64_t def);
std::int64_t ReadInt64Unget(std::istream& stream, std::int64_t def);

}  // namespace BTL
