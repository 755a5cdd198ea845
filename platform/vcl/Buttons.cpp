/*
 * Wraps Qt's buttons so that Qt draws them and reports clicks, while the controls hold the state.
 * A click signal goes to SimulateClick; check boxes and radio buttons work out their new state
 * there, write it back to the widget and then call Click. Captions are fitted again when the text,
 * font, size or glyph changes.
 */
#include "platform/vcl/Buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/private/Runtime.h"

using platform::NewWidget;
using platform::ToQt;
using platform::WidgetOf;

DEFINE_CLASS(TButtonControl, TWinControl, PROPERTY(Caption))
DEFINE_CLASS(TButton, TButtonControl, PROPERTY(Cancel), PROPERTY(Default), PROPERTY(ModalResult))
DEFINE_CLASS(TBitBtn, TButton, READONLY_PROPERTY(Glyph), PROPERTY(NumGlyphs))
DEFINE_CLASS(TCheckBox, TButtonControl, PROPERTY(Alignment), PROPERTY(AllowGrayed), PROPERTY(Checked), PROPERTY(State))
DEFINE_CLASS(TRadioButton, TButtonControl, PROPERTY(Checked))

namespace {

/// One less than callers add to TextWidth, which rounds to the nearest pixel where the fitting rounds up.
constexpr int kIndicatorMargin = 19;
constexpr int kButtonMargin = 6;

/// The control decides what a click does to the state.
template <class Button>
class Passive : public Button {
    // Qt would otherwise toggle the button by itself before it reports the click, and the widget
    // would run ahead of the control's own state. The click signal still comes.
    void nextCheckState() override {}
};

/// Laid out from right to left, it has its box at the right edge and its caption at the left one.
class CheckBox : public Passive<QCheckBox> {
    // With box and caption at opposite edges, a click in the gap between them counts too.
    bool hitButton(const QPoint& place) const override { return rect().contains(place); }

