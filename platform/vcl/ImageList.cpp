/*
 * Keeps equally sized pictures as bitmaps with an alpha channel: the mask is used up when a
 * picture is added, and drawing needs only the stored bitmap.
 */
#include "platform/vcl/ImageList.h"

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/private/Qt.h"

DEFINE_CLASS(TImageList, TComponent, PROPERTY(Width), PROPERTY(Height))

void TImageList::SetSize(int width, int height) {
    if (size_ != TPoint{width, height}) {
        size_ = {width, height};
        Clear();
    }
}

int TImageList::Add(const TBitmap* image, const TBitmap* mask) {
    QImage cell = platform::DrawnImage(image).copy(0, 0, getWidth(), getHeight());
    if (mask && !mask->getEmpty()) {
        QImage alpha = mask->getImage().copy(cell.rect()).convertToFormat(QImage::Format_Grayscale8);
        // A white mask pixel, 255, becomes alpha 0 and so transparent; a black one becomes 255,
        // opaque.
        alpha.invertPixels();
        cell.setAlphaChannel(alpha);
    }
    images_.emplace_back(std::make_unique<TBitmap>())->setImage(cell);
    return getCount() - 1;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index) const {
    if (index >= 0 && index < getCount()) {
        canvas->Draw(x, y, images_[index].get());
    }
}
