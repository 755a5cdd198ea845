#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/rtl/Strings.h"

/// A loaded executable or shared library. Null stands for the executable of the process.
using HINSTANCE = const struct ModuleImage*;

/// The module's full file name; empty when no such module is loaded.
UnicodeString GetModuleFileName(HINSTANCE module);

/// The resource string with this number; empty when there is none.
UnicodeString LoadStr(int id);

using TVersionStrings = std::map<UnicodeString, UnicodeString>;
/// In bytes; 0 when the file is missing or has no version data.
std::size_t GetFileVersionInfoSize(const UnicodeString& fileName);
/// The version data of a module file, read without loading it. Nothing when the file has none, or they are damaged.
std::optional<TVersionStrings> GetFileVersionInfo(const UnicodeString& fileName);

/// Compiles version data into the module: UTF-8 lines of the form "Key=Value\n". Once in a module.
#define PLATFORM_VERSION_INFO(lines) \
    [[gnu::used, gnu::retain, gnu::section(".version_info")]] static const char kModuleVersionInfo[] = lines

/// Compiles an icon into the module: the text of an XPM picture. Once in a module.
#define PLATFORM_MODULE_ICON(xpm) \
    [[gnu::used, gnu::retain, gnu::section(".icon")]] static const char kModuleIcon[] = xpm

namespace platform {

/// The module that holds this address, or null. Pass something with internal linkage to find your own.
HINSTANCE ModuleOf(const void* address);

/// The bytes of a named section of a module file. Nothing when the file is no module or lacks the section.
std::optional<std::string> ReadModuleSection(const UnicodeString& fileName, std::string_view name);

/// Lets a test pose as a program that is installed elsewhere. An empty name restores the true one.
void SetExecutableFileName(const UnicodeString& fileName);

/// Offers strings to LoadStr for as long as it lives. Main thread only.
class ResourceStrings {
public:
    ResourceStrings(std::initializer_list<std::pair<const int, UnicodeString>> strings);
    ResourceStrings(const ResourceStrings&) = delete;
    ResourceStrings& operator=(const ResourceStrings&) = delete;
    ~ResourceStrings();

private:
    std::map<int, UnicodeString> strings_;
};

}  // namespace platform
