/*
 * Adapts platform streams to std::streambuf for input and output. Input is read ahead in blocks of
 * 256 bytes behind up to 4 put-back bytes, so the platform position runs ahead of the reader by
 * whatever is still unread, and GetPosition takes that off again. The seekoff of the base goes
 * through the virtual GetPosition and SetPosition, which lets the input buffer answer short seeks
 * without touching the platform stream. Output goes straight through.
 */
#include "BTL/streams/BTL_STRM_StdIOStreambuf.h"

#include <algorithm>
#include <cstring>

#include "BTL/core/UTL_Assert.h"
#include "platform/rtl/Exceptions.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_STRM_StdIOStreambuf";

}  // namespace

AStdStreambuf::AStdStreambuf(TStream* stream) : stream_(stream) {
    UTL::Verify(stream != nullptr, kUnit, 48);
}

AStdStreambuf& AStdStreambuf::operator=(const AStdStreambuf& other) {
    UTL::THROW_XAssert("Unexpected 'AStdStreambuf::operator =' call.", kUnit, 55);
    stream_ = other.stream_;
    return *this;
}

void AStdStreambuf::Release() {
    UTL::Verify(referenceCount_ >= 0, kUnit, 63, "Unexpected AStdStreambuf release");
    // The count before the decrement decides: 1 destroys the object, so it must come from new,
    // while 0 only drops to -1, which the check reports on the next call.
    if (referenceCount_-- == 1) {
        delete this;
    }
}

std::streampos AStdStreambuf::seekoff(std::streamoff offset, std::ios::seekdir direction, std::ios::openmode) {
    switch (direction) {
        case std::ios::beg: return SetPosition(offset);
        case std::ios::cur: return SetPosition(GetPosition() + offset);
        case std::ios::end: return SetPosition(stream_->getSize() + offset);
        default: return SetPosition(0);
    }
}

std::streampos AStdStreambuf::SetPosition(std::streampos position) {
    stream_->setPosition(position);
    return stream_->getPosition();
}

int CStdInStreambuf::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    char block[kBlockSize];
    int count = 0;
    // The block goes to a local array first, because the put-back bytes still lie where it will be
    // stored. A failed or empty read also leaves the buffer as it was.
    try {
        count = getStream()->Read(block, kBlockSize);
    } catch (const EReadError&) {
        return traits_type::eof();
    }
    if (count == 0) {
        return traits_type::eof();
    }
    char* const start = buffer_ + kPutBackSize;
    // After a block of 3 bytes and one of 1, the 4 bytes at indexes 1 to 4 move to 0 to 3. Source
    // and target can overlap, hence memmove.
    const std::ptrdiff_t kept = std::min<std::ptrdiff_t>(gptr() - eback(), kPutBackSize);
    if (kept > 0) {
        std::memmove(start - kept, gptr() - kept, kept);
    }
    std::copy_n(block, count, start);
    setg(start - kept, start, start + count);
    return traits_type::to_int_type(*start);
}

std::streamsize CStdInStreambuf::xsgetn(char* buffer, std::streamsize count) {
    // With 100 bytes buffered and 300 wanted, 100 come from the buffer and 200 directly from the
    // platform stream.
    const int buffered = static_cast<int>(std::min<std::streamsize>(count, egptr() - gptr()));
    std::copy_n(gptr(), buffered, buffer);
    gbump(buffered);
    if (buffered == count) {
        return count;
    }
    // What the buffer holds no longer lies just before the position, so a seek must not find it there.
    DropBuffer();
    return buffered + getStream()->Read(buffer + buffered, static_cast<int>(count - buffered));
}

std::streampos CStdInStreambuf::SetPosition(std::streampos position) {
    const std::streamoff distance = std::streamoff(position) - GetPosition();
    // With 10 bytes behind the reader and 50 ahead, distances from -10 to 50 stay in the buffer.
    // Without a buffer only 0 passes, so asking for the position costs no seek.
    if (distance < eback() - gptr() || distance > egptr() - gptr()) {
        DropBuffer();
        return AStdStreambuf::SetPosition(position);
    }
    gbump(static_cast<int>(distance));
    UTL::Verify(GetPosition() == position, kUnit, 268);
    return position;
}

std::int64_t CStdInStreambuf::GetPosition() const {
    const std::int64_t position = getStream()->getPosition();
    // Filling the buffer moves the platform stream past 0, so 0 here means that somebody else
    // moved it. Subtracting the unread bytes would give a negative position.
    if (gptr() && position == 0) {
        UTL::Warn("Unexpected Stream-Position", kUnit, 305);
        return 0;
    }
    return position - (egptr() - gptr());
}

int CStdOutStreambuf::overflow(int character) {
    if (character != traits_type::eof()) {
        const char byte = traits_type::to_char_type(character);
        xsputn(&byte, 1);
    }
    // An eof argument asks for no byte to be written, and must still not be answered with eof,
    // which would mean failure.
    return traits_type::not_eof(character);
}

std::streamsize CStdOutStreambuf::xsputn(const char* bytes, std::streamsize count) {
    getStream()->WriteBuffer(bytes, static_cast<int>(count));
    return count;
}

}  // namespace BTL
