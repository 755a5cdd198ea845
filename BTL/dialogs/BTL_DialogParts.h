#pragma once

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"

// What the forms of the common dialogs are built from. The form owns each part.
namespace BTL {

inline constexpr int kButtonBarHeight = 41;

/// An aligned panel without a bevel.
inline TPanel* AddFlatPanel(TWinControl* form, const UnicodeString& name, TWinControl* parent, const TRect& bounds,
                            TAlign align) {
    auto* panel = form->AddControl<TPanel>(name, parent, bounds);
    panel->setBevelOuter(bvNone);
    panel->setAlign(align);
    return panel;
}

/// A button that keeps its distance from the right end of the button bar.
inline TButton* AddBarButton(TWinControl* form, const UnicodeString& name, TPanel* bar, int left,
                             const UnicodeString& caption, TModalResult result) {
    auto* button = form->AddControl<TButton>(name, bar, Bounds(left, 8, 75, 25), caption);
    button->setAnchors({akRight, akBottom});
    button->setModalResult(result);
    return button;
}

}  // namespace BTL
