#pragma once

// Conversions between graphics of any classes. A null argument is an assertion. A metafile that holds more than bitmaps
// becomes nothing but another metafile; any other target raises EInvalidGraphic.

#include "platform/vcl/Metafile.h"

namespace BTL {

void ConvertGraphic2Graphic(const TGraphic* source, TGraphic* target);
void ConvertGraphic2Bitmap(const TGraphic* source, TBitmap* target);
void ConvertGraphic2Jpeg(const TGraphic* source, TJPEGImage* target);
void ConvertGraphic2Metafile(const TGraphic* source, TMetafile* target);
/// The picture is stretched to the icon's size, 32 x 32 for an empty icon, and its white becomes transparent.
void ConvertGraphic2Icon(const TGraphic* source, TIcon* target);

void ConvertMetafile2Graphic(const TMetafile* source, TGraphic* target);
void ConvertMetafile2Bitmap(const TMetafile* source, TBitmap* target);
void ConvertMetafile2Jpeg(const TMetafile* source, TJPEGImage* target);

void ConvertIcon2Graphic(const TIcon* source, TGraphic* target);
void ConvertIcon2Bitmap(const TIcon* source, TBitmap* target);
void ConvertIcon2Jpeg(const TIcon* source, TJPEGImage* target);

}  // namespace BTL
