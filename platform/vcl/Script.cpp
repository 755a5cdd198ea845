#include "platform/vcl/Script.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/private/Runtime.h"

namespace platform {
namespace {

[[noreturn]] void Refuse(const TComponent* component, const UnicodeString& reason) {
    throw EInvalidOperation(component->getName() + u" " + reason);
}

/// Does what a user does before using a control. Null when a handler has freed it meanwhile.
Weak<TControl> Reach(TComponent* component) {
    const Weak<TControl> control = dynamic_cast<TControl*>(component);
    if (!control) {
        Refuse(component, u"is no control");
    }
    for (const TControl* each = control; each; each = each->getParent()) {
        const auto* page = dynamic_cast<const TTabSheet*>(each);
        if (!each->getEnabled() || !(page ? page->getTabVisible() : each->getVisible())) {
            Refuse(component, u"is hidden or disabled");
        }
    }
    Guarded([&] {
        if (control->getParent()) {
            control->getParent()->ShowControl(control);
        }
        if (auto* windowed = dynamic_cast<TWinControl*>(control.get()); windowed && windowed->getTabStop()) {
            windowed->SetFocus();
        }
    });
    return control;
}

void ClickMenuItem(TMenuItem* item) {
    for (const TMenuItem* each = item; each; each = each->getParent()) {
        if (!each->getEnabled() || !each->getVisible()) {
            Refuse(item, u"is hidden or disabled");
        }
    }
    Guarded([&] { item->Click(); });
}

void SendKey(TCustomForm& form, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const CallFromQt call;
    QWidget* receiver = form.getWidget()->focusWidget() ? form.getWidget()->focusWidget() : form.getWidget();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(receiver, &event);
    }
}

/// The component that a step names, or null.
TComponent* FindTarget(const TCustomForm& form, const UnicodeString& path) {
    const int dot = path.Pos(u'.');
    if (dot == 0) {
        return form.FindComponent(path);
    }
    return SameText(path.SubString(1, dot - 1), form.getName()) ? form.FindComponent(path.SubString(dot + 1)) : nullptr;
}

}  // namespace

void Click(TComponent* component) {
    if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        ClickMenuItem(item);
    } else if (TControl* control = Reach(component)) {
        Guarded([&] { control->SimulateClick(); });
    }
}

void EnterText(TComponent* component, const UnicodeString& text) {
    TControl* control = Reach(component);
    try {
        if (control) {
            control->SimulateInput(text);
        }
    } catch (const EInvalidOperation&) {
        throw;
    } catch (...) {
        Application->HandleException(nullptr);
    }
}

void PressKey(TCustomForm& form, std::uint16_t key, TShiftState shift) {
    const bool hasCharacter = key <= VK_SPACE || (key >= u'0' && key <= u'Z');
    const QString text = hasCharacter && !shift.Contains(ssCtrl) ? QString(QChar(key)) : QString();
    SendKey(form, QtKey(key), ToQt(shift), shift.Contains(ssShift) ? text : text.toLower());
}

void TypeText(TCustomForm& form, const UnicodeString& text) {
    const Weak<TCustomForm> alive = &form;
    for (const QChar character : ToQt(text)) {
        if (alive) {
            SendKey(form, character.toUpper().unicode(), Qt::NoModifier, character);
        }
    }
}

void ClickMouse(TControl* control, TPoint place, TMouseButton button, TShiftState shift) {
    constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const TPoint onScreen = control->ClientToScreen(place);
    const QPoint global(onScreen.X, onScreen.Y);
    QWidget* const window = control->getWidget()->window();
    QWidget* receiver = window->childAt(window->mapFromGlobal(global));
    receiver = receiver ? receiver : window;
    if (!control->getShowing()) {
        Refuse(control, u"is hidden");
    }

    const CallFromQt call;
    const QPoint local = receiver->mapFromGlobal(global);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, local, global, kButtons[button], held, ToQt(shift));
        QApplication::sendEvent(receiver, &event);
    };
    if (receiver->isEnabled() && (receiver->focusPolicy() & Qt::ClickFocus)) {
        Reach(control);
    }
    send(QEvent::MouseButtonPress, kButtons[button]);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (shift.Contains(ssDouble)) {
        send(QEvent::MouseButtonDblClick, kButtons[button]);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    if (button == mbRight) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, global);
        QApplication::sendEvent(receiver, &event);
    }
}

void TakePicture(TControl* control, TGraphic* picture) {
    picture->setImage(control->getWidget()->grab().toImage());
}

void FormSteps::Operate(TCustomForm& form) {
    const Weak<TCustomForm> alive = &form;
    const auto isOpen = [&] { return alive && form.getVisible() && form.getModalResult() == mrNone; };
    while (isOpen() && !steps_.empty()) {
        const UnicodeString step = steps_.front();
        const int equals = step.Pos(u'=');
        TComponent* target = FindTarget(form, equals > 0 ? step.SubString(1, equals - 1) : step);
        if (!target) {
            break;
        }
        // Taken off first: the step may open another form, which goes on with the list.
        steps_.pop_front();
        equals > 0 ? EnterText(target, step.SubString(equals + 1)) : Click(target);
    }
    if (TButton* button = isOpen() ? form.FindDefaultButton() : nullptr) {
        Click(button);
    }
}

}  // namespace platform
