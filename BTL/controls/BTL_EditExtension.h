#pragma once

#include "platform/vcl/Edits.h"

PUBLISHED_ENUM(EEditValueType, kEVT_None, kEVT_String, kEVT_Bool, kEVT_Int, kEVT_Float, kEVT_Currency, kEVT_Time,
               kEVT_Date, kEVT_DateTime);

using FPtr_DropFilesEvent = TEvent<void(TObject* sender, TStrings* files)>;

namespace BTL {

class ATextValidator;

/// Gives the edit that holds it a value type, markup (BTL_DrawText.h) and dropped files.
class CEditExtension {
public:
    explicit CEditExtension(TCustomEdit* edit) : edit_(edit) {}
    virtual ~CEditExtension() = default;

    // The edit calls these before its own handling. They run its events, so it may be gone afterwards.
    void KeyDown(std::uint16_t& key, TShiftState shift);
    void Change();
    void DoExit();
    void DropFiles(TStrings* files);

    /// Covers the edit's own text with the drawn markup, unless the edit has the focus.
    void Paint(TCanvas* canvas, const TRect& area) const;

    bool getTextHasAttributes() const { return textHasAttributes_; }
    void setTextHasAttributes(bool on);
    bool getDragAcceptFiles() const { return dragAcceptFiles_; }
    void setDragAcceptFiles(bool accept);
    /// Several files become a comma text. Setting it sets DragAcceptFiles too.
    bool getDragAcceptMultiFiles() const { return dragAcceptMultiFiles_; }
    void setDragAcceptMultiFiles(bool accept);

    EEditValueType getValueType() const { return valueType_; }
    void setValueType(EEditValueType type) { valueType_ = type; }
    /// For numbers: whether the last digit cannot be deleted, and the bounds, which apply only if they differ.
    bool getRequired() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    double getMin() const { return min_; }
    void setMin(double value) { min_ = value; }
    double getMax() const { return max_; }
    void setMax(double value) { max_ = value; }

    /// Only kept, for the edit's user.
    UnicodeString RequiredText;
    /// It may change the list.
    FPtr_DropFilesEvent BeforeDropFiles;
    FPtr_DropFilesEvent AfterDropFiles;

protected:
    virtual void SetDropedFile(const UnicodeString& text) { edit_->setText(text); }

private:
    /// The validator of the value type, or null. All edits share it, so it is set up anew for each event.
    ATextValidator* InitTextValidator() const;

    TCustomEdit* edit_;
    bool textHasAttributes_ = false;
    EEditValueType valueType_ = kEVT_String;
    bool required_ = false;
    double min_ = 0;
    double max_ = 0;
    bool dragAcceptFiles_ = false;
    bool dragAcceptMultiFiles_ = false;
};

}  // namespace BTL
