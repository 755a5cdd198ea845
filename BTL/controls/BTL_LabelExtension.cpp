#include "BTL/controls/BTL_LabelExtension.h"

#include "BTL/controls/BTL_DrawText.h"
#include "platform/vcl/Label.h"

namespace BTL {

bool CLabelExtension::Paint() {
    if (!textHasAttributes_) {
        return false;
    }
    TCanvas* canvas = label_->getCanvas();
    if (!label_->getTransparent()) {
        canvas->getBrush()->setColor(label_->getColor());
    } else if (const TWinControl* parent = label_->getParent()) {
        canvas->getBrush()->setColor(parent->getColor());
        canvas->getBrush()->setStyle(bsClear);
    }
    canvas->getFont()->Assign(label_->getFont());
    DrawTextW(canvas, label_->getClientRect(), label_->getCaption(), label_->getAlignment(), label_->getTransparent());
    return true;
}

void CLabelExtension::SetTextHasAttributes(bool on) {
    if (std::exchange(textHasAttributes_, on) != on) {
        label_->Invalidate();
    }
}

}  // namespace BTL
