#pragma once

#include "BTL/streams/BTL_STRM_AStream.h"

namespace AW {

/// Reads a stream that the caller owns, from its beginning.
class CVclInStream : public BTL::CInStream {
public:
    explicit CVclInStream(TStream* stream) : CInStream(stream, BTL::ssBegin) {}
};

/// Writes to a stream that the caller owns, from where it stands.
class CVclOutStream : public BTL::COutStream {
public:
    explicit CVclOutStream(TStream* stream) : COutStream(stream, BTL::ssCurrent) {}
};

}  // namespace AW
