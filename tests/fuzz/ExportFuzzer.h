#pragma once

#include <cstddef>
#include <cstdint>

/// Reads the bytes as an export file. Aborts, and says why, when a failed test passes or a record vanishes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
