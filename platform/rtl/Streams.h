#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Strings.h"

using Byte = std::uint8_t;
template <class T>
using DynamicArray = std::vector<T>;
using TBytes = DynamicArray<Byte>;

/// Bytes with a position. The position may lie past the end; a write there fills the gap with zeros.
class TStream : public TObject {
public:
    /// Return how many bytes passed, which is less than `count` at the end or after an error.
    virtual int Read(void* buffer, int count) = 0;
    virtual int Write(const void* buffer, int count) = 0;

    virtual std::int64_t getSize() const = 0;
    /// Cuts or fills. A position past the new end moves to it.
    virtual void setSize(std::int64_t size) = 0;

    std::int64_t getPosition() const { return position_; }
    /// A negative position counts as 0.
    void setPosition(std::int64_t position) { position_ = position > 0 ? position : 0; }

    /// Raise EReadError and EWriteError unless all bytes pass.
    void ReadBuffer(void* buffer, int count);
    void WriteBuffer(const void* buffer, int count);

    /// Copies from the source's position, or with a count of 0 the whole source. Returns the count.
    std::int64_t CopyFrom(TStream* source, std::int64_t count);
    /// The bytes from the position to the end.
    AnsiString ReadRest();

protected:
    std::int64_t position_ = 0;
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    /// Holds the bytes, with the position at 0.
    explicit TMemoryStream(const AnsiString& bytes) : bytes_(bytes.view()) {}

    int Read(void* buffer, int count) override;
    int Write(const void* buffer, int count) override;
    std::int64_t getSize() const override { return static_cast<std::int64_t>(bytes_.size()); }
    void setSize(std::int64_t size) override;

    /// Valid until the next change.
    std::string_view getBytes() const { return bytes_; }

    void LoadFromFile(const UnicodeString& fileName);

private:
    std::string bytes_;
};

/// A memory stream that holds encoded text.
class TStringStream : public TMemoryStream {
public:
    explicit TStringStream(const UnicodeString& text = {}, const TEncoding* encoding = TEncoding::getANSI());

    UnicodeString getDataString() const;

private:
    const TEncoding* encoding_;
};

// A file mode is one way of opening joined with at most one way of sharing.
inline constexpr std::uint16_t fmOpenRead = 0x0000;
inline constexpr std::uint16_t fmOpenWrite = 0x0001;
inline constexpr std::uint16_t fmOpenReadWrite = 0x0002;
inline constexpr std::uint16_t fmCreate = 0xFF00;
inline constexpr std::uint16_t fmShareExclusive = 0x0010;
inline constexpr std::uint16_t fmShareDenyWrite = 0x0020;
inline constexpr std::uint16_t fmShareDenyNone = 0x0040;

/// A file. Reads are buffered, so reading byte by byte is cheap; writes go straight to the system, so that a failed
/// one is known at once. Sharing modes bind the file streams of all processes.
class TFileStream : public TStream {
public:
    /// Raises EFCreateError with fmCreate and EFOpenError otherwise, and sets the last error. With fmCreate, a link in
    /// the file's place is replaced by a new file, and what it points to stays as it was.
    TFileStream(const UnicodeString& fileName, std::uint16_t mode);
    ~TFileStream() override;

    /// Raises EReadError when the system cannot read, so that a damaged file does not pass for a short one.
    int Read(void* buffer, int count) override;
    int Write(const void* buffer, int count) override;
    /// What others append is seen once the position has reached the size known before.
    std::int64_t getSize() const override;
    void setSize(std::int64_t size) override;

private:
    bool FillBuffer();

    UnicodeString fileName_;
    int descriptor_ = -1;
    bool writable_ = false;
    mutable std::int64_t knownSize_ = 0;
    std::string buffer_;
    std::int64_t bufferStart_ = 0;
};
