#include "BTL/controls/BTL_TextValidator.h"

#include "BTL/core/UTL_Toggle.h"

namespace BTL {

void ATextValidator::KeyDown(TObject* sender, std::uint16_t& /*key*/, TShiftState /*shift*/) {
    SetObject(sender);
    SetOldText();
}

void ATextValidator::Change(TObject* sender) {
    if (!enabled_) {
        return;
    }
    const UTL::CToggle ignoreOwnChanges(enabled_);
    SetObject(sender);
    if (UnicodeString text = GetObjectText(); !Validate(text)) {
        if (GetValidText(text)) {
            SetObjectText(text);
        } else {
            DoObjectUndo();
        }
    }
    oldTextValid_ = false;
}

void ATextValidator::SetObject(TObject* object) {
    if (auto* edit = dynamic_cast<TCustomEdit*>(object); edit != edit_.get()) {
        edit_ = edit;
        oldTextValid_ = false;
    }
}

void ATextValidator::SetOldText() {
    if (const TCustomEdit* edit = edit_) {
        oldSelStart_ = edit->getSelStart();
        oldSelLength_ = edit->getSelLength();
        oldText_ = edit->getText();
        oldTextValid_ = Validate(oldText_);
    }
}

UnicodeString ATextValidator::GetObjectText() const {
    const TCustomEdit* edit = edit_;
    return edit ? edit->getText() : UnicodeString();
}

void ATextValidator::SetObjectText(const UnicodeString& text) {
    if (TCustomEdit* edit = edit_) {
        edit->setText(text);
    }
}

void ATextValidator::DoObjectUndo() {
    SetObjectText(oldTextValid_ ? oldText_ : UnicodeString());
    if (TCustomEdit* edit = edit_; edit && oldTextValid_) {
        edit->setSelStart(oldSelStart_);
        edit->setSelLength(oldSelLength_);
    }
}

void ATextValidator::DoExit(TObject* sender, const ATextVerifier& verifier) {
    SetObject(sender);
    if (UnicodeString text = GetObjectText(); verifier.ExitText(text)) {
        SetObjectText(text);
    }
}

CNumberTextValidator CNumberTextValidator::StdValidator;

bool CNumberTextValidator::Validate(const UnicodeString& text) const {
    return MayStayEmpty(text) || CNumberTextVerifier(Min, Max)(text);
}

bool CFloatTextValidator::Validate(const UnicodeString& text) const {
    return MayStayEmpty(text) || CFloatTextVerifier(Min, Max)(text);
}

bool CUnitTextValidator::Validate(const UnicodeString& text) const {
    return MayStayEmpty(text) || CUnitTextVerifier(unit_)(text);
}

}  // namespace BTL
