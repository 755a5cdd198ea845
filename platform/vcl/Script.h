#pragma once

// What a script (platform/win/UiScript.h) or a test does to a form in the user's place. An action that a user could
// not take raises EInvalidOperation. An exception of a handler is reported as it is after real input.

#include <deque>

#include "platform/vcl/Types.h"

class TComponent;
class TControl;
class TCustomForm;
class TGraphic;

namespace platform {

/// Clicks a control or a menu item. A control's page is brought forward, and it takes the focus if it is a tab stop.
void Click(TComponent* component);
/// Gives a control a new text or list entry, with its change event.
void EnterText(TComponent* component, const UnicodeString& text);
/// Sends a virtual key, or the keys for a text, to the active control.
void PressKey(TCustomForm& form, std::uint16_t key, TShiftState shift = {});
void TypeText(TCustomForm& form, const UnicodeString& text);
/// Presses and releases a mouse button at this place in the control; with ssDouble it is a double click.
void ClickMouse(TControl* control, TPoint place, TMouseButton button = mbLeft, TShiftState shift = {});

/// The control as it looks now.
void TakePicture(TControl* control, TGraphic* picture);

/// A list of steps for modal forms. A step is `NAME` for a click, or `NAME=TEXT` for new text; the name of a
/// component may follow that of its form and a dot.
class FormSteps {
public:
    FormSteps() = default;
    FormSteps(std::initializer_list<UnicodeString> steps) : steps_(steps) {}

    void Add(const UnicodeString& step) { steps_.push_back(step); }
    const std::deque<UnicodeString>& getRemaining() const { return steps_; }

    /// For UiScript::OperateForm. Takes steps from the front for as long as they name components of this form and it
    /// is open. If it then still is, presses its default button, if it shows one.
    void Operate(TCustomForm& form);

private:
    std::deque<UnicodeString> steps_;
};

}  // namespace platform
