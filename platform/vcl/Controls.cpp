/*
 * Keeps each control's bounds, stacking, visibility, font and colours, and passes them on to the
 * Qt widget that it wraps. A change is stored in the control first, then given to the widget, and
 * then the parent's Realign lets the siblings adjust. While the parent's aligning_ is set,
 * SetBounds neither takes new anchor bases nor realigns again. Many of these steps can run
 * handlers that free the control, so methods hold a Weak pointer to themselves and check it before
 * they go on.
 */
#include "platform/vcl/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/Runtime.h"

using platform::ToQt;

DEFINE_CLASS(TControl, TComponent, PROPERTY(Left), PROPERTY(Top), PROPERTY(Width), PROPERTY(Height), PROPERTY(Cursor),
             PROPERTY(Hint), PROPERTY(HelpContext), PROPERTY(Align), PROPERTY(Anchors), PROPERTY(Color),
             PROPERTY(Enabled), READONLY_PROPERTY(Font), PROPERTY(PopupMenu), PROPERTY(ShowHint), PROPERTY(Visible),
             PROPERTY(OnClick), PROPERTY(OnDblClick), PROPERTY(OnMouseDown), PROPERTY(OnMouseUp))
DEFINE_CLASS(TGraphicControl, TControl)
DEFINE_CLASS(TCustomControl, TWinControl)

namespace {

/// In real time. A new window cannot be painted before the window system has put it on the screen.
constexpr int kExposeTimeout = 250;

/// The new start and length along one axis, when the parent has grown by `growth`.
std::pair<int, int> Anchor(int start, int length, int growth, bool toStart, bool toEnd) {
    // For start 10, length 50 and growth 20, the start side alone gives 10 and 50, both sides 10
    // and 70, the end side alone 30 and 50, and neither 20 and 50.
    if (toStart) {
        return {start, toEnd ? length + growth : length};
    }
    return {start + (toEnd ? growth : growth / 2), length};
}

template <class Paint>
void PaintThrough(TControl* control, TCanvas* canvas, Paint paint) {
    // Qt may still ask the widget to paint when the control is going away; the pointer then reads
    // null and nothing is drawn.
    const platform::Weak<TControl> alive = control;
    platform::WidgetOf<platform::PaintedWidget>(control)->paint = [=](QPainter& painter) {
        if (alive) {
            const platform::PaintScope scope(canvas, painter);
            // Font and brush colour are set afresh for each paint, so what the last Paint did to
            // them does not carry over.
            canvas->getFont()->Assign(control->getFont());
            canvas->getBrush()->setColor(control->getColor());
            paint();
        }
    };
}

}  // namespace

TControl::TControl(TComponent* owner, QWidget* widget, Surface surface)
    : TComponent(owner),
      widget_(widget),
      surface_(surface),
      parentColor_(surface == Surface::Background),
      color_(parentColor_ ? clBtnFace : clWindow) {
    platform::Input::Attach(widget_, this);
    font_.setOnChange(Bind<&TControl::OwnFontChanged>(this));
    widget_->setFont(ToQt(&font_));
    ApplyColors();
}

TControl::~TControl() {
    // Comes first, so that weak pointers read null and no events fire while the parent realigns
    // below.
    Destroying();
    platform::Input::Attach(widget_, nullptr);
    if (TWinControl* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->controls_, this);
        // A control without alignment takes no room from its siblings, so they can stay where they
        // are.
        if (align_ != alNone) {
            platform::Guarded([&] { parent->Realign(); });
        }
    }
    if (!platform::IsQtFinished()) {
        widget_->hide();
        // Qt deletes child widgets along with their parent; taken out, this one is left to Retire.
        widget_->setParent(nullptr);
    }
    platform::Retire(widget_);
}

void TControl::setParent(TWinControl* parent) {
    if (parent == parent_) {
        return;
    }
    auto* const windowed = dynamic_cast<TWinControl*>(this);
    // A ring of parents would send getParentForm round without end.
    if (windowed && windowed->ContainsControl(parent)) {
        throw EInvalidOperation(u"A control cannot have itself as its parent");
    }
    if (windowed) {
        // Done while the control still hangs in its former parent, through which its form is
        // found.
        windowed->DropFocus();
    }
    if (TWinControl* former = std::exchange(parent_, parent)) {
        std::erase(former->controls_, this);
        std::erase(former->tabOrder_, windowed);
        former->Realign();
    }
    widget_->setParent(parent ? parent->getClientWidget() : nullptr);
    if (!parent) {
        return;
    }
    parent->controls_.push_back(this);
    if (windowed) {
        parent->tabOrder_.push_back(windowed);
    }
    Restack();
    // Qt moves a widget to 0, 0 when its parent changes, so the bounds are applied again.
    PlaceWidget();
    // Qt also hides a widget that changes its parent, even one that was visible.
    widget_->setVisible(visible_);
    // Taken before Realign, so that growth is measured from the size the new parent has now.
    RememberAnchors();
    InheritFont();
    parent->Realign();
}

