#include "BTL/forms/BTL_HideForm.h"

#include "BTL/forms/BTL_ComponentUtilities.h"
#include "platform/vcl/DBEdit.h"
#include "platform/vcl/Forms.h"

namespace BTL {

CHideForm::CHideForm(bool enable) : CHideForm(Screen->getActiveForm(), enable) {}

CHideForm::CHideForm(TForm* form, bool enable) : form_(form && form->getVisible() ? form : nullptr) {
    if (form_) {
        DisableDataSources();
        wasEnabled_ = form_->getEnabled();
        form_->setEnabled(enable);
        form_->Hide();
    }
}

CHideForm::~CHideForm() {
    try {
        if (form_) {
            form_->setEnabled(wasEnabled_);
            form_->Show();
        }
    } catch (...) {
        Application->HandleException(form_);
    }
    EnableDataSources();
    if (!form_ || !form_->getVisible() || !form_->getEnabled()) {
        return;
    }
    try {
        TWinControl* active = form_->getActiveControl();
        form_->setActiveControl(nullptr);
        form_->setActiveControl(active);
    } catch (...) {
        // A control that can no longer take the focus goes without it.
    }
}

void CHideForm::DisableDataSources() {
    for (TComponent* component : CComponents(form_.get())) {
        if (auto* edit = dynamic_cast<TDBEdit*>(component)) {
            edit->StorePendingText();
        } else if (auto* source = dynamic_cast<TDataSource*>(component); source && source->getEnabled()) {
            dataSources_.emplace_back(source);
        }
    }
    for (TDataSource* source : dataSources_) {
        if (source) {
            source->setEnabled(false);
        }
    }
}

void CHideForm::EnableDataSources() {
    for (TDataSource* source : std::exchange(dataSources_, {})) {
        if (source) {
            source->setEnabled(true);
        }
    }
}

}  // namespace BTL
