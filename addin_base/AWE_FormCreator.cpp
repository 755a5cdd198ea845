/*
 * Constructs the base form creator first, then registers the form class with the host through the
 * current value of `AW::gAddIn`.
 */
#include "addin_base/AWE_FormCreator.h"

#include "hostlink/AW_AddIn.h"

namespace AWE {

AAddInAuto_FormCreator::AAddInAuto_FormCreator(BTL::CFormVariable variable, const TMetaClass* formClass,
                                               bool showWaitSplash, bool ownsForm)
    : AAuto_FormCreator(variable, showWaitSplash, ownsForm) {
    AW::AAddIn::RegisterFormClass(AW::gAddIn, formClass);
}

}  // namespace AWE
