#pragma once

// Pictures by their type. The platform's errors of loading and saving pass to the caller.

#include "platform/rtl/Streams.h"
#include "platform/vcl/Graphics.h"

class TControl;
class TImageList;
class Variant;

namespace BTL {

enum EGraphicType : std::int32_t { kGT_None, kGT_Bmp, kGT_Jpeg, kGT_Emf, kGT_Wmf, kGT_Ico, kGT_Png, kGT_Tiff };

/// A GIF counts as kGT_Jpeg, and is saved as one.
EGraphicType GetGraphicType(const TGraphic* graphic);
/// By the extension.
EGraphicType GetGraphicType(const UnicodeString& fileName);
/// By the bytes at the position, which stays.
EGraphicType GetGraphicType(TStream* stream);
/// Without the dot.
UnicodeString GraphicExtension(EGraphicType type);

// These give null for kGT_None.
std::unique_ptr<TGraphic> CreateGraphic(EGraphicType type);
std::unique_ptr<TGraphic> LoadGraphic(TStream* stream);
std::unique_ptr<TGraphic> LoadGraphic(const UnicodeString& fileName);
std::unique_ptr<TGraphic> LoadGraphicFromBuffer(const DynamicArray<unsigned char>& bytes);
std::unique_ptr<TGraphic> LoadGraphicFromBuffer(const Variant& value);

/// An unknown extension empties the picture.
void LoadGraphic(TPicture* picture, const UnicodeString& fileName);
/// Loads a file of any type as a bitmap. An unknown extension is an assertion, and leaves the picture as it was.
void LoadBitmapW(TPicture* picture, const UnicodeString& fileName);
/// Does nothing when the module has no such bitmap.
void LoadBitmapFromResource(TPicture* picture, HINSTANCE instance, const UnicodeString& name);
/// Converts to the type of the file's extension; to a name without a known one, the graphic's own is appended.
/// Raises Exception for a graphic of no known type.
void SaveGraphic(const TGraphic* graphic, const UnicodeString& fileName);

/// The largest size of the picture's proportions that fits the control's client area.
void GetKeepAspectRatioWidthHeight(const TPicture* picture, const TControl* control, int& width, int& height);
void KeepAspectRatioDraw(const TPicture* picture, const TControl* control, TCanvas* canvas, bool center);

/// Lays the images out in a near-square grid, on the colour of the bitmap's brush. No images give an empty bitmap.
void BuildStripImage(TBitmap* bitmap, const TImageList* images);

}  // namespace BTL
