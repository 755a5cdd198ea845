#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/rtl/Strings.h"

// Settings files, which are read and replaced as a whole. Paths are native. An absurdly large file is refused.

namespace platform {

/// DetachFromLink for a native path. Leaves the reason for a failure in errno.
bool DetachFromLinkAt(const std::string& path);

/// Leaves the reason for a failure in errno.
bool ReadWholeFile(const std::string& path, AnsiString& bytes, struct stat& status);

/// Replaces the file in one step by what `change` makes of its bytes; a missing file counts as empty. The rights of a
/// file stay; a link is read through and then replaced by the file, so that the file that it points to stays as it was.
/// A failure sets the last error and leaves the file as it was.
bool RewriteFile(const std::string& file, const std::function<AnsiString(const AnsiString&)>& change);

/// Waits until the file, if there is one, has reached the disk. A failure sets the last error.
bool FlushFile(const std::string& path);

}  // namespace platform
