#pragma once

#include "platform/vcl/Controls.h"

class QAbstractButton;

/// A caption that does not fit is drawn a little smaller.
class TButtonControl : public TWinControl {
public:
    DECLARE_CLASS();

protected:
    TButtonControl(TComponent* owner, QAbstractButton* button, int width, int height);

    QAbstractButton* getButton() const;
    void TextChanged() override;
    void FontChanged() override { FitCaption(); }
    void Resized() override;
    bool ClicksByMouse() const override { return false; }
    /// The width that is not there for the caption.
    virtual int CaptionMargin() const;

private:
    void FitCaption();
};

class TButton : public TButtonControl {
public:
    DECLARE_CLASS();
    explicit TButton(TComponent* owner);

    /// Gives the form the modal result, if it has one, and then fires the click event.
    void Click() override;

    TModalResult getModalResult() const { return modalResult_; }
    void setModalResult(TModalResult result) { modalResult_ = result; }
    /// Whether Enter clicks it.
    bool getDefault() const { return default_; }
    void setDefault(bool isDefault);
    /// Whether Escape clicks it.
    bool getCancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }

protected:
    int CaptionMargin() const override;

private:
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

/// A button with a picture to the left of its caption.
class TBitBtn : public TButton {
public:
    DECLARE_CLASS();
    explicit TBitBtn(TComponent* owner);

    /// One or more pictures side by side: the normal look, then the disabled one. The colour of the bottom left pixel
    /// is transparent.
    TBitmap* getGlyph() { return &glyph_; }
    int getNumGlyphs() const { return numGlyphs_; }
    void setNumGlyphs(int count);

private:
    void GlyphChanged(TObject* sender);

    TBitmap glyph_;
    int numGlyphs_ = 1;
};

PUBLISHED_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);

/// Every change of its state fires the click event, whoever makes it.
class TCheckBox : public TButtonControl {
public:
    DECLARE_CLASS();
    explicit TCheckBox(TComponent* owner);

    TCheckBoxState getState() const { return state_; }
    void setState(TCheckBoxState state);
    bool getChecked() const { return state_ == cbChecked; }
    void setChecked(bool checked) { setState(checked ? cbChecked : cbUnchecked); }
    bool getAllowGrayed() const { return allowGrayed_; }
    void setAllowGrayed(bool allow) { allowGrayed_ = allow; }
    /// The side of the box on which the caption stands; at first the right.
    TAlignment getAlignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);

    void SimulateClick() override;
    /// "1" or "0".
    void SimulateInput(const UnicodeString& text) override;

private:
    TCheckBoxState state_ = cbUnchecked;
    TAlignment alignment_ = taRightJustify;
    bool allowGrayed_ = false;
};

/// Checking it clears the other radio buttons of its parent and fires its click event.
class TRadioButton : public TButtonControl {
public:
    DECLARE_CLASS();
    explicit TRadioButton(TComponent* owner);

    bool getChecked() const { return checked_; }
    void setChecked(bool checked);

    void SimulateClick() override { setChecked(true); }

private:
    bool checked_ = false;
};
