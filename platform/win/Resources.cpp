#include "platform/win/Resources.h"

#include <vector>

#include "platform/rtl/SysUtils.h"

namespace {

std::vector<const platform::Resource*>& Resources() {
    static std::vector<const platform::Resource*> resources;
    return resources;
}

}  // namespace

std::optional<std::string_view> FindResource(HINSTANCE module, const UnicodeString& name, TResourceType type) {
    for (const platform::Resource* resource : Resources()) {
        if (resource->type == type && SameText(resource->name, name) &&
            platform::ModuleOf(resource->bytes.data()) == module) {
            return resource->bytes;
        }
    }
    return std::nullopt;
}

platform::Resource::Resource(const char16_t* name, TResourceType type, const char* begin, const char* end)
    : name(name), type(type), bytes(begin, end) {
    Resources().push_back(this);
}

platform::Resource::~Resource() {
    std::erase(Resources(), this);
}
