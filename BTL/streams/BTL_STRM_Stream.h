#pragma once

#include <cstdint>

#include "BTL/collections/BTL_PascalObject.h"
#include "BTL/streams/BTL_STRM_StreamUtilities.h"
#include "BTL/text/UTL_STR_Utilities.h"

namespace BTL {

/// Where the pattern first occurs from `from` on, or for a negative `from` from the position on; else -1. The
/// position ends just after the match.
std::int64_t Search(const AnsiString& pattern, TStream* stream, std::int64_t from);

/// Typed reads and writes on a platform stream that it does not own. Numbers are little-endian. A read of a fixed size
/// raises EReadError when the bytes are not there, and every write but Write raises EWriteError.
class MStream {
public:
    char ReadChar() { return ReadRaw<char>(); }
    Byte ReadUChar() { return ReadRaw<Byte>(); }
    bool ReadBool() { return ReadUChar() != 0; }
    std::int32_t ReadInteger() { return ReadRaw<std::int32_t>(); }
    double ReadDouble() { return ReadRaw<double>(); }
    /// A 32-bit length, then the bytes.
    AnsiString ReadString() { return ReadBuffer(ReadInteger()); }
    AnsiString ReadBuffer(int count);

    // These stop at the end of the stream.
    TBytes ReadBytes(int count);
    AnsiString ReadAll() { return LoadStringFromStream(stream_); }
    AnsiString ReadUntil(char delimiter) { return ReadStringUntil(stream_, delimiter); }
    AnsiString ReadLine() { return ReadLineUntil('\n'); }
    /// Up to the delimiter or a line feed, without carriage returns.
    AnsiString ReadLineUntil(char delimiter);
    AnsiString ReadLineUntil(char delimiter, bool& atLineFeed);
    /// The next word and its position, which is the size if there is none. The byte that ends the word is consumed.
    AnsiString ReadWord(int& start);
    /// Without a word table, the start table serves for both.
    AnsiString ReadWord(int& start, const UTL::CCharTable& startTable, const UTL::CCharTable* wordTable);

    void WriteChar(char value) { WriteRaw(value); }
    void WriteUChar(Byte value) { WriteRaw(value); }
    void WriteBool(bool value) { WriteUChar(value ? 1 : 0); }
    void WriteInteger(std::int32_t value) { WriteRaw(value); }
    void WriteDouble(double value) { WriteRaw(value); }
    void WriteString(const AnsiString& text);
    void WriteBuffer(const AnsiString& bytes) { stream_->WriteBuffer(bytes.data(), bytes.Length()); }
    void WriteBytes(const TBytes& bytes) { stream_->WriteBuffer(bytes.data(), static_cast<int>(bytes.size())); }
    /// Adds CR LF unless the text ends with them.
    void WriteLine(const AnsiString& text);
    void WriteEOL() { WriteEndOfLine(stream_); }
    /// These return how many bytes were written.
    int Write(const AnsiString& bytes) { return Write(bytes.data(), bytes.Length()); }
    int Write(const char* buffer, int count) { return stream_->Write(buffer, count); }
    /// Replaces the whole content.
    void WriteAll(const AnsiString& bytes);

    // These copy from the source's position, and return how many bytes they took.
    /// A count of 0 copies the whole source from its start.
    std::int64_t CopyFrom(TStream* source, std::int64_t count) { return stream_->CopyFrom(source, count); }
    std::int64_t LoadRest(TStream* source);
    /// Up to and including the delimiter or pattern, or to the end. An empty pattern is never met.
    std::int64_t LoadTill(TStream* source, char delimiter);
    std::int64_t LoadTill(TStream* source, const DynamicArray<Byte>& pattern);

    std::int64_t Search(const AnsiString& pattern, std::int64_t from) { return BTL::Search(pattern, stream_, from); }

protected:
    explicit MStream(TStream* stream) : stream_(stream) {}
    ~MStream() = default;

private:
    template <class Value>
    Value ReadRaw() {
        Value value{};
        stream_->ReadBuffer(&value, sizeof value);
        return value;
    }
    template <class Value>
    void WriteRaw(Value value) {
        stream_->WriteBuffer(&value, sizeof value);
    }
    /// No more than the stream has left, so that a damaged length cannot ask for a huge buffer.
    int Available(int count) const;

    TStream* stream_;
};

/// Over the caller's stream.
class CStream : public MStream {
public:
    explicit CStream(TStream* stream) : MStream(stream) {}
};

enum EUnicodeFileType { uftNone, uftUTF8, uftUTF16BE, uftUTF16LE, uftUTF32BE, uftUTF32LE };

class CFileStream : public GBasePascalObject<TFileStream>, public MStream {
public:
    explicit CFileStream(const UnicodeString& fileName, std::uint16_t mode = kOpenForSharedReading);
    CFileStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode);

    /// By the file's byte-order mark. Leaves the position after the first four bytes, whatever the mark's length.
    EUnicodeFileType ReadUnicodeFileType();
    /// Writes the mark over the first bytes.
    void WriteUnicodeFileType(EUnicodeFileType type);
};

class CStringStream : public GBasePascalObject<TStringStream>, public MStream {
public:
    explicit CStringStream(const AnsiString& text = {}) : CStringStream(text, TEncoding::getANSI()) {}
    CStringStream(const UnicodeString& text, const TEncoding* encoding);
    CStringStream(const CStringStream& other) : CStringStream(other->getDataString(), TEncoding::getANSI()) {}
};

class CMemoryStream : public GBasePascalObject<TMemoryStream>, public MStream {
public:
    CMemoryStream();
    /// Holds the whole file.
    explicit CMemoryStream(const UnicodeString& fileName);
};

}  // namespace BTL
