/*
 * Draws panels, group boxes, bevels, shapes and pictures. The setters that affect looks store
 * their value and call Invalidate, and Paint later draws from the stored fields. A panel's edge
 * also takes room from the controls aligned inside it, so its setters go through EdgeChanged,
 * which realigns them too. The group box leaves its painting to a Qt widget and only hands on its
 * caption and reserves room for the frame.
 */
#include "platform/vcl/ExtCtrls.h"

#include <QGroupBox>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/private/Runtime.h"

using platform::PaintScope;
using platform::ToQt;

DEFINE_CLASS(TPanel, TCustomControl, PROPERTY(BevelInner), PROPERTY(BevelOuter), PROPERTY(BorderStyle),
             PROPERTY(BorderWidth), PROPERTY(Caption))
DEFINE_CLASS(TGroupBox, TWinControl, PROPERTY(Caption))
DEFINE_CLASS(TBevel, TGraphicControl, PROPERTY(Shape))
DEFINE_CLASS(TShape, TGraphicControl, READONLY_PROPERTY(Brush), READONLY_PROPERTY(Pen))
DEFINE_CLASS(TImage, TGraphicControl, PROPERTY(Center), READONLY_PROPERTY(Picture), PROPERTY(Proportional),
             PROPERTY(Stretch), PROPERTY(Transparent))

namespace {

constexpr int kGroupBorder = 2;

/// Draws a frame of one pixel, and shrinks the rectangle by it.
void DrawFrame(QPainter* painter, QRect& rect, TColor topLeft, TColor bottomRight) {
    // The second line runs through the top right and bottom left corners again, so those two
    // pixels end up in the bottom right colour.
    painter->setPen(ToQt(topLeft));
    painter->drawPolyline(QPolygon({rect.bottomLeft(), rect.topLeft(), rect.topRight()}));
    painter->setPen(ToQt(bottomRight));
    painter->drawPolyline(QPolygon({rect.topRight(), rect.bottomRight(), rect.bottomLeft()}));
    rect.adjust(1, 1, -1, -1);
}

// With bvNone nothing is drawn and the rectangle keeps its size, so an absent bevel takes no room.
void DrawBevel(QPainter* painter, QRect& rect, TBevelCut bevel) {
    if (bevel == bvRaised) {
        DrawFrame(painter, rect, clBtnHighlight, clBtnShadow);
    } else if (bevel == bvLowered) {
        DrawFrame(painter, rect, clBtnShadow, clBtnHighlight);
    }
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 185, 41);
}

void TPanel::setBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    EdgeChanged();
}

void TPanel::setBevelInner(TBevelCut bevel) {
    bevelInner_ = bevel;
    EdgeChanged();
}

void TPanel::setBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    EdgeChanged();
}

void TPanel::setBorderWidth(int width) {
    borderWidth_ = width;
    EdgeChanged();
}

// The edge decides both the picture and the space for aligned controls, so a repaint alone would
// leave those controls in their old places.
void TPanel::EdgeChanged() {
    Invalidate();
    Realign();
}

void TPanel::AdjustClientRect(TRect& rect) const {
    // Must add up to what Paint draws, or aligned controls would cover the edge or leave a gap. A
    // raised outer bevel, a border width of 3 and a lowered inner bevel give 0 + 1 + 3 + 1 = 5
    // pixels on each side.
    const int edge = (borderStyle_ != bsNone) + (bevelOuter_ != bvNone) + borderWidth_ + (bevelInner_ != bvNone);
    rect = {rect.Left + edge, rect.Top + edge, rect.Right - edge, rect.Bottom - edge};
}

void TPanel::Paint() {
    // A panel hides what lies behind it, even in its parent's colour.
    getCanvas()->FillRect(getClientRect());
    QPainter* painter = PaintScope::PainterOf(getCanvas());
    QRect rect = ToQt(getClientRect());
    if (borderStyle_ != bsNone) {
        DrawFrame(painter, rect, clBtnShadow, clBtnShadow);
    }
    // The edge is drawn from the outside in. Each step shrinks the rectangle for the next one, and
    // the caption is centred in what is left.
    DrawBevel(painter, rect, bevelOuter_);
    rect.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, rect, bevelInner_);
    painter->setPen(ToQt(getFont()->getColor()));
    painter->drawText(rect, Qt::AlignCenter, ToQt(getCaption()));
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, platform::NewWidget<QGroupBox>()) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::TextChanged() {
    platform::WidgetOf<QGroupBox>(this)->setTitle(ToQt(getCaption()));
}

void TGroupBox::AdjustClientRect(TRect& rect) const {
    // The title stands in the top edge, so the font's height is added there. A height of 13 puts
    // the first aligned control at 15.
    const int top = getWidget()->fontMetrics().height() + kGroupBorder;
    rect = {rect.Left + kGroupBorder, rect.Top + top, rect.Right - kGroupBorder, rect.Bottom - kGroupBorder};
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 50, 50);
}

void TBevel::setShape(TBevelShape shape) {
    shape_ = shape;
    Invalidate();
}

void TBevel::Paint() {
    QRect rect = ToQt(getClientRect());
    // A line is a lowered frame two pixels high: a dark row above a light one. In a control 50
    // pixels high the bottom line takes rows 48 and 49.
    if (shape_ == bsTopLine) {
        rect.setHeight(2);
    } else if (shape_ == bsBottomLine) {
        rect.setTop(rect.bottom() - 1);
    }
    DrawBevel(PaintScope::PainterOf(getCanvas()), rect, bvLowered);
}

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 65);
}

void TShape::Paint() {
    // The shape's brush is its own object, so it is copied to the canvas at each painting. The pen
    // needs no copy, since getPen hands out the canvas's pen itself.
    getCanvas()->getBrush()->setColor(brush_.getColor());
    getCanvas()->getBrush()->setStyle(brush_.getStyle());
    getCanvas()->Rectangle(getClientRect());
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    // Callers change the picture through getPicture, past the setters here, so this event is what
    // gets the new picture painted.
    picture_.setOnChange(Bind<&TImage::PictureChanged>(this));
}

void TImage::setCenter(bool center) {
    center_ = center;
    Invalidate();
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    Invalidate();
}

void TImage::setProportional(bool proportional) {
    proportional_ = proportional;
    Invalidate();
}

void TImage::setTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void TImage::PictureChanged(TObject*) {
    Invalidate();
}

void TImage::Paint() {
    if (!picture_.getGraphic() || picture_.getGraphic()->getEmpty()) {
        return;
    }
    QImage image = platform::DrawnImage(picture_.getGraphic(), transparent_);
    const QSize space(getWidth(), getHeight());
    // Without stretch_, a proportional picture is only ever made smaller. In a space of 105 by
    // 105, one of 210 by 100 is drawn at 105 by 50, while one of 50 by 50 keeps its size.
    if (stretch_ || (proportional_ && image.size().boundedTo(space) != image.size())) {
        image =
            image.scaled(space, proportional_ ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The margin is negative for a picture larger than the control: one 205 wide in a space of 105
    // starts at -50, so its middle is what falls inside.
    const QSize margin = center_ ? (space - image.size()) / 2 : QSize(0, 0);
    PaintScope::PainterOf(getCanvas())->drawImage(margin.width(), margin.height(), image);
}
