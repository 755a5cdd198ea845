#include "BTL/core/UTL_SV_ASimpleVector.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "BTL/core/UTL_Assert.h"

namespace UTL {

ASimpleVector::ASimpleVector(int capacity, int count, int step)
    : growStep_(std::max(step, 1)), capacity_(std::max(capacity, 0)), count_(std::clamp(count, 0, capacity_)) {}

bool ASimpleVector::RangeCheck(unsigned index, const char* file, int line) const {
    if (index < count_) {
        return true;
    }
    const AnsiString message =
        FormatString("SimpleVector out of range. Index = %d, Size = %d", static_cast<int>(index), getCount());
    THROW_XAssert(message.c_str(), file, line);
    return false;
}

std::int32_t ASimpleVector::ToCapacity(std::uint64_t slots) {
    if (!std::in_range<std::int32_t>(slots)) {
        throw std::length_error("SimpleVector too large");
    }
    return static_cast<std::int32_t>(slots);
}

}  // namespace UTL
