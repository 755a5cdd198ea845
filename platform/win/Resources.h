#pragma once

// Files that add_resources (cmake/Resources.cmake) compiled into a module.

#include <optional>
#include <string_view>

#include "platform/win/Module.h"

/// It follows from the file's extension: .bmp, .png and .xpm; .ico; .wav; anything else.
enum TResourceType { RT_BITMAP, RT_ICON, RT_WAVE, RT_RCDATA };

/// The bytes of the module's resource, valid while the module is loaded. The name is that of the file without its
/// extension, in any case.
std::optional<std::string_view> FindResource(HINSTANCE module, const UnicodeString& name, TResourceType type);

namespace platform {

/// The module of the calling code.
[[maybe_unused]] static HINSTANCE ThisModule() {
    static const char anchor = 0;
    return ModuleOf(&anchor);
}

/// Offers bytes to FindResource for as long as it lives, as a resource of the module that holds them.
class Resource {
public:
    Resource(const char16_t* name, TResourceType type, const char* begin, const char* end);
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    ~Resource();

    const char16_t* const name;
    const TResourceType type;
    const std::string_view bytes;
};

}  // namespace platform
