#pragma once

#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"

/// Pictures of one size, at first 16 x 16. They are always drawn with their transparent parts left out.
class TImageList : public TComponent {
public:
    DECLARE_CLASS();

    explicit TImageList(TComponent* owner) : TComponent(owner) {}
    TImageList(int width, int height) : TComponent(nullptr), size_{width, height} {}

    int getWidth() const { return size_.X; }
    int getHeight() const { return size_.Y; }
    /// A new size empties the list.
    void SetSize(int width, int height);
    void setWidth(int width) { SetSize(width, getHeight()); }
    void setHeight(int height) { SetSize(getWidth(), height); }

    int getCount() const { return static_cast<int>(images_.size()); }
    void Clear() { images_.clear(); }
    /// Appends the top left cell of the bitmap, and returns its index. It is transparent where the mask is white, or
    /// without a mask where the bitmap itself is.
    int Add(const TBitmap* image, const TBitmap* mask);

    /// An index outside the list draws nothing.
    void Draw(TCanvas* canvas, int x, int y, int index) const;

private:
    TPoint size_{16, 16};
    std::vector<std::unique_ptr<TBitmap>> images_;
};
