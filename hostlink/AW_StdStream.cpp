/*
 * Lets standard stream code read and position a stream that the host holds, by forwarding the
 * buffer operations to host functions. At most one character is buffered here, in lookAhead_, so
 * the host is ahead of the reader by one character or none. Whatever replaces the host stream or
 * moves it by a seek has to empty the get area as well, or a stale character would be read next.
 */
#include "hostlink/AW_StdStream.h"

#include <algorithm>
#include <limits>

#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

constexpr std::int32_t kNoPosition = -1;

const bool offered = [] {
    JV::Export(Entry::TransferInStream::SetStreambufLink,
               [](CStdTransferInStream* stream, THandle hostStream) { return stream->SetStreambufLink(hostStream); });
    return OfferLinkClass(Entry::TransferInStream::NewObject, Entry::TransferInStream::DelObject);
}();

}  // namespace

THandle AStdStreambuf::SetStreambufLink(THandle hostStream) {
    setg(nullptr, nullptr, nullptr);
    return hostStream_ = hostStream;
}

auto AStdStreambuf::seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which)
    -> pos_type {
    const auto seek = FindHostFunction<Host::Streambuf::seekoff>();
    // Leaves the get area alone, since nothing has moved.
    if (!seek) {
        return kNoPosition;
    }
    // After a peek, a relative seek by 0, as tellg makes it, goes out as -1. The peeked character
    // can then be dropped, because the host delivers it again.
    if (direction == std::ios_base::cur) {
        offset -= egptr() - gptr();  // The host is ahead by what has been peeked at.
    }
    setg(nullptr, nullptr, nullptr);
    const std::int32_t origin = direction == std::ios_base::beg ? 0 : direction == std::ios_base::cur ? 1 : 2;
    return seek(hostStream_, static_cast<std::int32_t>(offset), origin, which);
}

auto AStdStreambuf::seekpos(pos_type position, std::ios_base::openmode which) -> pos_type {
    const auto seek = FindHostFunction<Host::Streambuf::seekpos>();
    if (!seek) {
        return kNoPosition;
    }
    setg(nullptr, nullptr, nullptr);
    return seek(hostStream_, static_cast<std::int32_t>(position), which);
}

auto CStdInStreambuf::underflow() -> int_type {
    // The character is shown but not consumed. At the end of the stream the get area is set empty,
    // which gives eof here and makes the next call ask the host again.
    if (gptr() == egptr()) {
        const bool delivered = CallHost<Host::Streambuf::read>(hostStream_, &lookAhead_, 1) > 0;
        setg(&lookAhead_, &lookAhead_, &lookAhead_ + (delivered ? 1 : 0));
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

std::streamsize CStdInStreambuf::xsgetn(char* destination, std::streamsize count) {
    std::streamsize peeked = 0;
    // A peeked character has already left the host, so it must go out first: with one peeked and a
    // count of 5, the host is asked for 4.
    if (count > 0 && gptr() != egptr()) {
        destination[peeked++] = *gptr();
    }
    if (count > 0) {
        setg(nullptr, nullptr, nullptr);
    }
    const auto rest = std::clamp<std::streamsize>(count - peeked, 0, std::numeric_limits<std::int32_t>::max());
    return peeked + CallHost<Host::Streambuf::read>(hostStream_, destination + peeked, static_cast<std::int32_t>(rest));
}

// Two handles are in play: the one linked here belongs to the transfer object, while hostStream_
// stays null until SetStreambufLink is called.
CStdTransferInStream::CStdTransferInStream(THandle handle, ELinkMode mode) : CStdInStream(nullptr) {
    Link<Host::TransferInStream::NewLink>(handle, mode, this);
}

}  // namespace AW
