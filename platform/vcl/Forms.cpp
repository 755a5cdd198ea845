/*
 * Shows forms as Qt windows, runs them modally, and keeps their size and focus in step with Qt. A
 * change of visibility fires its event first and then goes to ShowWindow or HideWindow. A form's
 * bounds include a frame of assumed size: PlaceWidget carries them to the window, and FollowWindow
 * brings the window's own changes back. Event handlers may free the form, so code that goes on
 * after one checks a weak pointer before touching a member.
 */
#include "platform/vcl/Forms.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/ListAccess.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/UiScript.h"

using platform::Guarded;
using platform::ToQt;
using platform::Weak;

DEFINE_CLASS(TCustomForm, TCustomControl)
DEFINE_CLASS(TForm, TCustomForm, PROPERTY(Caption), PROPERTY(ClientWidth), PROPERTY(ClientHeight),
             PROPERTY(BorderIcons), PROPERTY(BorderStyle), PROPERTY(BorderWidth), PROPERTY(FormStyle),
             PROPERTY(HelpFile), PROPERTY(KeyPreview), PROPERTY(Menu), PROPERTY(Position), PROPERTY(WindowState),
             PROPERTY(OnClose), PROPERTY(OnCloseQuery), PROPERTY(OnHide), PROPERTY(OnShow))
DEFINE_CLASS(TFrame, TCustomControl)

namespace {

// The window manager's real frame is not known before a window is shown, and layouts must not depend on it.
constexpr TRect kSizeableFrame{8, 31, 8, 8};
// The four numbers are the widths of the edges, not a position: left, top, right, bottom.
constexpr TRect kFixedFrame{3, 26, 3, 3};
constexpr int kMenuHeight = 24;
constexpr TPoint kFirstClientSize{320, 240};

bool IsSizeable(TBorderStyle style) {
    return style == bsSizeable || style == bsSizeToolWin;
}

Qt::WindowFlags WindowFlagsOf(const TCustomForm& form, bool modal) {
    // A modal form is a dialog to Qt whatever its border, and so is any form without the plain
    // sizeable one.
    Qt::WindowFlags flags = modal || form.getBorderStyle() != bsSizeable ? Qt::Dialog : Qt::Window;
    flags.setFlag(Qt::WindowStaysOnTopHint, form.getFormStyle() == fsStayOnTop);
    if (form.getBorderStyle() == bsNone) {
        return flags | Qt::FramelessWindowHint;
    }
    // CustomizeWindowHint switches off Qt's default decorations, so only the buttons named below
    // are asked for. Without biSystemMenu there are none, even if biMinimize is set.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const TBorderIcons icons = form.getBorderIcons();
    if (icons.Contains(biSystemMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool plain = form.getBorderStyle() == bsSizeable || form.getBorderStyle() == bsSingle;
        flags.setFlag(Qt::WindowMinimizeButtonHint, plain && icons.Contains(biMinimize));
        flags.setFlag(Qt::WindowMaximizeButtonHint, plain && icons.Contains(biMaximize));
    }
    return flags;
}

TRect WorkAreaAround(const TRect& rect) {
    // There is no screen under the centre if the form lies outside them all, and then the primary
    // one is used.
    const QScreen* screen = QApplication::screenAt(ToQt(rect).center());
    return platform::FromQt((screen ? screen : QApplication::primaryScreen())->availableGeometry());
}

}  // namespace

void platform::StackAboveCurrentForm(QWidget* window) {
    const TCustomForm* below = Application->getMainForm();
    for (const TCustomForm* form : Screen->getForms()) {
        if (form->isModal() && form->getWidget()->isVisible()) {
            below = form;
        }
    }
    // A modal form blocks every window that does not stand above it in this way.
    window->winId();
    // A window cannot stand above itself, and a hidden form is no use as a base. In these cases
    // the parent is cleared, which also drops one set at an earlier showing.
    const bool usable = below && below->getWidget() != window && below->getWidget()->isVisible();
    // Qt has no windowHandle until the native window exists, which is why winId is called first.
    window->windowHandle()->setTransientParent(usable ? below->getWidget()->windowHandle() : nullptr);
}

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner), client_(new QWidget(getWidget())) {
    // setVisible does nothing when the value is unchanged, so a form that started as visible could
    // not be shown.
    visible_ = false;
    setColor(clBtnFace);
    SetClientSize(kFirstClientSize.X, kFirstClientSize.Y);
    // The front of this list is the back of the stack: MoveToFront puts a form at the end when it
    // is shown.
    Screen->forms_.insert(Screen->forms_.begin(), this);
}

