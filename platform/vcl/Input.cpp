/*
 * Turns Qt events into the calls that controls expect, such as KeyDown, MouseDown and Click.
 * Filter finds the control through the map that Attach fills, then passes the event to the part
 * for keys, mouse, drops or windows; true means that the event has been dealt with. A press and
 * its release are tied together by pressed and pressedToClick. Handlers may destroy the very
 * control being served, so it is held in weak pointers that are tested again after such calls.
 */
#include <unordered_map>

#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QTextDocument>
#include <QToolTip>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/Paths.h"

namespace platform {
namespace {

// Never destroyed: static objects may hold controls.
auto& controls = *new std::unordered_map<const QWidget*, TControl*>;
/// The control on which a mouse button went down; it gets the release, wherever that happens.
auto& pressed = *new Weak<TControl>;
// Set by the press and read by the release. The second press of a double click clears it, so a
// double click with the left button gives Click, then DblClick, but no second Click.
bool pressedToClick = false;

TMouseButton ButtonOf(const QMouseEvent& event) {
    return event.button() == Qt::LeftButton ? mbLeft : event.button() == Qt::RightButton ? mbRight : mbMiddle;
}

// Goes by way of the screen, because the event's own position counts from the widget that got it,
// which may be a child of the control's widget. With the origin at (100, 50) and the mouse at
// (130, 70), the place is (30, 20).
TPoint PlaceIn(const TControl* control, const QMouseEvent& event) {
    const TPoint origin = control->ClientToScreen({});
    const QPoint global = event.globalPosition().toPoint();
    return {global.x() - origin.X, global.y() - origin.Y};
}

bool OpenPopupMenu(const TControl* control, QPoint place) {
    for (; control; control = control->getParent()) {
        if (TPopupMenu* menu = control->getPopupMenu()) {
            menu->Popup(place.x(), place.y());
            return true;
        }
    }
    return false;
}

bool ShowHint(const TControl* control, QPoint place) {
    for (; control; control = control->getParent()) {
        if (control->getShowHint() && !control->getHint().IsEmpty()) {
            QToolTip::showText(place, Qt::convertFromPlainText(ToQt(control->getHint())), control->getWidget());
            return true;
        }
    }
    return false;
}

// The nearest control with a help context decides; if its help fails to open, the parents are not
// asked.
bool OpenHelp(const TControl* control) {
    for (; control; control = control->getParent()) {
        if (control->getHelpContext() != 0) {
            return Application->HelpContext(control->getHelpContext());
        }
    }
    return false;
}

// Tells whether there was a button, so that callers can chain several candidates with || and click
// just the first one that exists.
bool Press(TButton* button) {
    if (button) {
        button->Click();
    }
    return button != nullptr;
}

void FollowFocus(TControl* control) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed && windowed->getParent() && windowed->CanFocus()) {
        windowed->SetFocus();
    }
}

}  // namespace

// The map holds bare pointers, so a widget must be detached, with a null control, before it or its
// control is gone.
void Input::Attach(QWidget* widget, TControl* control) {
    if (control) {
        controls[widget] = control;
    } else {
        controls.erase(widget);
    }
}

// Climbs to the nearest widget with a control, so the inner parts of a compound widget count as
// their control. The climb ends at a window: a popup without an entry of its own yields null, not
// the form behind it.
TControl* Input::ControlOf(QWidget* widget) {
    // Menu bars, and popups such as a combo box's list, deal with their input themselves.
    for (; widget && !qobject_cast<QMenuBar*>(widget); widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const auto found = controls.find(widget); found != controls.end()) {
            return found->second->isDestroying() ? nullptr : found->second;
        }
    }
    return nullptr;
}

