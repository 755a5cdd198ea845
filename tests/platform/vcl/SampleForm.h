/*
 * Gives the widget tests a small form with a known layout, a handler that counts its calls, and a
 * message loop with a time limit. A test assigns the handler to a control's event, causes the
 * event, and reads the count.
 */
#pragma once

#include <chrono>
#include <functional>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/Testing.h"

namespace test {

/// A lambda as an event handler, for as long as this lives.
class Handler {
public:
    Handler(std::function<void()> function = [] {}) : function_(std::move(function)) {}
    // The event is bound to this very object, so its calls count here, and a copy of the handler
    // would count apart.
    operator TNotifyEvent() { return Bind<&Handler::Call>(this); }

    int calls = 0;

private:
    void Call(TObject*) {
        ++calls;
        function_();
    }

    std::function<void()> function_;
};

class TSampleForm : public TForm {
public:
    explicit TSampleForm(TComponent* owner = nullptr) : TForm(owner) {
        setName(u"Sample");
        SetClientSize(300, 200);
        label = AddControl<TLabel>(u"Label", this, Bounds(8, 8, 60, 13), u"&Name:");
        name = AddControl<TEdit>(u"Name", this, Bounds(80, 8, 200, 21));
        label->setFocusControl(name);
        check = AddControl<TCheckBox>(u"Check", this, Bounds(8, 40, 200, 17), u"Passed");
        panel = AddControl<TPanel>(u"Panel", this, Bounds(0, 160, 300, 40));
        panel->setAlign(alBottom);
        // The buttons are placed within the panel: they span 130 to 205 and 215 to 290 of its 300.
        ok = AddControl<TButton>(u"Ok", panel, Bounds(130, 8, 75, 25), u"OK");
        ok->setDefault(true);
        ok->setModalResult(mrOk);
        cancel = AddControl<TButton>(u"Cancel", panel, Bounds(215, 8, 75, 25), u"Cancel");
        cancel->setCancel(true);
        cancel->setModalResult(mrCancel);
    }

    TLabel* label;
    TEdit* name;
    TCheckBox* check;
    TPanel* panel;
    TButton* ok;
    TButton* cancel;
};

/// Pumps messages until the condition holds. False when it does not within a generous time.
inline bool PumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        Application->HandleMessage();
    }
    // Asked once more, since the last message may have made it true just as the deadline passed.
    return condition();
}

}  // namespace test
