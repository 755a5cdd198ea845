#pragma once

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <ios>
#include <memory>

#include "BTL/streams/BTL_STRM_StreamUtilities.h"

namespace BTL {

/// Where a stream object starts on the platform stream that it is given.
enum EStreamSync { ssNone, ssCurrent, ssBegin };

/// 8-bit text on a platform stream, in the manner of the standard streams. Nothing is buffered, so others may read or
/// move the platform stream between calls. A state flag, once set, stays. An exception of the platform stream sets
/// the bad flag and passes on.
class AStream {
public:
    AStream(const AStream&) = delete;
    AStream& operator=(const AStream&) = delete;
    virtual ~AStream();

    /// Gives up a reference; the last one destroys the object.
    void Release();

    std::int64_t GetPosition() const { return stream_->getPosition(); }
    /// These return the position reached.
    std::int64_t SetPosition(std::int64_t position);
    std::int64_t seekpos(std::int64_t position) { return SetPosition(position); }
    std::int64_t seekoff(std::int64_t offset, std::ios::seekdir direction);

    bool good() const { return !eof_ && !fail_ && !bad_; }
    bool eof() const { return eof_; }
    bool fail() const { return fail_; }
    bool bad() const { return bad_; }

protected:
    AStream(TStream* stream, EStreamSync sync, bool ownsStream);
    AStream(TStream* stream, bool ownsStream) : AStream(stream, ssNone, ownsStream) {}
    AStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode);

    TStream* getStream() const { return stream_; }
    /// How many bytes the last unformatted read took.
    std::uint64_t getLastCount() const { return lastCount_; }

    char DoReadChar();
    char DoGetChar();
    /// White space is every byte up to 0x20.
    void DoSkipWhiteSpaces();
    void DoRead(char* buffer, int count);
    /// Stores no terminator. A line feed that ends the read is stored.
    void DoReadUntil(char* buffer, int count, char delimiter, bool stopAtLineFeed);
    /// The delimiter stays in the stream; with delimiter 0 a line feed ends the read and is consumed.
    void DoGet(char* buffer, char delimiter, int size);
    void DoGetLine(char* buffer, char delimiter, int size);
    void DoReadTillWS(AnsiString& word);
    void DoReadNumStr(AnsiString& number);
    /// A text that is no such number sets the fail flag and gives 0.
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    long double ReadLDouble();

    /// A short write sets the fail flag.
    void DoWriteChar(char byte) { DoWrite(&byte, 1); }
    void DoWrite(const char* buffer, int count);

private:
    template <class Operation>
    auto Watched(Operation operation);
    /// Stores up to size - 1 bytes and a terminator, and tells whether the delimiter was met, and consumed.
    bool ReadDelimited(char* buffer, char delimiter, int size);
    void ReadRun(AnsiString& run, bool (*belongs)(char));
    template <class Number>
    Number ReadNumber(bool (*convert)(const UnicodeString&, Number&));

    std::int32_t referenceCount_ = 0;
    std::unique_ptr<TStream> ownedStream_;
    TStream* stream_;
    bool eof_ = false;
    bool fail_ = false;
    bool bad_ = false;
    std::uint64_t lastCount_ = 0;
};

class CInStream : public AStream {
public:
    CInStream(TStream* stream, EStreamSync sync, bool ownsStream = false) : AStream(stream, sync, ownsStream) {}
    CInStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode)
        : AStream(fileName, openMode, shareMode) {}
    /// These read from a copy of the bytes.
    CInStream(const char* data, std::uint64_t length) : CInStream(AnsiString(std::string_view(data, length))) {}
    explicit CInStream(const AnsiString& bytes);

    /// 0 at the end.
    int get() { return static_cast<Byte>(DoGetChar()); }
    /// The next byte without taking it; 0 at the end.
    int peek() { return static_cast<Byte>(PeekChar(getStream())); }
    CInStream& get(char& byte);
    CInStream& get(char* buffer, int size, char delimiter = '\0');
    CInStream& getline(char* buffer, int size, char delimiter = '\n');
    CInStream& read(char* buffer, int count);
    std::uint64_t gcount() const { return getLastCount(); }

    std::int64_t tellg() const { return GetPosition(); }
    CInStream& seekg(std::int64_t offset, std::ios::seekdir direction = std::ios::beg);

    // Each skips white space first. A number is cut to the width of its variable.
    CInStream& operator>>(char& byte);
    CInStream& operator>>(bool& value);
    template <std::integral Integer>
    CInStream& operator>>(Integer& value) {
        value = static_cast<Integer>(std::signed_integral<Integer> ? ReadInt64() : ReadUInt64());
        return *this;
    }
    template <std::floating_point Real>
    CInStream& operator>>(Real& value) {
        value = static_cast<Real>(ReadLDouble());
        return *this;
    }
    CInStream& operator>>(void*& pointer);
    CInStream& operator>>(AnsiString& word);
    CInStream& operator>>(UnicodeString& word);
};

class COutStream : public AStream {
public:
    /// Writes into a memory stream of its own.
    COutStream();
    COutStream(TStream* stream, EStreamSync sync, bool ownsStream = false) : AStream(stream, sync, ownsStream) {}
    COutStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode)
        : AStream(fileName, openMode, shareMode) {}

    COutStream& put(char byte);
    COutStream& write(const char* buffer, int count);

    std::int64_t tellp() const { return GetPosition(); }
    COutStream& seekp(std::int64_t offset, std::ios::seekdir direction = std::ios::beg);

    // No separators are written. Numbers are decimal, with '.' in every locale; wide text is narrowed.
    COutStream& operator<<(char byte) { return put(byte); }
    template <std::integral Integer>
    COutStream& operator<<(Integer value) {
        return *this << std::to_string(value).c_str();
    }
    template <std::floating_point Real>
    COutStream& operator<<(Real value) {
        return WriteDouble(static_cast<double>(value));
    }
    COutStream& operator<<(const void* pointer) { return *this << reinterpret_cast<std::intptr_t>(pointer); }
    COutStream& operator<<(const char* text) { return *this << AnsiString(text); }
    COutStream& operator<<(const char16_t* text) { return *this << UnicodeString(text); }
    COutStream& operator<<(const AnsiString& text) { return write(text.data(), text.Length()); }
    COutStream& operator<<(const UnicodeString& text) { return *this << AnsiString(text); }

    /// As FormatString.
    template <class Char>
    COutStream& Write_V(const Char* format, std::va_list arguments) {
        return *this << FormatStringV(format, arguments);
    }
    template <class Char, class... Arguments>
    COutStream& Write_VA(const Char* format, Arguments... arguments) {
        return *this << FormatString(format, arguments...);
    }

    /// What stands from the position on, up to the first byte 0x00 to 0x04.
    AnsiString str(std::int64_t position = 0) const;

private:
    COutStream& WriteDouble(double value);
};

}  // namespace BTL
