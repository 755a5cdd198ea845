#pragma once

#include <cstdint>

namespace F6500 {

/// The firmware family, which decides how the site lines are read. The settings store these numbers.
enum class EFirmware : std::int32_t { V1_13 = 0, V1_18 = 1, V1_8_3 = 2 };

}  // namespace F6500
