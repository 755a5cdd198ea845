#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/Strings.h"

namespace platform {

/// The native path of the file that stands for a named object of this kind, in a folder that only this user can
/// enter. Empty when there is no such folder.
std::string RuntimeFile(std::string_view kind, const UnicodeString& name);

}  // namespace platform