TCustomForm::~TCustomForm() {
    Destroying();
    // The list holds plain pointers, so a form left in it would dangle.
    std::erase(Screen->forms_, this);
}

void TCustomForm::BeforeDestruction() {
    // Hiding works on Qt widgets, which must not be touched once Qt has finished.
    if (!platform::IsQtFinished()) {
        Hide();
    }
}

TModalResult TCustomForm::ShowModal() {
    if (getVisible() || modal_) {
        throw EInvalidOperation(u"Cannot make a visible window modal");
    }
    const Weak<TCustomForm> self = this;
    const platform::NormalCursor cursor;
    // Set before Show, because ShowWindow takes the window's flags and modality from it. The
    // result is cleared as well, or that of an earlier run would end the loop at once.
    modal_ = true;
    modalResult_ = mrNone;
    Show();
    // Show runs the form's handlers, which may free it or already set a result. In the latter case
    // the loop goes straight to asking whether it may close.
    const TModalResult result = self ? RunModalLoop() : mrCancel;
    if (self) {
        modal_ = false;
        Hide();
    }
    return result;
}

TModalResult TCustomForm::RunModalLoop() {
    const Weak<TCustomForm> self = this;
    bool abandoned = false;
    QTimer patience;
    if (platform::UiScript* script = platform::GetUiScript(); script && modalResult_ == mrNone) {
        abandoned = !Guarded([&] { script->OperateForm(*this); });
        // A timer, since the form may be waiting in a pump of its own.
        platform::Connect(self, &patience, &QTimer::timeout, [&, script] {
            // The timer repeats, but the exchange lets only the first timeout be reported, and
            // none if the script had already failed.
            if (!std::exchange(abandoned, true)) {
                script->FormTimedOut(*this);
            }
            modalResult_ = mrCancel;
        });
        patience.start(script->FormPatience());
    }
    while (self && !abandoned && !Application->getTerminated()) {
        // Messages are handled until something sets modalResult_, such as Close or the timer
        // above.
        if (modalResult_ == mrNone) {
            Application->HandleMessage();
            continue;
        }
        // If a handler fails, the action stays caNone and the form stays open.
        TCloseAction action = caNone;
        Guarded([&] { action = AskToClose(); });
        if (self && action == caNone) {
            // Closing was refused. With the old result left in place, the form would be asked
            // again on each pass instead of waiting for the user.
            modalResult_ = mrNone;
        } else if (self) {
            if (action == caFree) {
                // The form is freed later, so its result can still be read below.
                Release();
            }
            return modalResult_;
        }
    }
    // Reached when the form was freed, the script was abandoned or the application is terminating.
    // The close handlers are not asked in these cases.
    return mrCancel;
}

TCloseAction TCustomForm::AskToClose() {
    const Weak<TCustomForm> self = this;
    bool canClose = true;
    Fire(onCloseQuery_, canClose);
    if (!self || !canClose) {
        // caNone stands both for a refusal and for a form that a handler has freed, so a caller
        // that gets it must not touch the form without a check.
        return caNone;
    }
    TCloseAction action = caHide;
    Fire(onClose_, action);
    return self ? action : caNone;
}

void TCustomForm::Close() {
    // The modal loop asks the close handlers itself once it sees the result. Asking here too would
    // fire them twice.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    const TCloseAction action = AskToClose();
    if (action == caNone) {
        return;
    }
    // Closing the main form ends the application whatever action was chosen, unless that was
    // caNone.
    if (this == Application->getMainForm()) {
        Application->Terminate();
    } else if (action == caMinimize) {
        setWindowState(wsMinimized);
    } else {
        if (action == caFree) {
            Release();
        }
        Hide();
    }
}

void TCustomForm::Release() {
    platform::FreeLater(this);
}

void TCustomForm::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    const Weak<TCustomForm> self = this;
    // Set before the event, so that a handler may call setVisible again. If onShow_ hides the
    // form, the inner call does the hiding and the outer one then leaves the window alone.
    visible_ = visible;
    Guarded([&] { Fire(visible ? onShow_ : onHide_); });
    // The handler may have changed it back.
    if (self && visible_ == visible) {
        Guarded([&] { visible ? ShowWindow() : HideWindow(); });
    }
}

