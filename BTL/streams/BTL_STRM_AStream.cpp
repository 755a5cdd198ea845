#include "BTL/streams/BTL_STRM_AStream.h"

#include "BTL/core/UTL_Assert.h"
#include "BTL/streams/BTL_STRM_Scan.h"
#include "BTL/text/BTL_STR_SetDecimalSeparator.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

bool IsWhiteSpace(char byte) {
    return static_cast<Byte>(byte) <= ' ';
}

class PositionGuard {
public:
    explicit PositionGuard(TStream* stream) : stream_(stream), position_(stream->getPosition()) {}
    PositionGuard(const PositionGuard&) = delete;
    PositionGuard& operator=(const PositionGuard&) = delete;
    ~PositionGuard() { stream_->setPosition(position_); }

private:
    TStream* stream_;
    std::int64_t position_;
};

}  // namespace

AStream::AStream(TStream* stream, EStreamSync sync, bool ownsStream)
    : ownedStream_(ownsStream ? stream : nullptr), stream_(stream) {
    if (sync == ssBegin) {
        stream_->setPosition(0);
    }
}

AStream::AStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode)
    : AStream(CreateFileStream(fileName, openMode, shareMode).release(), true) {}

AStream::~AStream() = default;

void AStream::Release() {
    UTL::Verify(referenceCount_ >= 0, "BTL_STRM_AStream", 140, "Unexpected AStream release.");
    if (referenceCount_-- == 1) {
        delete this;
    }
}

std::int64_t AStream::SetPosition(std::int64_t position) {
    stream_->setPosition(position);
    return GetPosition();
}

std::int64_t AStream::seekoff(std::int64_t offset, std::ios::seekdir direction) {
    const std::uint64_t origin = direction == std::ios::cur   ? GetPosition()
                                 : direction == std::ios::end ? stream_->getSize()
                                                              : 0;
    return SetPosition(static_cast<std::int64_t>(origin + offset));
}

template <class Operation>
auto AStream::Watched(Operation operation) {
    try {
        return operation();
    } catch (...) {
        bad_ = true;
        throw;
    }
}

char AStream::DoReadChar() {
    char byte = 0;
    lastCount_ = Watched([&] { return stream_->Read(&byte, 1); });
    eof_ |= lastCount_ == 0;
    return byte;
}

char AStream::DoGetChar() {
    const char byte = DoReadChar();
    fail_ |= eof_;
    return byte;
}

void AStream::DoSkipWhiteSpaces() {
    if (good()) {
        Watched([&] { scan::While(stream_, IsWhiteSpace); });
    }
}

void AStream::DoRead(char* buffer, int count) {
    const int read = Watched([&] { return stream_->Read(buffer, count); });
    lastCount_ = read;
    if (read < count) {
        eof_ |= Eof(stream_);
        fail_ = true;
    }
}

void AStream::DoReadUntil(char* buffer, int count, char delimiter, bool stopAtLineFeed) {
    int stored = 0;
    while (stored < count && good()) {
        const char byte = DoReadChar();
        if (eof_ || byte == delimiter) {
            break;
        }
        buffer[stored++] = byte;
        if (stopAtLineFeed && byte == '\n') {
            break;
        }
    }
    lastCount_ = stored;
}

bool AStream::ReadDelimited(char* buffer, char delimiter, int size) {
    int stored = 0;
    bool delimited = false;
    bool stopped = false;
    while (!stopped && stored < size - 1) {
        const char byte = DoReadChar();
        if (lastCount_ == 0) {
            break;
        }
        delimited = byte == delimiter;
        stopped = delimited || byte == '\0';
        if (!stopped) {
            buffer[stored++] = byte;
        }
    }
    buffer[stored] = '\0';
    fail_ |= stopped && !delimited;
    lastCount_ = stored + (stopped ? 1 : 0);
    return delimited;
}

void AStream::DoGet(char* buffer, char delimiter, int size) {
    lastCount_ = 0;
    if (size >= 2 && ReadDelimited(buffer, delimiter ? delimiter : '\n', size) && delimiter) {
        scan::PutBack(stream_);
        --lastCount_;
    }
    fail_ |= lastCount_ == 0;
}

