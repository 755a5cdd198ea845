#pragma once

#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"

namespace AWE {

/// Hands the form class to the host: at once, or at the add-in's initialisation when there is no host yet.
class AAddInAuto_FormCreator : public BTL::AAuto_FormCreator {
public:
    AAddInAuto_FormCreator(BTL::CFormVariable variable, const TMetaClass* formClass, bool showWaitSplash,
                           bool ownsForm);

protected:
    ~AAddInAuto_FormCreator() = default;
};

template <class T>
using GAuto_FormCreator = BTL::GAuto_FormCreator<T, AAddInAuto_FormCreator>;

template <class T>
using GAuto_FormPtr = BTL::GAuto_FormPtr<T, AAddInAuto_FormCreator>;

}  // namespace AWE