void TCustomForm::setBorderIcons(TBorderIcons icons) {
    // A window takes new flags only by being shown again.
    if (std::exchange(borderIcons_, icons) != icons && getWidget()->isVisible()) {
        ShowWindow();
    }
}

void TCustomForm::ShowWindow() {
    QWidget* const window = getWidget();
    Restyle();
    // Qt hides a window when its flags are set, so this is done only for a real change. The call
    // of show below brings it back.
    if (const Qt::WindowFlags flags = WindowFlagsOf(*this, modal_); flags != window->windowFlags()) {
        window->setWindowFlags(flags);
    }
    window->setWindowModality(modal_ ? Qt::ApplicationModal : Qt::NonModal);
    const TIcon* icon = icon_.getEmpty() ? Application->getIcon() : &icon_;
    window->setWindowIcon(QPixmap::fromImage(icon->getImage()));
    // Centring only changes the bounds. PlaceWidget must follow to move the window there before it
    // appears.
    Center();
    PlaceWidget();
    platform::StackAboveCurrentForm(window);
    MoveToFront();

    const Weak<TCustomForm> self = this;
    // The control may have been disabled while the form was hidden, and setActiveControl would
    // throw for it. The first control in the tab order that can take the focus is then chosen
    // instead.
    if (activeControl_ && activeControl_->CanFocus()) {
        setActiveControl(activeControl_);
    } else {
        activeControl_ = nullptr;
        SelectNext(true);
    }
    // Moving the focus ran enter and exit handlers, which may have freed or hidden the form.
    if (self && visible_) {
        FocusWidget();
        window->show();
        window->raise();
        window->activateWindow();
        platform::HastenPump();
    }
}

void TCustomForm::HideWindow() {
    // activeControl_ is kept but no control counts as entered, so the enter events fire again at
    // the next showing.
    entered_ = nullptr;
    getWidget()->hide();
    // Without a window manager nobody else would give the keyboard back.
    if (const TForm* next = Screen->getActiveForm()) {
        next->getWidget()->activateWindow();
    }
    platform::HastenPump();
}

void TCustomForm::MoveToFront() {
    // The list runs from back to front, so the shown form goes to its end and the others keep
    // their order: with B shown, A, B, C becomes A, C, B. StackAboveCurrentForm relies on this
    // when it lets the last visible modal form win.
    std::ranges::stable_partition(Screen->forms_, [&](TCustomForm* each) { return each != this; });
}

void TCustomForm::Center() {
    if (position_ == poDesigned) {
        return;
    }
    // An owner that is not a form counts as none, and the main form takes its place.
    const auto* other = position_ == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(getOwner()) : nullptr;
    if (!other && position_ != poScreenCenter) {
        other = Application->getMainForm();
    }
    // The screen is used when there is no other form, when it is hidden, or when the form being
    // placed is the main form itself.
    const TRect around = other && other != this && other->getVisible()
                             ? other->getBoundsRect()
                             : Bounds(0, 0, Screen->getWidth(), Screen->getHeight());
    SetBounds(around.Left + (around.Width() - getWidth()) / 2, around.Top + (around.Height() - getHeight()) / 2,
              getWidth(), getHeight());
    MakeFullyVisible();
}

void TCustomForm::MakeFullyVisible() {
    const TRect area = WorkAreaAround(getBoundsRect());
    // Only a sizeable form is shrunk to fit, as the layout of the others is fixed.
    const int width = IsSizeable(borderStyle_) ? std::min(getWidth(), area.Width()) : getWidth();
    const int height = IsSizeable(borderStyle_) ? std::min(getHeight(), area.Height()) : getHeight();
    // The left and top limits are applied last, so a form larger than the area shows its top left
    // corner. In an area from 0 to 1920, a form 400 wide at 1700 moves to 1520, and a fixed one
    // 2000 wide goes to 0.
    SetBounds(std::max(std::min(getLeft(), area.Right - width), area.Left),
              std::max(std::min(getTop(), area.Bottom - height), area.Top), width, height);
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
    // A maximum of 0 means no limit. The minimum is applied last and wins if the two conflict.
    height = std::max(maxHeight_ > 0 ? std::min(height, maxHeight_) : height, minHeight_);
    TCustomControl::SetBounds(left, top, width, height);
}

