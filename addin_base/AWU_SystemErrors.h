#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

namespace AWU {

/// Why a file could not be used, from the system's error code, in the user's words: "the disk is full". A code without
/// words of ours keeps the system's text, which is English.
UnicodeString CauseOf(std::uint32_t errorCode);

}  // namespace AWU