    void paintEvent(QPaintEvent* event) override {
        // A control that is narrower than the style's box shows it smaller, not cut off.
        const qreal scale = qreal(width()) / style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        // In a control 12 pixels wide with a style box of 16, the scale is 0.75. The box is then
        // laid out in 12 / 0.75 = 16 pixels and shrunk by the painter to 12.
        if (isLeftToRight() && scale >= 1) {
            QCheckBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton box;
        initStyleOption(&box);
        // The style draws the box alone; the caption follows separately.
        box.text.clear();
        if (scale < 1) {
            painter.scale(scale, scale);
            box.rect.setSize(size() / scale);
        }
        painter.drawControl(QStyle::CE_CheckBox, box);
        // In a right-to-left layout, text without a horizontal flag would go to the right, onto
        // the box.
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawItemText(rect(), Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                             QPalette::WindowText);
    }
};

}  // namespace

TButtonControl::TButtonControl(TComponent* owner, QAbstractButton* button, int width, int height)
    : TWinControl(owner, button) {
    SetBounds(0, 0, width, height);
    setTabStop(true);
    platform::Connect(this, button, &QAbstractButton::clicked, [this] { SimulateClick(); });
}

QAbstractButton* TButtonControl::getButton() const {
    return WidgetOf<QAbstractButton>(this);
}

void TButtonControl::TextChanged() {
    // The text goes to the widget first, because FitCaption measures what the widget holds.
    getButton()->setText(ToQt(getCaption()));
    FitCaption();
}

void TButtonControl::Resized() {
    FitCaption();
    TWinControl::Resized();
}

int TButtonControl::CaptionMargin() const {
    return kIndicatorMargin;
}

void TButtonControl::FitCaption() {
    // A check box 97 wide leaves 97 - 19 = 78 pixels, a plain button 75 wide leaves 69. Fitting
    // starts from the control's own font each time, so a control that grows gets its full size
    // back.
    const QSize space(getWidth() - CaptionMargin(), getHeight());
    getButton()->setFont(platform::FittingFont(ToQt(getFont()), getButton()->text(), space, Qt::TextShowMnemonic));
}

TButton::TButton(TComponent* owner) : TButtonControl(owner, NewWidget<QPushButton>(), 75, 25) {}

void TButton::Click() {
    // The form has its result before the click event fires, so a handler can still change it. With
    // mrNone the form's result stays as it is.
    if (TCustomForm* form = getParentForm(); form && modalResult_ != mrNone) {
        form->setModalResult(modalResult_);
    }
    TButtonControl::Click();
}

void TButton::setDefault(bool isDefault) {
    default_ = isDefault;
    WidgetOf<QPushButton>(this)->setDefault(isDefault);
}

int TButton::CaptionMargin() const {
    return kButtonMargin + (getButton()->icon().isNull() ? 0 : getButton()->iconSize().width());
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {
    glyph_.setOnChange(Bind<&TBitBtn::GlyphChanged>(this));
}

void TBitBtn::setNumGlyphs(int count) {
    // GlyphChanged divides by this count, so it must be at least 1.
    numGlyphs_ = std::max(count, 1);
    GlyphChanged(nullptr);
}

void TBitBtn::GlyphChanged(TObject*) {
    const QImage strip = platform::DrawnImage(&glyph_, true);
    // A strip of 32 x 16 with two glyphs gives cells of 16 x 16, the disabled one starting at x =
    // 16. Pictures after the second are not used, and an empty strip removes the icon.
    const QSize size(strip.width() / numGlyphs_, strip.height());
    QIcon icon;
    if (!size.isEmpty()) {
        icon.addPixmap(QPixmap::fromImage(strip.copy({{}, size})));
        if (numGlyphs_ > 1) {
            icon.addPixmap(QPixmap::fromImage(strip.copy({{size.width(), 0}, size})), QIcon::Disabled);
        }
    }
    getButton()->setIcon(icon);
    getButton()->setIconSize(size);
    // The icon takes room from the caption, so it is fitted again, after the icon and its size are
    // set.
    FontChanged();
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner, NewWidget<CheckBox>(), 97, 17) {}

void TCheckBox::setState(TCheckBoxState state) {
    if (std::exchange(state_, state) != state) {
        // The order must follow TCheckBoxState, whose value is the index. Setting the state in Qt
        // emits no click signal, so this does not come back through SimulateClick.
        constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        WidgetOf<QCheckBox>(this)->setCheckState(kStates[state]);
        Click();
    }
}

void TCheckBox::setAlignment(TAlignment alignment) {
    alignment_ = alignment;
    getWidget()->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::SimulateClick() {
    // With grayed allowed, clicks go from unchecked to grayed to checked and back to unchecked;
    // otherwise they alternate between checked and unchecked.
    setState(state_ == cbChecked ? cbUnchecked : state_ == cbUnchecked && allowGrayed_ ? cbGrayed : cbChecked);
}

void TCheckBox::SimulateInput(const UnicodeString& text) {
    if (text != u"0" && text != u"1") {
        throw EInvalidOperation(getName() + u" takes only 0 or 1");
    }
    setChecked(text == u"1");
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, NewWidget<Passive<QRadioButton>>(), 113, 17) {
    // Qt would otherwise clear the siblings behind the controls' backs, and refuse to uncheck the
    // checked button of a group.
    getButton()->setAutoExclusive(false);
}

void TRadioButton::setChecked(bool checked) {
    if (std::exchange(checked_, checked) == checked) {
        return;
    }
    getButton()->setChecked(checked);
    // This return ends the recursion below: a sibling that is cleared neither visits its own
    // siblings nor fires a click. They are cleared before Click, so the handler sees the finished
    // group.
    if (!checked) {
        return;
    }
    if (getParent()) {
        for (TControl* sibling : getParent()->getControls()) {
            if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this) {
                other->setChecked(false);
            }
        }
    }
    Click();
}