void TCustomForm::SetHeightConstraints(int minimum, int maximum) {
    minHeight_ = minimum;
    maxHeight_ = maximum;
    setHeight(getHeight());
    // The window holds these limits as well, and must get them even if the height has not changed.
    PlaceWidget();
}

int TCustomForm::MenuHeight() const {
    return menu_ ? kMenuHeight : 0;
}

TRect TCustomForm::getFrame() const {
    const TRect frame = borderStyle_ == bsNone ? TRect() : IsSizeable(borderStyle_) ? kSizeableFrame : kFixedFrame;
    // The menu bar and the border count as frame, so the client area excludes them. A sizeable
    // form with a border of 2 and a menu has a top edge of 31 + 2 + 24 = 57.
    return {frame.Left + borderWidth_, frame.Top + borderWidth_ + MenuHeight(), frame.Right + borderWidth_,
            frame.Bottom + borderWidth_};
}

void TCustomForm::PlaceWidget() {
    QWidget* const window = getWidget();
    const QSize size(getClientWidth() + 2 * borderWidth_, getClientHeight() + 2 * borderWidth_ + MenuHeight());
    // While the form follows its window, the window is already where it should be, and moving or
    // resizing it here would work against the user. The inner widgets are still placed.
    if (!followingWindow_) {
        // Qt measures a window without its frame, so the frame's height is taken off the limits.
        // They are set before the resize, or the old ones could cut the new size.
        const int frameHeight = getHeight() - size.height();
        if (IsSizeable(borderStyle_)) {
            window->setMinimumSize(0, std::max(minHeight_ - frameHeight, 0));
            window->setMaximumSize(QWIDGETSIZE_MAX,
                                   maxHeight_ > 0 ? std::max(maxHeight_ - frameHeight, 0) : QWIDGETSIZE_MAX);
            window->resize(size);
        } else {
            window->setFixedSize(size);
        }
        window->move(getLeft(), getTop());
    }
    client_->setGeometry(borderWidth_, borderWidth_ + MenuHeight(), getClientWidth(), getClientHeight());
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, size.width(), MenuHeight());
    }
}

void TCustomForm::FollowWindow() {
    const QWidget* const window = getWidget();
    // The notice of a fixed window's size can only be a late one of a size that it no longer has.
    const QSize growth = IsSizeable(borderStyle_) ? window->size() - client_->size() -
                                                        QSize(2 * borderWidth_, 2 * borderWidth_ + MenuHeight())
                                                  : QSize(0, 0);
    // The client widget still has its old size here, so the difference is what the window has
    // grown by: a client of 320 by 240 in a window of 400 by 300, with no border or menu, gives 80
    // by 60.
    const Weak<TCustomForm> self = this;
    followingWindow_ = true;
    Guarded([&] { SetBounds(window->x(), window->y(), getWidth() + growth.width(), getHeight() + growth.height()); });
    if (self) {
        followingWindow_ = false;
    }
}

template <class Change>
void TCustomForm::KeepingClientSize(Change change) {
    // Read before the change, which alters the frame. The form's outer size then gives way instead
    // of the client area: adding a menu makes the form 24 pixels higher.
    const TRect client = getClientRect();
    change();
    SetClientSize(client.Width(), client.Height());
    PlaceWidget();
}

void TCustomForm::setBorderStyle(TBorderStyle style) {
    const bool changed = style != borderStyle_;
    KeepingClientSize([&] { borderStyle_ = style; });
    if (changed && getWidget()->isVisible()) {
        ShowWindow();
    }
}

void TCustomForm::setBorderWidth(int width) {
    KeepingClientSize([&] { borderWidth_ = width; });
}

TMainMenu* TCustomForm::getMenu() const {
    return static_cast<TMainMenu*>(menu_.get());
}

void TCustomForm::setMenu(TMainMenu* menu) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(getWidget());
        // The layout reserves room for the bar inside the window, so it must not move to a
        // system-wide menu bar.
        menuBar_->setNativeMenuBar(false);
        menuBar_->setFont(QApplication::font());
    }
    // The old menu must forget this form before the new one is stored. If the same menu is set
    // again, its link is restored below.
    if (menu_) {
        getMenu()->form_ = nullptr;
    }
    KeepingClientSize([&] { menu_ = menu; });
    menuBar_->setVisible(menu != nullptr);
    if (menu) {
        // The link comes first, so that the menu knows its form when it is told of the change.
        menu->form_ = this;
        menu->TopLevelChanged();
    }
}

