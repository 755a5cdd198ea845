#pragma once

// Geometry, colours, cursors and keys.

#include <cstdint>

#include "platform/rtl/TypeInfo.h"

struct TPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
};

/// The right and the bottom edge lie outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }
    bool operator==(const TRect&) const = default;
};

constexpr TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

PUBLISHED_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);

/// 0x00BBGGRR, or a system colour (negative), which follows the style.
enum TColor : std::int32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clSkyBlue = 0xF0CAA6,
    clNone = 0x1FFFFFFF,

    clInactiveCaption = -0x1000000 + 3,
    clWindow = -0x1000000 + 5,
    clWindowText = -0x1000000 + 8,
    clHighlight = -0x1000000 + 13,
    clHighlightText = -0x1000000 + 14,
    clBtnFace = -0x1000000 + 15,
    clBtnShadow = -0x1000000 + 16,
    clGrayText = -0x1000000 + 17,
    clBtnText = -0x1000000 + 18,
    clBtnHighlight = -0x1000000 + 20,
    cl3DLight = -0x1000000 + 22,
};

constexpr TTypeInfo DescribeType(TColor) {
    return {tkInteger, u"TColor"};
}

constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<TColor>(red | green << 8 | blue << 16);
}

/// Turns a system colour into the colour that it has in the active style.
TColor ColorToRGB(TColor color);

enum TCursor : std::int16_t {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crHourGlass = -11,
    crSQLWait = -17,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
};

constexpr TTypeInfo DescribeType(TCursor) {
    return {tkInteger, u"TCursor"};
}

// The names above, as text. These fail, and leave the result alone, for a value or a name that is not among them.
bool ColorToIdent(TColor color, UnicodeString& ident);
bool IdentToColor(const UnicodeString& ident, TColor& color);
bool CursorToIdent(TCursor cursor, UnicodeString& ident);
bool IdentToCursor(const UnicodeString& ident, TCursor& cursor);

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual keys. Those of letters and digits are the codes of 'A' to 'Z' and '0' to '9'.
inline constexpr std::uint16_t VK_BACK = 8;
inline constexpr std::uint16_t VK_TAB = 9;
inline constexpr std::uint16_t VK_RETURN = 13;
inline constexpr std::uint16_t VK_ESCAPE = 27;
inline constexpr std::uint16_t VK_SPACE = 32;
inline constexpr std::uint16_t VK_PRIOR = 33;
inline constexpr std::uint16_t VK_END = 35;
inline constexpr std::uint16_t VK_HOME = 36;
inline constexpr std::uint16_t VK_LEFT = 37;
inline constexpr std::uint16_t VK_UP = 38;
inline constexpr std::uint16_t VK_RIGHT = 39;
inline constexpr std::uint16_t VK_DOWN = 40;
inline constexpr std::uint16_t VK_INSERT = 45;
inline constexpr std::uint16_t VK_DELETE = 46;
inline constexpr std::uint16_t VK_F1 = 112;
inline constexpr std::uint16_t VK_F2 = 113;
inline constexpr std::uint16_t VK_F4 = 115;
inline constexpr std::uint16_t VK_F5 = 116;
inline constexpr std::uint16_t VK_F10 = 121;
inline constexpr std::uint16_t VK_F11 = 122;
/// Any other key, such as a punctuation mark.
inline constexpr std::uint16_t VK_OTHER = 255;

/// A virtual key with its modifiers; 0 is none.
using TShortCut = std::uint16_t;
TShortCut ShortCut(std::uint16_t key, TShiftState shift);
/// Such as "Ctrl+S"; empty for none.
UnicodeString ShortCutToText(TShortCut shortCut);
/// 0 for a text that names no key.
TShortCut TextToShortCut(const UnicodeString& text);
