/*
 * Converts pictures by choosing, from the runtime classes of source and target, between a direct
 * Assign and a detour over a bitmap with a white background. The public functions differ only in
 * their parameter types and the number they pass; Convert makes the choice, Flatten does the
 * drawing and MakeIcon builds icon pixels. The target object belongs to the caller and is filled
 * in place.
 */
#include "BTL/forms/BTL_GU_ConvertGraphic.h"

#include "BTL/core/UTL_Assert.h"

namespace BTL {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

/// Draws the source on a white bitmap of this size.
void Flatten(const TGraphic& source, TBitmap& bitmap, int width, int height) {
    // Comes before any drawing, so a metafile that cannot be drawn raises here, while the caller's
    // target is still unchanged.
    if (const auto* metafile = dynamic_cast<const TMetafile*>(&source)) {
        metafile->RequireDrawable();
    }
    bitmap.SetSize(width, height);
    bitmap.getCanvas()->StretchDraw(Bounds(0, 0, width, height), &source);
}

void MakeIcon(const TGraphic& source, TIcon& icon) {
    // The size is taken from the target icon before its handle is replaced.
    TIconImage image{
        icon.getEmpty() ? kLargeIconSize : icon.getWidth(), icon.getEmpty() ? kLargeIconSize : icon.getHeight(), {}};
    TBitmap bitmap;
    Flatten(source, bitmap, image.Width, image.Height);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const TColor color = bitmap.getCanvas()->getPixel(x, y);
            // TColor holds red in its low byte, while the icon pixel needs blue there. RGB puts
            // its first argument lowest, so passing blue first swaps them: 0x00332211 becomes
            // 0x00112233.
            const std::uint32_t rgb = RGB(color >> 16, color >> 8, color);
            // Only exact white stays without alpha, and that includes white that was part of the
            // picture itself.
            image.Pixels.push_back(color == clWhite ? rgb : rgb | kOpaque);
        }
    }
    icon.setHandle(std::make_shared<const TIconImage>(std::move(image)));
}

/// All conversions follow these rules, and differ in the line that names their assertion.
void Convert(const TGraphic* source, TGraphic* target, int line) {
    if (!UTL::Verify(source && target, "BTL_GU_ConvertGraphic", line)) {
        return;
    }
    const bool fromIcon = source->InheritsFrom(TIcon::Class());
    const bool fromMetafile = source->InheritsFrom(TMetafile::Class());
    auto* toIcon = dynamic_cast<TIcon*>(target);
    const bool toMetafile = target->InheritsFrom(TMetafile::Class());

    // Icon to icon and metafile to metafile skip the bitmap, which would lose transparency or turn
    // drawing records into pixels.
    if ((fromIcon && toIcon) || (fromMetafile && toMetafile)) {
        target->Assign(source);
    } else if (toIcon) {
        MakeIcon(*source, *toIcon);
    } else if (fromIcon || fromMetafile || toMetafile || target->InheritsFrom(TJPEGImage::Class())) {
        TBitmap bitmap;
        Flatten(*source, bitmap, source->getWidth(), source->getHeight());
        target->Assign(&bitmap);
    } else {
        target->Assign(source);
    }
}

}  // namespace

// The number only labels the assertion for a null argument. The static types do not steer the
// conversion: a TBitmap passed here takes the same route as in ConvertGraphic2Bitmap.
void ConvertGraphic2Graphic(const TGraphic* source, TGraphic* target) {
    Convert(source, target, 24);
}

void ConvertGraphic2Bitmap(const TGraphic* source, TBitmap* target) {
    Convert(source, target, 44);
}

void ConvertGraphic2Jpeg(const TGraphic* source, TJPEGImage* target) {
    Convert(source, target, 65);
}

void ConvertGraphic2Metafile(const TGraphic* source, TMetafile* target) {
    Convert(source, target, 86);
}

void ConvertGraphic2Icon(const TGraphic* source, TIcon* target) {
    Convert(source, target, 107);
}

void ConvertMetafile2Graphic(const TMetafile* source, TGraphic* target) {
    Convert(source, target, 150);
}

void ConvertMetafile2Bitmap(const TMetafile* source, TBitmap* target) {
    Convert(source, target, 165);
}

void ConvertMetafile2Jpeg(const TMetafile* source, TJPEGImage* target) {
    Convert(source, target, 181);
}

void ConvertIcon2Graphic(const TIcon* source, TGraphic* target) {
    Convert(source, target, 196);
}

void ConvertIcon2Bitmap(const TIcon* source, TBitmap* target) {
    Convert(source, target, 211);
}

void ConvertIcon2Jpeg(const TIcon* source, TJPEGImage* target) {
    Convert(source, target, 221);
}

}  // namespace BTL
