#include "BTL/forms/BTL_Utilities.h"

namespace BTL {

void MakeFullyVisible(TCustomForm* form) {
    const TRect bounds = form->getBoundsRect();
    const TRect desktop = Screen->getDesktopRect();
    if (bounds.Bottom <= desktop.Top || bounds.Left >= desktop.Right || bounds.Top >= desktop.Bottom ||
        bounds.Right <= desktop.Left) {
        form->MakeFullyVisible();
    }
}

TForm* GetFormOf(TWinControl* control) {
    return control ? dynamic_cast<TForm*>(control->getParentForm()) : nullptr;
}

}  // namespace BTL
