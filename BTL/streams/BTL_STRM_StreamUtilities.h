#pragma once

#include <cstdint>
#include <memory>

#include "platform/rtl/Streams.h"

// 8-bit text on a platform stream, whose position is the only state. A read at the end gives what there is: an empty
// text, 0 or the default. A delimiter that ends a read is consumed and not stored.

namespace BTL {

enum EFileOpenMode { fomCreate, fomAppend, fomRead, fomWrite, fomReadWrite };
enum EFileShareMode { fsmDenyNone, fsmDenyWrite, fsmExclusive };

inline constexpr std::uint16_t kOpenForSharedReading = fmOpenRead | fmShareDenyNone;

/// fomAppend creates a missing file, and starts at the end of an existing one.
std::unique_ptr<TFileStream> CreateFileStream(const UnicodeString& fileName, EFileOpenMode openMode,
                                              EFileShareMode shareMode);
bool Eof(const TStream* stream);
std::int64_t GetSize(const TStream* stream);

char ReadChar(TStream* stream);
char PeekChar(TStream* stream);
/// Moves past the next line feed, and returns the position reached.
int SkipLine(TStream* stream);
void SkipUntil(TStream* stream, char delimiter);
/// Never moves past the last byte, so not to the end.
void SkipBytes(TStream* stream, std::int64_t count);
void SkipWhitespaces(TStream* stream);
/// The line feeds among the first `count` bytes, or with a negative count among all. Ends one byte past those.
int CountLines(TStream* stream, std::int64_t count);

AnsiString ReadStringUntil(TStream* stream, char delimiter);
UTF8String ReadUTF8StringUntil(TStream* stream, char delimiter);
AnsiString ReadStringUntil2(TStream* stream, char delimiter1, char delimiter2);
/// An empty end text ends the read after one byte.
AnsiString ReadStringUntil(TStream* stream, const AnsiString& endText);
/// A line ends with CR LF; a line feed alone is part of it.
AnsiString ReadLine(TStream* stream);
/// Moves past the delimiter, and tells whether there was one.
bool ReadUntil(TStream* stream, char delimiter);
AnsiString ReadNextDelimitedAnsiText(TStream* stream, char delimiter);
/// Reads UTF-16. Half a character at the end raises EReadError.
UnicodeString ReadNextDelimitedUnicodeText(TStream* stream, char delimiter);
/// The line that holds the position, which does not move.
AnsiString GetCurrStrLine(TStream* stream);
/// Up to `count` bytes, followed by a NUL that counts in the length.
AnsiString ReadBytes(TStream* stream, int count);

// A number is a run of digits with an optional '-' before it. The byte that ends it is consumed; the Unget forms put it
// back if there was no number. Only ReadInteger raises, with EConvertError.
int ReadInteger(TStream* stream);
int ReadIntegerDef(TStream* stream, int def);
int ReadIntegerUnget(TStream* stream, int def);
std::int64_t ReadInt64(TStream* stream);
std::int64_t ReadInt64Def(TStream* stream, std::int64_t def);
std::int64_t ReadInt64Unget(TStream* stream, std::int64_t def);

// These write the bytes and nothing else, or raise EWriteError.
void WriteString(TStream* stream, const AnsiString& text);
void WriteAnsiString(TStream* stream, const AnsiString& text);
void WriteUTF8String(TStream* stream, const UTF8String& text);
void WriteEndOfLine(TStream* stream);

/// Writes from position 0, and does not cut off longer content.
void SaveStringToStream(TStream* stream, const AnsiString& text);
AnsiString LoadStringFromStream(TStream* stream);
void SaveStringToFile(const UnicodeString& fileName, const AnsiString& text);
AnsiString LoadStringFromFile(const UnicodeString& fileName);

}  // namespace BTL