bool Input::Filter(QWidget* widget, QEvent* event) {
    const Weak<TControl> control = ControlOf(widget);
    if (!control) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress: {
            TCustomForm* form = control->getParentForm();
            return form && form->getEnabled() && FilterKey(widget, form, *static_cast<QKeyEvent*>(event));
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (widget->isEnabled()) {
                MousePressed(control, *static_cast<QMouseEvent*>(event));
            }
            // Here and below, true when a handler has destroyed the control: Qt must not go on
            // with the event for its widget.
            return !control;
        case QEvent::MouseButtonRelease: MouseReleased(*static_cast<QMouseEvent*>(event)); return !control;
        case QEvent::ContextMenu:
            return widget->isEnabled() && OpenPopupMenu(control, static_cast<QContextMenuEvent*>(event)->globalPos());
        case QEvent::ToolTip: return ShowHint(control, static_cast<QHelpEvent*>(event)->globalPos());
        case QEvent::FocusIn: FollowFocus(control); return !control;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return FilterDrop(dynamic_cast<TWinControl*>(control.get()), event);
        default: return widget->isWindow() && FilterWindow(dynamic_cast<TCustomForm*>(control.get()), event);
    }
}

bool Input::FilterWindow(TCustomForm* form, QEvent* event) {
    if (!form) {
        return false;
    }
    if (event->type() == QEvent::Close) {
        // Qt must not close the window by itself: the form's Close decides, and a disabled form
        // stays open.
        event->ignore();
        if (form->getEnabled()) {
            form->Close();
        }
        return true;
    }
    if (event->type() == QEvent::WindowActivate) {
        form->MoveToFront();
    } else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && event->spontaneous()) {
        form->FollowWindow();
    }
    return false;
}

// The order is shortcuts, KeyDown, Alt accelerators, KeyPress, then dialog keys; each stage can
// end the matter. With KeyPreview the form gets KeyDown and KeyPress before the active control,
// and either can swallow the key by setting it to 0.
bool Input::FilterKey(QWidget* widget, TCustomForm* form, const QKeyEvent& event) {
    std::uint16_t key = VirtualKey(event.key());
    if (key == 0) {
        return false;
    }
    const TShiftState shift = FromQt(event.modifiers());
    const Weak<TWinControl> target = form->getActiveControl() ? form->getActiveControl() : form;
    if (ChooseShortCut(target, ShortCut(key, shift))) {
        return true;
    }

    std::vector<Weak<TWinControl>> receivers{target};
    if (form->getKeyPreview() && target != form) {
        receivers.insert(receivers.begin(), form);
    }
    const TModalResult formerResult = form->getModalResult();
    // Once the target is gone or hidden, or the form has a new modal result, the key has done its
    // work and must not reach a further receiver. The target is tested first, as the other tests
    // need it alive.
    const auto isOver = [&] { return !target || !target->getShowing() || form->getModalResult() != formerResult; };
    for (const Weak<TWinControl>& receiver : receivers) {
        receiver->KeyDown(key, shift);
        if (key == 0 || isOver()) {
            return true;
        }
    }

    // Tab and Delete carry a control character as their text, which must not count as typing.
    const char16_t typed =
        event.text().size() == 1 && key != VK_TAB && key != VK_DELETE ? event.text()[0].unicode() : 0;
    // On Windows, AltGr arrives as Ctrl with Alt and types characters, so Alt counts as an
    // accelerator key only without Ctrl.
    if (shift.Contains(ssAlt) && !shift.Contains(ssCtrl)) {
        return typed != 0 && Accelerate(form, QChar(typed).toUpper().unicode());
    }
    char16_t character = typed;
    if (typed != 0) {
        for (const Weak<TWinControl>& receiver : receivers) {
            receiver->KeyPress(character);
            if (character == 0 || isOver()) {
                return true;
            }
        }
    }
    // A handler has put another character in place of the typed one, say 'A' for 'a'. The widget
    // gets it through event() directly, which passes no event filters, so the handlers do not see
    // it a second time.
    if (character != typed) {
        QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QChar(character));
        static_cast<QObject*>(widget)->event(&replacement);
        return true;
    }
    return DialogKey(target, key, shift);
}

