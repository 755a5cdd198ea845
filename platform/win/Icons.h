#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/Strings.h"

struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  ///< 0xAARRGGBB, row by row from the top.
};

/// Null stands for no icon. The last copy frees it.
using HICON = std::shared_ptr<const TIconImage>;

constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;

/// The icon of a picture file or of a module (PLATFORM_MODULE_ICON), in that size. Each has one, with the index 0.
HICON LoadIconFromFile(const UnicodeString& fileName, int index, int size);

/// The icon that the desktop shows for an existing file of this kind.
HICON LoadAssociatedIcon(const UnicodeString& fileName, int size);
