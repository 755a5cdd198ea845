#pragma once

#include <istream>

#include "hostlink/AW_Link.h"

namespace AW {

/// A stream buffer over a stream that lives in the host. Positions have 32 bits; a seek that fails gives -1.
class AStdStreambuf : public std::streambuf {
public:
    explicit AStdStreambuf(THandle hostStream) : hostStream_(hostStream) {}

    /// Returns its argument.
    THandle SetStreambufLink(THandle hostStream);

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

    THandle hostStream_;
};

class CStdInStreambuf : public AStdStreambuf {
public:
    using AStdStreambuf::AStdStreambuf;

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* destination, std::streamsize count) override;

private:
    char lookAhead_ = 0;
};

class CStdInStream : public CStdInStreambuf, public std::istream {
public:
    explicit CStdInStream(THandle hostStream) : CStdInStreambuf(hostStream), std::istream(this) {}
};

/// Made and destroyed by the host, so it releases nothing. It must not be read before `SetStreambufLink`.
class CStdTransferInStream : public CStdInStream, public ALink {
public:
    CStdTransferInStream(THandle handle, ELinkMode mode);
};

}  // namespace AW