TCustomForm* TControl::getParentForm() const {
    // Climbs to the topmost control, and gives null when that is not a form.
    return parent_ ? parent_->getParentForm() : dynamic_cast<TCustomForm*>(const_cast<TControl*>(this));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect former = std::exchange(bounds_, Bounds(left, top, std::max(width, 0), std::max(height, 0)));
    const bool byParent = parent_ && parent_->aligning_;
    // Bounds that the parent computes must not become the new base. Growth is then counted from
    // the last bounds set from outside, and rounding does not add up: without anchors, two growths
    // of 1 move a control by 1, where two separate halves would give 0. Equal bounds still renew
    // the base, which is why this precedes the comparison.
    if (!byParent) {
        RememberAnchors();
    }
    if (bounds_ == former) {
        return;
    }
    PlaceWidget();
    const platform::Weak<TControl> self = this;
    if (parent_ && !byParent && align_ != alNone) {
        parent_->Realign(this);
    }
    // Realign can run handlers that free this control, so it is checked before its size is read.
    if (self && (getWidth() != former.Width() || getHeight() != former.Height())) {
        Resized();
    }
}

void TControl::PlaceWidget() {
    widget_->setGeometry(ToQt(bounds_));
}

TRect TControl::getClientRect() const {
    // The four fields are the thickness of each edge, not a position. With edges of 2, a width of
    // 104 leaves 100 for the client, and SetClientSize adds the same 4 back.
    const TRect frame = getFrame();
    return {0, 0, std::max(getWidth() - frame.Left - frame.Right, 0),
            std::max(getHeight() - frame.Top - frame.Bottom, 0)};
}

void TControl::SetClientSize(int width, int height) {
    const TRect frame = getFrame();
    SetBounds(getLeft(), getTop(), width + frame.Left + frame.Right, height + frame.Top + frame.Bottom);
}

TPoint TControl::ClientToScreen(TPoint point) const {
    const auto* windowed = dynamic_cast<const TWinControl*>(this);
    // A windowed control counts points from its client widget, any other from the widget itself.
    const QPoint global = (windowed ? windowed->getClientWidget() : widget_)->mapToGlobal(QPoint(point.X, point.Y));
    return {global.x(), global.y()};
}

void TControl::setAlign(TAlign align) {
    align_ = align;
    RememberAnchors();
    if (parent_) {
        parent_->Realign();
    }
}

void TControl::setAnchors(TAnchors anchors) {
    anchors_ = anchors;
    RememberAnchors();
}

void TControl::RememberAnchors() {
    anchoredBounds_ = bounds_;
    anchoredSize_ = parent_ ? TPoint{parent_->getClientWidth(), parent_->getClientHeight()} : TPoint();
}

// Needs a parent, whose present client size is compared with the one that RememberAnchors stored.
TRect TControl::AnchoredBounds() const {
    const auto [left, width] =
        Anchor(anchoredBounds_.Left, anchoredBounds_.Width(), parent_->getClientWidth() - anchoredSize_.X,
               anchors_.Contains(akLeft), anchors_.Contains(akRight));
    const auto [top, height] =
        Anchor(anchoredBounds_.Top, anchoredBounds_.Height(), parent_->getClientHeight() - anchoredSize_.Y,
               anchors_.Contains(akTop), anchors_.Contains(akBottom));
    return Bounds(left, top, width, height);
}

void TControl::BringToFront() {
    if (parent_) {
        // The list runs from the bottom to the top, so the last control is in front. The others
        // keep their order.
        std::ranges::stable_partition(parent_->controls_, [&](TControl* each) { return each != this; });
        Restack();
    } else {
        widget_->raise();
    }
}

void TControl::SendToBack() {
    if (parent_) {
        std::ranges::stable_partition(parent_->controls_, [&](TControl* each) { return each == this; });
        // Restack sorts the list again, so a windowed control sent to the back still lies above
        // the graphic ones.
        Restack();
    } else {
        widget_->lower();
    }
}

// Needs a parent whose list holds this control. Graphic controls go below all windowed ones: G1,
// W1, G2 becomes G1, G2, W1, and G2 is then placed under W1. Only this control's widget is moved.
void TControl::Restack() {
    std::vector<TControl*>& siblings = parent_->controls_;
    std::ranges::stable_partition(siblings, [](TControl* each) { return !dynamic_cast<TWinControl*>(each); });
    const auto next = std::ranges::find(siblings, this) + 1;
    next == siblings.end() ? widget_->raise() : widget_->stackUnder((*next)->widget_);
}

void TControl::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    const platform::Weak<TControl> self = this;
    visible_ = visible;
    if (auto* windowed = dynamic_cast<TWinControl*>(this); windowed && !visible) {
        // Leaving the control may run handlers, which can free it or change its visibility again;
        // hence the check below, and the use of visible_ rather than the parameter.
        windowed->DropFocus();
    }
    // Qt would open a widget without a parent as a window of its own, so that case is left to
    // VisibleChanged.
    if (self && parent_) {
        widget_->setVisible(visible_);
        parent_->Realign(this);
    }
    if (self) {
        VisibleChanged();
    }
}

