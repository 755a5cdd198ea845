#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/Strings.h"

// Above this layer every path has its Windows form, in which drive Z: is the root of the file system.

/// The full path: with its drive, with backslashes, and without "." and "..". The empty text stays empty.
UnicodeString ExpandFileName(const UnicodeString& path);

namespace platform {

/// A backslash in a native name is no separator. In the Windows form it stands as this character of the private use
/// area, so that the name turns back into itself and not into another path. A native name that holds this character
/// itself would come back with a backslash in its place.
inline constexpr char16_t kNameBackslash = u'\uF05C';

/// The path for a system call. Either separator will do. Each name is matched exactly and then without case; one that
/// does not exist stays as written. Other drives, network paths and paths that hold a NUL do not exist here: they give
/// the empty text, which every system call refuses.
std::string ToNativePath(const UnicodeString& path);

/// The Windows form of a native path; a relative one stays relative. A backslash in a name becomes kNameBackslash.
UnicodeString FromNativePath(std::string_view path);

/// A path as the user knows it, for a message: the full native path, or the path as written where it has none.
UnicodeString ShownPath(const UnicodeString& path);

}  // namespace platform
