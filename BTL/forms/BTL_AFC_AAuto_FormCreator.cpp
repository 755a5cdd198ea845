#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"

#include "BTL/core/BTL_MC_ClassModules.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/forms/BTL_HideForm.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "BTL/forms/BTL_WaitSplash.h"

namespace BTL {

AAuto_FormCreator::AAuto_FormCreator(CFormVariable variable, bool showWaitSplash, bool ownsForm)
    : variable_(variable), showWaitSplash_(showWaitSplash), ownsForm_(ownsForm) {}

AAuto_FormCreator::~AAuto_FormCreator() {
    if (ownsForm_) {
        Free();
    }
}

void AAuto_FormCreator::CreateForm(bool showWaitSplash) {
    if (!UTL::Verify(valid_, "BTL_AFC_AAuto_FormCreator", 74) || variable_.get()) {
        return;
    }
    const CWaitForDataSplash splash(showWaitSplash);
    const CHourGlassCursor cursor;
    // The application would make its first form the main form.
    ownsForm_ = ownsForm_ || !Application->getMainForm();
    DoCreateForm(ownsForm_);
}

int AAuto_FormCreator::ShowModal(TForm* hideForm) {
    CreateForm();
    const CHideForm hidden(hideForm, false);
    auto* form = dynamic_cast<TForm*>(variable_.get());
    return form ? form->ShowModal() : mrNone;
}

void AAuto_FormCreator::Free() {
    delete variable_.get();
    variable_.clear();
}

AAuto_FormCreatorStd::AAuto_FormCreatorStd(CFormVariable variable, TClass formClass, bool showWaitSplash, bool ownsForm)
    : AAuto_FormCreator(variable, showWaitSplash, ownsForm) {
    RegisterFormClass(formClass);
}

}  // namespace BTL
