#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>

#include "BTL/streams/BTL_STRM_AStream.h"

// Platform streams for libraries that speak the standard streams.

namespace BTL {

/// A stream buffer over a platform stream that it does not own.
class AStdStreambuf : public std::streambuf {
public:
    explicit AStdStreambuf(TStream* stream);
    // NOLINTNEXTLINE(bugprone-copy-constructor-init): the base points into the other's buffer.
    AStdStreambuf(const AStdStreambuf& other) : std::streambuf(), stream_(other.stream_) {}
    /// Reported as a failed precondition.
    AStdStreambuf& operator=(const AStdStreambuf& other);

    /// Gives up a reference; the last one destroys the object.
    void Release();

protected:
    std::streampos seekoff(std::streamoff offset, std::ios::seekdir direction, std::ios::openmode) override;
    std::streampos seekpos(std::streampos position, std::ios::openmode) override { return SetPosition(position); }
    virtual std::streampos SetPosition(std::streampos position);
    virtual std::int64_t GetPosition() const { return stream_->getPosition(); }

    TStream* getStream() const { return stream_; }

private:
    std::int32_t referenceCount_ = 0;
    TStream* stream_;
};

/// Reads ahead, so nobody else may read the platform stream meanwhile. A read error counts as the end.
class CStdInStreambuf : public AStdStreambuf {
public:
    using AStdStreambuf::AStdStreambuf;

protected:
    int underflow() override;
    std::streamsize xsgetn(char* buffer, std::streamsize count) override;
    std::streampos SetPosition(std::streampos position) override;
    std::int64_t GetPosition() const override;

private:
    static constexpr int kPutBackSize = 4;
    static constexpr int kBlockSize = 256;

    void DropBuffer() { setg(nullptr, nullptr, nullptr); }

    char buffer_[kPutBackSize + kBlockSize] = {};
};

/// Unbuffered. A failed write raises EWriteError, which a standard stream turns into its bad state.
class CStdOutStreambuf : public AStdStreambuf {
public:
    using AStdStreambuf::AStdStreambuf;

protected:
    int overflow(int character) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
};

/// A standard stream that is its own buffer.
template <class Streambuf, class StdStream>
class GStdStream : private Streambuf, public StdStream {
public:
    GStdStream(TStream* stream, EStreamSync sync) : Streambuf(stream), StdStream(static_cast<Streambuf*>(this)) {
        if (!stream) {
            this->setstate(std::ios::badbit);
        } else if (sync == ssBegin) {
            stream->setPosition(0);
        }
    }
};

/// Opens and owns the file. The constructors raise what TFileStream raises.
template <class Stream, std::uint16_t kDefaultMode>
class GStdFileStream : public Stream {
public:
    explicit GStdFileStream(const UnicodeString& fileName, std::uint16_t mode = kDefaultMode)
        : GStdFileStream(std::make_unique<TFileStream>(fileName, mode)) {}
    GStdFileStream(const UnicodeString& fileName, EFileOpenMode openMode, EFileShareMode shareMode)
        : GStdFileStream(CreateFileStream(fileName, openMode, shareMode)) {}

private:
    explicit GStdFileStream(std::unique_ptr<TFileStream> file)
        : Stream(file.get(), ssCurrent), file_(std::move(file)) {}

    std::unique_ptr<TFileStream> file_;
};

using CStdInStream = GStdStream<CStdInStreambuf, std::istream>;
using CStdOutStream = GStdStream<CStdOutStreambuf, std::ostream>;
using CStdInFileStream = GStdFileStream<CStdInStream, kOpenForSharedReading>;
/// By default it writes over the start of an existing file, and cuts nothing off.
using CStdOutFileStream = GStdFileStream<CStdOutStream, fmOpenWrite | fmShareDenyNone>;

}  // namespace BTL
