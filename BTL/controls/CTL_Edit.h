#pragma once

#include "BTL/controls/BTL_ControlButtons.h"
#include "BTL/controls/BTL_EditExtension.h"

/// An edit with a value type, markup and dropped files (BTL::CEditExtension), and with small buttons to its right
/// (BTL::AControlButtons). Give it its name and its parent before its buttons.
class TCTL_Edit : public TMaskEdit {
public:
    DECLARE_CLASS();
    explicit TCTL_Edit(TComponent* owner) : TMaskEdit(owner) {}

    void Loaded() override;
    void SetBounds(int left, int top, int width, int height) override;

    bool getTextHasAttributes() const { return extension_.getTextHasAttributes(); }
    void setTextHasAttributes(bool on) { extension_.setTextHasAttributes(on); }
    EEditValueType getValueType() const { return extension_.getValueType(); }
    void setValueType(EEditValueType type) { extension_.setValueType(type); }
    bool getRequired() const { return extension_.getRequired(); }
    void setRequired(bool required) { extension_.setRequired(required); }
    UnicodeString getRequiredText() const { return extension_.RequiredText; }
    void setRequiredText(const UnicodeString& text) { extension_.RequiredText = text; }
    double getMinValue() const { return extension_.getMin(); }
    void setMinValue(double value) { extension_.setMin(value); }
    double getMaxValue() const { return extension_.getMax(); }
    void setMaxValue(double value) { extension_.setMax(value); }

    bool getDragAcceptFiles() const { return extension_.getDragAcceptFiles(); }
    void setDragAcceptFiles(bool accept) { extension_.setDragAcceptFiles(accept); }
    bool getDragAcceptMultiFiles() const { return extension_.getDragAcceptMultiFiles(); }
    void setDragAcceptMultiFiles(bool accept) { extension_.setDragAcceptMultiFiles(accept); }
    FPtr_DropFilesEvent getBeforeDropFiles() const { return extension_.BeforeDropFiles; }
    void setBeforeDropFiles(FPtr_DropFilesEvent handler) { extension_.BeforeDropFiles = handler; }
    FPtr_DropFilesEvent getAfterDropFiles() const { return extension_.AfterDropFiles; }
    void setAfterDropFiles(FPtr_DropFilesEvent handler) { extension_.AfterDropFiles = handler; }

    TControlButtons getVisibleButtons() const { return buttons_.getVisibleButtons(); }
    void setVisibleButtons(TControlButtons buttons) { buttons_.setVisibleButtons(buttons); }
    FPtr_ControlButtonClick getOnEllipsisButtonClick() const { return buttons_.OnEllipsisButtonClick; }
    void setOnEllipsisButtonClick(FPtr_ControlButtonClick handler) { buttons_.OnEllipsisButtonClick = handler; }
    FPtr_ControlButtonClickEx getOnButtonClick() const { return buttons_.OnButtonClick; }
    void setOnButtonClick(FPtr_ControlButtonClickEx handler) { buttons_.OnButtonClick = handler; }

    /// The text as a number; 0 when it is none.
    int getIntValue() const;
    void setIntValue(int value);
    double getFloatValue() const;
    void setFloatValue(double value);

protected:
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void Change() override;
    void DoExit() override;
    void DropFiles(TStrings* files) override { extension_.DropFiles(files); }
    void PaintOver(TCanvas* canvas, const TRect& area) override { extension_.Paint(canvas, area); }
    void VisibleChanged() override;
    void EnabledChanged() override;

private:
    using CButtons = BTL::AControlButtons;

    BTL::CEditExtension extension_{this};
    CButtons buttons_{this};
};
