#pragma once

#include "BTL/core/UTL_SV_GNumberVector.h"

namespace UTL {

class CInt64Vector : public GNumberVector<std::int64_t> {
public:
    using GNumberVector::GNumberVector;

    /// Wraps on overflow.
    std::int64_t GetSum() const;
};

}  // namespace UTL
