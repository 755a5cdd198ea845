#pragma once

#include "BTL/controls/BTL_LabelExtension.h"
#include "platform/vcl/Label.h"

/// A label whose caption can hold markup (BTL_DrawText.h). With that on, it shows one line and no accelerator.
class TCTL_Label : public TLabel {
public:
    DECLARE_CLASS();
    explicit TCTL_Label(TComponent* owner) : TLabel(owner) {}

    bool GetTextHasAttributes() const { return extension_.GetTextHasAttributes(); }
    void SetTextHasAttributes(bool on) { extension_.SetTextHasAttributes(on); }

protected:
    void Paint() override;

private:
    BTL::CLabelExtension extension_{this};
};
