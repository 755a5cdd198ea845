#include "BTL/dialogs/BTL_CProgressDialog.h"

#include "BTL/dialogs/BTL_GProgressDialog.h"
#include "BTL/dialogs/BTL_ProgressDLG.h"

namespace BTL {

template class GProgressDialog<TProgressDLG, int>;

CProgressDialog::CProgressDialog(bool create) : GProgressDialog(create) {}

CProgressDialog::~CProgressDialog() = default;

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

}  // namespace BTL