void AStream::DoGetLine(char* buffer, char delimiter, int size) {
    lastCount_ = 0;
    if (size < 2 || !ReadDelimited(buffer, delimiter, size)) {
        fail_ |= lastCount_ == 0;
        eof_ |= Eof(stream_);
    }
}

void AStream::ReadRun(AnsiString& run, bool (*belongs)(char)) {
    eof_ |= Eof(stream_);
    run = Watched([&] { return scan::While(stream_, belongs); });
    lastCount_ = run.Length();
}

void AStream::DoReadTillWS(AnsiString& word) {
    ReadRun(word, [](char byte) { return !IsWhiteSpace(byte); });
}

void AStream::DoReadNumStr(AnsiString& number) {
    ReadRun(number, [](char byte) { return std::string_view("0123456789+-.eE").find(byte) != std::string_view::npos; });
}

template <class Number>
Number AStream::ReadNumber(bool (*convert)(const UnicodeString&, Number&)) {
    DoSkipWhiteSpaces();
    AnsiString text;
    DoReadNumStr(text);
    Number number = 0;
    fail_ |= text.IsEmpty() || (good() && !convert(text, number));
    eof_ |= Eof(stream_);
    return number;
}

std::int64_t AStream::ReadInt64() {
    return ReadNumber(TryStrToInt64);
}

std::uint64_t AStream::ReadUInt64() {
    return ReadNumber<std::int64_t>(
        [](const UnicodeString& text, std::int64_t& number) { return text[1] != u'-' && TryStrToInt64(text, number); });
}

long double AStream::ReadLDouble() {
    const CSetDecimalSeparator point('.');
    return ReadNumber(TryStrToFloat);
}

void AStream::DoWrite(const char* buffer, int count) {
    fail_ |= Watched([&] { return stream_->Write(buffer, count); }) < count;
}

CInStream::CInStream(const AnsiString& bytes) : AStream(new TMemoryStream(bytes), true) {}

CInStream& CInStream::get(char& byte) {
    byte = DoGetChar();
    return *this;
}

CInStream& CInStream::get(char* buffer, int size, char delimiter) {
    DoGet(buffer, delimiter, size);
    return *this;
}

CInStream& CInStream::getline(char* buffer, int size, char delimiter) {
    DoGetLine(buffer, delimiter, size);
    return *this;
}

CInStream& CInStream::read(char* buffer, int count) {
    DoRead(buffer, count);
    return *this;
}

CInStream& CInStream::seekg(std::int64_t offset, std::ios::seekdir direction) {
    seekoff(offset, direction);
    return *this;
}

CInStream& CInStream::operator>>(char& byte) {
    DoSkipWhiteSpaces();
    return get(byte);
}

CInStream& CInStream::operator>>(bool& value) {
    value = ReadInt64() != 0;
    return *this;
}

CInStream& CInStream::operator>>(void*& pointer) {
    pointer = reinterpret_cast<void*>(static_cast<std::intptr_t>(ReadInt64()));
    return *this;
}

CInStream& CInStream::operator>>(AnsiString& word) {
    DoSkipWhiteSpaces();
    DoReadTillWS(word);
    return *this;
}

CInStream& CInStream::operator>>(UnicodeString& word) {
    AnsiString bytes;
    *this >> bytes;
    word = bytes;
    return *this;
}

COutStream::COutStream() : AStream(new TMemoryStream, true) {}

COutStream& COutStream::put(char byte) {
    DoWriteChar(byte);
    return *this;
}

COutStream& COutStream::write(const char* buffer, int count) {
    DoWrite(buffer, count);
    return *this;
}

COutStream& COutStream::seekp(std::int64_t offset, std::ios::seekdir direction) {
    seekoff(offset, direction);
    return *this;
}

COutStream& COutStream::WriteDouble(double value) {
    const CSetDecimalSeparator point('.');
    return *this << FloatToStr(value);
}

AnsiString COutStream::str(std::int64_t position) const {
    constexpr Byte kLastTerminator = 0x04;

    const PositionGuard guard(getStream());
    getStream()->setPosition(position);
    return scan::Until(getStream(), [](char byte) { return static_cast<Byte>(byte) <= kLastTerminator; }).text;
}

}  // namespace BTL
