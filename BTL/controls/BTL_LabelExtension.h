#pragma once

class TCustomLabel;

namespace BTL {

/// Paints the caption of the label that holds it as text with markup (BTL_DrawText.h).
class CLabelExtension {
public:
    explicit CLabelExtension(TCustomLabel* label) : label_(label) {}

    /// False while the markup is off: the label then has to paint itself.
    bool Paint();

    bool GetTextHasAttributes() const { return textHasAttributes_; }
    void SetTextHasAttributes(bool on);

private:
    TCustomLabel* label_;
    bool textHasAttributes_ = false;
};

}  // namespace BTL
