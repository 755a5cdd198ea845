#include "BTL/core/UTL_SV_Int64Vector.h"

#include <numeric>

namespace UTL {

std::int64_t CInt64Vector::GetSum() const {
    // NOLINTNEXTLINE(bugprone-fold-init-type): unsigned, so that an overflow wraps.
    return static_cast<std::int64_t>(std::accumulate(begin(), end(), std::uint64_t{0}));
}

}  // namespace UTL
