#pragma once

#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

namespace BTL {

/// Moves a form that lies wholly outside the desktop onto it. One that shows in part stays.
void MakeFullyVisible(TCustomForm* form);

/// The topmost parent, which may be the control itself; null when that is no form.
TForm* GetFormOf(TWinControl* control);

/// Puts a state of a component back at the end of a scope. The component may be null, or be freed meanwhile.
template <class Component, auto Getter, auto Setter>
class GResetState {
public:
    explicit GResetState(Component* component) : component_(component), state_(component && (component->*Getter)()) {}
    GResetState(const GResetState&) = delete;
    GResetState& operator=(const GResetState&) = delete;
    ~GResetState() { Set(state_); }

protected:
    GResetState(Component* component, bool state) : GResetState(component) { Set(state); }

private:
    void Set(bool state) {
        if (Component* component = component_) {
            (component->*Setter)(state);
        }
    }

    platform::Weak<Component> component_;
    bool state_;
};

using AResetVisibleControl = GResetState<TControl, &TControl::getVisible, &TControl::setVisible>;
using AResetEnableControl = GResetState<TControl, &TControl::getEnabled, &TControl::setEnabled>;

class CShowControl : public AResetVisibleControl {
public:
    explicit CShowControl(TControl* control) : AResetVisibleControl(control, true) {}
};

class CHideControl : public AResetVisibleControl {
public:
    explicit CHideControl(TControl* control) : AResetVisibleControl(control, false) {}
};

class CEnableControl : public AResetEnableControl {
public:
    explicit CEnableControl(TControl* control) : AResetEnableControl(control, true) {}
};

class CDisableControl : public AResetEnableControl {
public:
    explicit CDisableControl(TControl* control) : AResetEnableControl(control, false) {}
};

class CDisableMenu : public GResetState<TMenuItem, &TMenuItem::getEnabled, &TMenuItem::setEnabled> {
public:
    explicit CDisableMenu(TMenuItem* item) : GResetState(item, false) {}
};

}  // namespace BTL
