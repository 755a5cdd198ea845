#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"
#include "platform/vcl/Graphics.h"
#include "platform/win/Icons.h"

// Icons from files. Null means that there is none.
namespace WIN {

HICON ExtractIconW(const UnicodeString& file, unsigned index);
HICON ExtractIconA(const AnsiString& file, unsigned index);
/// Fills up to `count` places of `large` and of `small`, either of which may be null. Gives the number of icons made.
unsigned ExtractIconExW(const UnicodeString& file, int index, HICON* large, HICON* small, unsigned count);
/// The file's own icon with that index, or else the one for its kind, and then `index` becomes 0.
HICON ExtractAssociatedIconW(const UnicodeString& path, std::uint16_t& index);
HICON ExtractSmallIcon(const UnicodeString& file);

/// Paints the icon in 16 by 16 pixels on `background`; an empty bitmap gets that size. Raises for a null icon.
void DrawSmalIcon(TBitmap* bitmap, const HICON& icon, TColor background);

}  // namespace WIN