// Popup menus are searched from the target outwards and the form's main menu last, so the
// innermost menu wins when two share a shortcut.
bool Input::ChooseShortCut(TWinControl* target, TShortCut shortCut) {
    std::vector<const TMenu*> menus;
    for (const TControl* control = target; control; control = control->getParent()) {
        menus.push_back(control->getPopupMenu());
    }
    menus.push_back(target->getParentForm()->getMenu());
    for (const TMenu* menu : menus) {
        if (TMenuItem* item = menu ? menu->FindShortCut(shortCut) : nullptr) {
            item->Click();
            return true;
        }
    }
    return false;
}

// Runs when no handler has taken the key. A control that wants the key for itself keeps it;
// otherwise Enter clicks the focused button before it looks for the default one.
bool Input::DialogKey(TWinControl* target, std::uint16_t key, TShiftState shift) {
    TCustomForm* form = target->getParentForm();
    if (target->WantsKey(key)) {
        return false;
    }
    switch (key) {
        case VK_TAB: form->SelectNext(!shift.Contains(ssShift)); return true;
        case VK_RETURN: return Press(dynamic_cast<TButton*>(target)) || Press(form->FindDefaultButton());
        case VK_ESCAPE: return Press(form->FindCancelButton());
        // A form that watches the keys opens its help itself.
        case VK_F1: return !(form->getKeyPreview() && form->getOnKeyDown()) && OpenHelp(target);
        default: return false;
    }
}

// A hidden or disabled parent shuts out everything inside it. The search ends at the first control
// that takes the character.
bool Input::Accelerate(TControl* control, char16_t character) {
    if (!control->getVisible() || !control->getEnabled()) {
        return false;
    }
    if (const auto* windowed = dynamic_cast<TWinControl*>(control)) {
        return std::ranges::any_of(windowed->getControls(),
                                   [&](TControl* each) { return Accelerate(each, character); });
    }
    return control->Accelerate(character);
}

void Input::MousePressed(TControl* control, const QMouseEvent& event) {
    const bool second = event.type() == QEvent::MouseButtonDblClick;
    const TPoint place = PlaceIn(control, event);
    TShiftState shift = FromQt(event.modifiers(), event.buttons());
    pressed = control;
    pressedToClick = !second && ButtonOf(event) == mbLeft && control->ClicksByMouse();

    // DblClick may destroy the control, and then there is nothing left to get MouseDown.
    const Weak<TControl> alive = control;
    if (second) {
        shift.Include(ssDouble);
        if (ButtonOf(event) == mbLeft) {
            control->DblClick();
        }
    }
    if (alive) {
        control->MouseDown(ButtonOf(event), shift, place.X, place.Y);
    }
}

void Input::MouseReleased(const QMouseEvent& event) {
    // Emptied before any handler runs: if Click opens a dialog with its own event loop, a release
    // in there must not reach this control again.
    const Weak<TControl> control = std::exchange(pressed, {});
    if (!control) {
        return;
    }
    // Worked out before Click, which may move the control. A release outside the client area gives
    // MouseUp without Click.
    const TPoint place = PlaceIn(control, event);
    if (pressedToClick && control->getClientRect().Contains(place)) {
        control->Click();
    }
    if (control) {
        control->MouseUp(ButtonOf(event), FromQt(event.modifiers(), event.buttons()), place.X, place.Y);
    }
}

// For a control that was hidden while the button was down: it still gets its MouseUp, but no
// Click.
void Input::ReleaseHiddenControl(const QMouseEvent& event) {
    if (pressed && !pressed->getShowing()) {
        pressedToClick = false;
        MouseReleased(event);
    }
}

// Entering and moving are accepted on the same terms as the drop, at least one local file, but
// only the drop itself calls DropFiles. The list lives on the stack, so the control must not keep
// the pointer.
bool Input::FilterDrop(TWinControl* control, QEvent* event) {
    if (!control || !control->acceptsFiles_) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    TStringList files;
    for (const QUrl& url : drop->mimeData()->urls()) {
        if (url.isLocalFile()) {
            files.Add(FromNativePath(url.toLocalFile().toStdString()));
        }
    }
    if (files.getCount() == 0) {
        return false;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop) {
        control->DropFiles(&files);
    }
    return true;
}

}  // namespace platform
