#pragma once

#include <cstdint>
#include <memory>

#include "platform/rtl/Strings.h"

// Objects that the processes of one user know by name. One exists for as long as a handle to it does; the handles
// of a process end with it, even when it is killed.
//
// A function that gives null has set the last error, to ERROR_FILE_NOT_FOUND when there is no such object. Creating
// is one step for all processes: it sets the last error to ERROR_ALREADY_EXISTS when it found the object, else to 0.

struct TNamedObject;
/// The last copy closes it.
using HOBJECT = std::shared_ptr<const TNamedObject>;

/// A mutex only marks its name. It cannot be waited for.
HOBJECT CreateMutex(const UnicodeString& name);
HOBJECT OpenMutex(const UnicodeString& name);

constexpr std::uint32_t FILE_MAP_WRITE = 0x0002;
constexpr std::uint32_t FILE_MAP_READ = 0x0004;
constexpr std::uint32_t FILE_MAP_ALL_ACCESS = 0xF001F;

/// A new block holds zeros; one that exists keeps its size.
HOBJECT CreateFileMapping(const UnicodeString& name, std::uint32_t size);
HOBJECT OpenFileMapping(const UnicodeString& name);
/// The first `size` bytes of the block, which must have that many. The view keeps the block open.
std::shared_ptr<void> MapViewOfFile(const HOBJECT& mapping, std::uint32_t access, std::uint32_t size);
