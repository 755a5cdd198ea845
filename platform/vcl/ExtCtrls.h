#pragma once

// Panels, lines and pictures.

#include "platform/vcl/Controls.h"

PUBLISHED_ENUM(TBevelCut, bvNone, bvLowered, bvRaised);

/// Its caption stands in its middle. It starts with a raised outer bevel.
class TPanel : public TCustomControl {
public:
    DECLARE_CLASS();
    explicit TPanel(TComponent* owner);

    TBevelCut getBevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut bevel);
    TBevelCut getBevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut bevel);
    int getBevelWidth() const { return 1; }
    TBorderStyle getBorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    /// A margin around the aligned controls.
    int getBorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) const override;

private:
    void EdgeChanged();

    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    TBorderStyle borderStyle_ = bsNone;
    int borderWidth_ = 0;
};

class TGroupBox : public TWinControl {
public:
    DECLARE_CLASS();
    explicit TGroupBox(TComponent* owner);

protected:
    void TextChanged() override;
    void AdjustClientRect(TRect& rect) const override;
};

PUBLISHED_ENUM(TBevelShape, bsBox, bsTopLine, bsBottomLine);

class TBevel : public TGraphicControl {
public:
    DECLARE_CLASS();
    explicit TBevel(TComponent* owner);

    TBevelShape getShape() const { return shape_; }
    void setShape(TBevelShape shape);

protected:
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
};

/// A rectangle. Call Invalidate after changing the pen or the brush of one that is showing.
class TShape : public TGraphicControl {
public:
    DECLARE_CLASS();
    explicit TShape(TComponent* owner);

    TPen* getPen() { return getCanvas()->getPen(); }
    TBrush* getBrush() { return &brush_; }

protected:
    void Paint() override;

private:
    TBrush brush_;
};

class TImage : public TGraphicControl {
public:
    DECLARE_CLASS();
    explicit TImage(TComponent* owner);

    TPicture* getPicture() { return &picture_; }
    bool getCenter() const { return center_; }
    void setCenter(bool center);
    bool getStretch() const { return stretch_; }
    void setStretch(bool stretch);
    /// Whether a picture that is too large, or stretched, keeps its proportions in fitting the control.
    bool getProportional() const { return proportional_; }
    void setProportional(bool proportional);
    /// Whether the colour of the picture's bottom left pixel is left out.
    bool getTransparent() const { return transparent_; }
    void setTransparent(bool transparent);

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* sender);

    TPicture picture_;
    bool center_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};
