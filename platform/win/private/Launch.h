#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/Shell.h"

namespace platform {

/// The desktop's program that opens any document or address.
inline constexpr char kOpener[] = "xdg-open";

/// The words of a command line, with full paths made native.
std::vector<std::string> NativeArguments(const UnicodeString& commandLine);

/// Starts a program that outlives this one and leaves no zombie. Gives its process id, or sets the last error.
std::optional<std::uint32_t> StartDetached(const Launch& launch);

/// The same, but false also when the program ends with a failure within `patience` milliseconds of the clock. The
/// desktop's opener ends at once when it finds no program for a document; one that runs on is taken as showing it.
bool StartAwaitingFailure(const Launch& launch, std::int64_t patience);

/// StartDetached, or StartAwaitingFailure for the opener, unless a launcher stands in for the desktop.
bool LaunchOnDesktop(const Launch& launch);

}  // namespace platform
