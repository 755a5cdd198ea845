#pragma once

#include "platform/vcl/Graphics.h"

// One line of text with markup:
//
//     \x  #Yx   the character x in the font "Symbol"      #cx   the colour with the letter x
//     #y3abc    that many characters in "Symbol"          #sx   adds bold (b), italic (i), underline (u) or
//     ##        a hash                                          strike-out (s); any other letter is plain again
//     #r        the font that the canvas had at first
//
// Text is placed by its size in the canvas's present font. Drawing leaves the font as the markup has set it, and fills
// the background with the brush unless it is `transparent`.

namespace BTL {

/// Centred vertically.
void DrawTextW(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment, bool transparent);
/// With the margins of an edit.
void DrawLineText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment,
                  bool transparent);
/// With the margins of a grid cell, and clipped to it.
void DrawCellText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment,
                  bool transparent);

bool StrHasAttributes(const UnicodeString& text);
UnicodeString GetPlainText(const UnicodeString& text);

}  // namespace BTL