TWindowState TCustomForm::getWindowState() const {
    // Qt is asked each time, so changes made by the user are seen too. Minimized is tested first,
    // since a window can be both.
    return getWidget()->isMinimized() ? wsMinimized : getWidget()->isMaximized() ? wsMaximized : wsNormal;
}

void TCustomForm::setWindowState(TWindowState state) {
    getWidget()->setWindowState(state == wsMinimized   ? Qt::WindowMinimized
                                : state == wsMaximized ? Qt::WindowMaximized
                                                       : Qt::WindowNoState);
}

void TCustomForm::TextChanged() {
    getWidget()->setWindowTitle(ToQt(getCaption()));
}

void TCustomForm::setActiveControl(TWinControl* control) {
    // While the form is hidden, a control that cannot take the focus is accepted, as ShowWindow
    // checks it again. Null is allowed and leaves no control active.
    if (control && (control == this || !ContainsControl(control) || (visible_ && !control->CanFocus()))) {
        throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
    }
    activeControl_ = control;
    if (!visible_) {
        return;
    }
    FocusWidget();

    // Each handler may move the focus again, or free any control.
    const Weak<TCustomForm> self = this;
    // Walks one level at a time from the entered control to the active one, out to a common parent
    // and then inwards. From X in panel P to Y in panel Q, it leaves X and P, then enters Q and Y.
    // entered_ is updated before each handler, so a nested call goes on from the right place.
    while (self && entered_.get() != activeControl_.get()) {
        TWinControl* const from = entered_;
        if (from && !from->ContainsControl(activeControl_)) {
            entered_ = from->getParent() == this ? nullptr : from->getParent();
            from->DoExit();
        } else {
            TWinControl* next = activeControl_;
            // Climbs from the target to its ancestor directly below the current level, so that
            // containers are entered before their contents.
            while (next->getParent() != (from ? from : this)) {
                next = next->getParent();
            }
            entered_ = next;
            next->DoEnter();
        }
    }
}

void TCustomForm::FocusWidget() {
    QWidget* const wanted = activeControl_ ? activeControl_->getWidget() : getWidget();
    const QWidget* const focused = getWidget()->focusWidget();
    // A control may be built of several Qt widgets, and the focus may rightly lie in an inner one.
    // If it has child controls, the focus may be in one of those instead and has to be moved.
    const bool isInnerWidget =
        activeControl_ && activeControl_->getControlCount() == 0 && wanted->isAncestorOf(focused);
    if (focused != wanted && !isInnerWidget) {
        // For this reason an edit selects its text, and a button shows the focus.
        wanted->setFocus(Qt::TabFocusReason);
    }
}

void TCustomForm::SelectNext(bool forward) {
    std::vector<TWinControl*> order;
    ListTabOrder(order);
    if (!forward) {
        std::ranges::reverse(order);
    }
    // The control after the active one comes first and the active one last, so the search wraps
    // around. With B active in A, B, C, the order is C, A, B going forward and A, C, B going back.
    // If nothing qualifies, the focus stays.
    std::ranges::rotate(order, order.begin() + (platform::IndexIn(order, activeControl_.get()) + 1));
    const auto next =
        std::ranges::find_if(order, [](TWinControl* each) { return each->getTabStop() && each->CanFocus(); });
    if (next != order.end()) {
        setActiveControl(*next);
    }
}

// The role is a getter of the button, so one search serves both the default and the cancel button.
// The first match in tab order that can take the focus wins, and the result is null if there is
// none.
TButton* TCustomForm::FindButton(bool (TButton::*role)() const) const {
    std::vector<TWinControl*> order;
    ListTabOrder(order);
    for (TWinControl* control : order) {
        auto* button = dynamic_cast<TButton*>(control);
        if (button && (button->*role)() && button->CanFocus()) {
            return button;
        }
    }
    return nullptr;
}

TButton* TCustomForm::FindDefaultButton() const {
    return FindButton(&TButton::getDefault);
}

TButton* TCustomForm::FindCancelButton() const {
    return FindButton(&TButton::getCancel);
}
