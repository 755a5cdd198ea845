#include "BTL/controls/BTL_EditExtension.h"

#include "BTL/controls/BTL_DrawText.h"
#include "BTL/controls/BTL_TextValidator.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

ATextValidator* CEditExtension::InitTextValidator() const {
    static CNumberTextValidator boolValidator;
    static CNumberTextValidator intValidator;
    static CFloatTextValidator floatValidator;
    static CCurrencyTextValidator currencyValidator;
    static CTimeTextValidator timeValidator;
    static CDateTextValidator dateValidator;

    const auto withSettings = [this](CNumberTextValidator& validator) {
        validator.Required = required_;
        validator.Min = min_;
        validator.Max = max_;
        return &validator;
    };

    if (edit_->getComponentState().Contains(csDesigning)) {
        return nullptr;
    }
    switch (valueType_) {
        case kEVT_Bool: return withSettings(boolValidator);
        case kEVT_Int: return withSettings(intValidator);
        case kEVT_Float: return withSettings(floatValidator);
        case kEVT_Currency: return &currencyValidator;
        case kEVT_Time: return &timeValidator;
        case kEVT_Date:
        case kEVT_DateTime: return &dateValidator;
        default: return nullptr;
    }
}

void CEditExtension::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (ATextValidator* validator = InitTextValidator()) {
        validator->KeyDown(edit_, key, shift);
    }
}

void CEditExtension::Change() {
    if (ATextValidator* validator = InitTextValidator()) {
        validator->Change(edit_);
    }
}

void CEditExtension::DoExit() {
    edit_->Invalidate();
    if (ATextValidator* validator = InitTextValidator()) {
        validator->Exit(edit_);
    }
}

void CEditExtension::DropFiles(TStrings* files) {
    const platform::Weak<TCustomEdit> edit = edit_;
    if (BeforeDropFiles) {
        BeforeDropFiles(edit, files);
    }
    if (!edit) {
        return;
    }
    if (files->getCount() == 1) {
        const UnicodeString name = files->getString(0);
        SetDropedFile(dragAcceptMultiFiles_ && name.Contains(u" ") ? AnsiQuotedStr(name, u'"') : name);
    } else if (dragAcceptMultiFiles_) {
        SetDropedFile(files->getCommaText());
    }
    if (edit && AfterDropFiles) {
        AfterDropFiles(edit, files);
    }
}

void CEditExtension::Paint(TCanvas* canvas, const TRect& area) const {
    if (textHasAttributes_ && !edit_->Focused()) {
        canvas->FillRect(area);
        DrawLineText(canvas, area, edit_->getText(), taLeftJustify, true);
    }
}

void CEditExtension::setTextHasAttributes(bool on) {
    if (std::exchange(textHasAttributes_, on) != on) {
        edit_->Invalidate();
    }
}

void CEditExtension::setDragAcceptFiles(bool accept) {
    dragAcceptFiles_ = accept;
    edit_->setAcceptFiles(accept);
}

void CEditExtension::setDragAcceptMultiFiles(bool accept) {
    setDragAcceptFiles(accept);
    dragAcceptMultiFiles_ = accept;
}

}  // namespace BTL
