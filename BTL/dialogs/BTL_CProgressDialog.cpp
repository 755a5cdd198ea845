#include "BTL/dialogs/BTL_CProgressDialog.h"

#include "BTL/dialogs/BTL_ProgressDLG.h"

namespace BTL {

CProgressDialog::CProgressDialog(bool create) {
    if (create) {
        CreateForm();
    }
}

CProgressDialog::~CProgressDialog() = default;

void CProgressDialog::Prepare(int max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                              const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines,
                              int width) {
    if (heldForm) {
        heldForm->Prepare(max, cancelRaises, showCancel, caption, text1, text2, lines, width);
    }
}

void CProgressDialog::Start(int max) {
    if (heldForm) {
        heldForm->Start(max);
    }
}

void CProgressDialog::Stop() {
    if (heldForm) {
        heldForm->Stop();
    }
}

void CProgressDialog::ThrowIfUserCancel() const {
    if (heldForm) {
        heldForm->ThrowIfUserCancel();
    }
}

void CProgressDialog::IncPosition(int delta) {
    if (heldForm) {
        heldForm->IncPosition(delta);
    }
}

void CProgressDialog::UserCancelClick() {
    if (heldForm) {
        heldForm->UserCancelClick();
    }
}

int CProgressDialog::getMax() const {
    return heldForm ? heldForm->GetMax() : INT32_MAX;
}

void CProgressDialog::setMax(int max) {
    if (heldForm) {
        heldForm->SetMax(max);
    }
}

int CProgressDialog::getPosition() const {
    return heldForm ? heldForm->GetPosition() : INT32_MAX;
}

void CProgressDialog::setPosition(int position) {
    if (heldForm) {
        heldForm->SetPosition(position);
    }
}

int CProgressDialog::getWidth() const {
    return heldForm ? heldForm->getWidth() : 0;
}

void CProgressDialog::setWidth(int width) {
    if (heldForm) {
        heldForm->setWidth(width);
    }
}

bool CProgressDialog::getUserCancel() const {
    return heldForm && heldForm->UserCancel;
}

void CProgressDialog::setUserCancel(bool value) {
    if (heldForm) {
        heldForm->UserCancel = value;
    }
}

UnicodeString CProgressDialog::getText1() const {
    return heldForm ? heldForm->GetText1() : UnicodeString();
}

UnicodeString CProgressDialog::getText2() const {
    return heldForm ? heldForm->GetText2() : UnicodeString();
}

void CProgressDialog::SetText(int line, const UnicodeString& text) {
    if (heldForm) {
        heldForm->SetText(line, text);
    }
}

void CProgressDialog::SetText_V(int line, const char* format, std::va_list arguments) {
    SetText(line, FormatStringV(format, arguments));
}

void CProgressDialog::SetText_V(int line, const char16_t* format, std::va_list arguments) {
    SetText(line, FormatStringV(format, arguments));
}

void CProgressDialog::SetText_VA(int line, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString text = FormatStringV(format, arguments);
    va_end(arguments);
    SetText(line, text);
}

void CProgressDialog::SetText_VA(int line, const char16_t* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString text = FormatStringV(format, arguments);
    va_end(arguments);
    SetText(line, text);
}

}  // namespace BTL
