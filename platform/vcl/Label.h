#pragma once

#include "platform/vcl/Controls.h"

PUBLISHED_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);

/// Text that does not fit is drawn a little smaller.
class TCustomLabel : public TGraphicControl {
public:
    DECLARE_CLASS();

    /// On at first: each new text or font sizes the label. With word wrap only the height follows; a right-justified
    /// label keeps its right edge. Turning it off brings back the size that the label was given.
    bool getAutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool getWordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    TAlignment getAlignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);
    TTextLayout getLayout() const { return layout_; }
    void setLayout(TTextLayout layout);
    /// On at first.
    bool getTransparent() const { return transparent_; }
    void setTransparent(bool transparent);
    /// On at first. While it is off, '&' is a character like any other.
    bool getShowAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool show);
    /// The control that its accelerator focuses.
    void setFocusControl(TWinControl* control) { focusControl_ = control; }

    void SetBounds(int left, int top, int width, int height) override;

protected:
    explicit TCustomLabel(TComponent* owner);

    void Paint() override;
    void TextChanged() override { AdjustSize(); }
    void FontChanged() override { AdjustSize(); }
    bool Accelerate(char16_t character) override;

private:
    void AdjustSize();
    int TextFlags() const;

    platform::Weak<TWinControl> focusControl_;
    TRect givenBounds_;  // Before the text had its say; restored when it no longer has.
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = true;
    bool showAccelChar_ = true;
};

class TLabel : public TCustomLabel {
public:
    DECLARE_CLASS();
    explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};
