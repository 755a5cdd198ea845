/*
 * Draws a text and, with AutoSize, fits the label's bounds to it. SetBounds keeps the bounds it
 * was given in givenBounds_; AdjustSize starts from these each time and calls the base class's
 * SetBounds, so that its own results never replace them. Measuring and painting share ShownText
 * and TextFlags, as the measured size holds only for the same text and flags.
 */
#include "platform/vcl/Label.h"

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/Runtime.h"

using platform::ToQt;

DEFINE_CLASS(TCustomLabel, TGraphicControl)
DEFINE_CLASS(TLabel, TCustomLabel, PROPERTY(Alignment), PROPERTY(AutoSize), PROPERTY(Caption), PROPERTY(Layout),
             PROPERTY(ShowAccelChar), PROPERTY(Transparent), PROPERTY(WordWrap))

namespace {

QString ShownText(const UnicodeString& caption) {
    // Pairs go first; otherwise "\r\n" would become two line breaks.
    return ToQt(caption).replace("\r\n", "\n").replace('\r', '\n');
}

}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
}

void TCustomLabel::setAutoSize(bool autoSize) {
    if (std::exchange(autoSize_, autoSize) != autoSize) {
        autoSize ? AdjustSize() : setBoundsRect(givenBounds_);
    }
}

void TCustomLabel::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    AdjustSize();
}

void TCustomLabel::setAlignment(TAlignment alignment) {
    alignment_ = alignment;
    AdjustSize();
}

void TCustomLabel::setLayout(TTextLayout layout) {
    layout_ = layout;
    Invalidate();
}

void TCustomLabel::setTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void TCustomLabel::setShowAccelChar(bool show) {
    showAccelChar_ = show;
    AdjustSize();
}

void TCustomLabel::SetBounds(int left, int top, int width, int height) {
    givenBounds_ = Bounds(left, top, width, height);
    TGraphicControl::SetBounds(left, top, width, height);
}

int TCustomLabel::TextFlags() const {
    // Indexed by the layout, so the order must match tlTop, tlCenter, tlBottom.
    constexpr int kLayouts[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return ToQt(alignment_).toInt() | kLayouts[layout_] | (showAccelChar_ ? int{Qt::TextShowMnemonic} : 0) |
           int{Qt::TextExpandTabs} | (wordWrap_ ? int{Qt::TextWordWrap} : 0);
}

void TCustomLabel::AdjustSize() {
    Invalidate();
    if (!autoSize_ || getAlign() == alClient) {
        return;
    }
    const QFontMetrics metrics = getWidget()->fontMetrics();
    const QRect needed = metrics.boundingRect(0, 0, givenBounds_.Width(), 0, TextFlags(), ShownText(getCaption()));
    const int width = wordWrap_ ? givenBounds_.Width() : needed.width();
    // With a given left of 10 and width of 100, a text 60 wide leaves 40 to spare: right-justified
    // it starts at 50, centred at 30. A text 130 wide gives -30, so a right-justified label grows
    // to the left, from -20, and its right edge stays at 110.
    const int spare = givenBounds_.Width() - width;
    const int shift = alignment_ == taRightJustify ? spare : alignment_ == taCenter ? spare / 2 : 0;
    // An empty caption still gets the height of one line.
    TGraphicControl::SetBounds(givenBounds_.Left + shift, givenBounds_.Top, width,
                               std::max(needed.height(), metrics.height()));
}

void TCustomLabel::Paint() {
    if (!transparent_) {
        getCanvas()->FillRect(getClientRect());
    }
    QPainter* painter = platform::PaintScope::PainterOf(getCanvas());
    const QRect area = ToQt(getClientRect());
    const QString text = ShownText(getCaption());
    painter->setFont(platform::FittingFont(ToQt(getFont()), text, area.size(), TextFlags()));
    painter->setPen(ToQt(getWidget()->isEnabled() ? getFont()->getColor() : clGrayText));
    painter->drawText(area, TextFlags(), text);
}

bool TCustomLabel::Accelerate(char16_t character) {
    if (!showAccelChar_ || !focusControl_ || !focusControl_->CanFocus() || GetHotkey(getCaption()) != character) {
        return false;
    }
    focusControl_->SetFocus();
    return true;
}
