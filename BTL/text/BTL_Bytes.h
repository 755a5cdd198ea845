#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace BTL {

inline bool IsEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace BTL