bool TControl::getShowing() const {
    // Each control up to the top must be visible, and the topmost must be a form.
    return visible_ && (parent_ ? parent_->getShowing() : getParentForm() != nullptr);
}

void TControl::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    const platform::Weak<TControl> self = this;
    enabled_ = enabled;
    if (auto* windowed = dynamic_cast<TWinControl*>(this); windowed && !enabled) {
        windowed->DropFocus();
    }
    if (self) {
        // Reads the field, as a handler run by DropFocus may have set it anew.
        widget_->setEnabled(enabled_);
        EnabledChanged();
    }
}

void TControl::setText(const UnicodeString& text) {
    if (text != text_) {
        text_ = text;
        Invalidate();
        TextChanged();
    }
}

void TControl::OwnFontChanged(TObject*) {
    parentFont_ = false;
    widget_->setFont(ToQt(&font_));
    ApplyColors();
    FontChanged();
    if (const auto* windowed = dynamic_cast<TWinControl*>(this)) {
        // Passes the font down the tree; a child with a font of its own stops it there.
        std::ranges::for_each(windowed->controls_, &TControl::InheritFont);
    }
}

void TControl::InheritFont() {
    if (parentFont_) {
        font_.Assign(parent_->getFont());
        // Assign reports a change to OwnFontChanged, which clears this flag. Unless it is set
        // again, the control would follow its parent just once.
        parentFont_ = true;
    }
}

TColor TControl::getColor() const {
    return parentColor_ && parent_ ? parent_->getColor() : color_;
}

void TControl::setColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    // Qt fills a child widget with its own background colour only when this is on.
    if (surface_ == Surface::Background && dynamic_cast<TWinControl*>(this)) {
        widget_->setAutoFillBackground(true);
    }
    ApplyColors();
}

void TControl::ApplyColors() {
    const bool dark = platform::IsDark(widget_);
    QPalette palette = platform::MakePalette(dark);
    // Qt paints the inside of fields with Base and other backgrounds with Window.
    palette.setColor(surface_ == Surface::Field ? QPalette::Base : QPalette::Window, ToQt(color_, dark));
    // The disabled group is left out, so a disabled control keeps the text colour from MakePalette
    // instead of its font's.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, ToQt(font_.getColor(), dark));
        }
    }
    widget_->setPalette(palette);
    Invalidate();
}

void TControl::Restyle() {
    ApplyColors();
    CreateWnd();
    if (const auto* windowed = dynamic_cast<TWinControl*>(this)) {
        // Goes through a copy, since restyling one control may free another; entries that have
        // become null are skipped.
        for (const auto& control : windowed->SnapshotOfControls()) {
            if (control) {
                control->Restyle();
            }
        }
    }
}

void TControl::setCursor(TCursor cursor) {
    cursor_ = cursor;
    cursor == crDefault ? widget_->unsetCursor() : widget_->setCursor(ToQt(cursor));
}

bool TControl::getShowHint() const {
    return parentShowHint_ && parent_ ? parent_->getShowHint() : showHint_;
}

void TControl::setShowHint(bool show) {
    showHint_ = show;
    parentShowHint_ = false;
}

TPopupMenu* TControl::getPopupMenu() const {
    // The cast holds because setPopupMenu takes nothing but a TPopupMenu.
    return static_cast<TPopupMenu*>(popupMenu_.get());
}

void TControl::setPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

void TControl::Invalidate() {
    widget_->update();
}

void TControl::Update() {
    if (!getShowing()) {
        return;
    }
    // The call keeps the widgets alive, whatever a timer does to their controls meanwhile.
    const platform::CallFromQt call;
    // Handling events below may free this control, so from here on only local variables are used.
    QWidget* const widget = widget_;
    const QWidget* const window = widget->window();
    QElapsedTimer waited;
    waited.start();
    // Waits until the window can be painted, but at most 250 milliseconds, and not at all for a
    // hidden or minimized one. User input stays queued, so no click is handled in the middle of an
    // update.
    while (window->isVisible() && !window->isMinimized() && !window->windowHandle()->isExposed() &&
           !waited.hasExpired(kExposeTimeout)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    widget->repaint();
}

void TControl::SimulateInput(const UnicodeString&) {
    throw EInvalidOperation(getName() + u" takes no text");
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(onMouseDown_, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(onMouseUp_, button, shift, x, y);
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner, platform::NewWidget<platform::PaintedWidget>()) {
    // Paint is stored here and not called, so the override of a derived class is reached once that
    // is built.
    PaintThrough(this, &canvas_, [this] { Paint(); });
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner, platform::NewWidget<platform::PaintedWidget>()) {
    PaintThrough(this, &canvas_, [this] { Paint(); });
}

void TCustomControl::FontChanged() {
    // Painting assigns the font too, but this keeps the canvas right between paints.
    canvas_.getFont()->Assign(getFont());
}
