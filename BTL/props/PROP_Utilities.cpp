#include "BTL/props/PROP_Utilities.h"

#include "BTL/core/UTL_Assert.h"
#include "BTL/forms/BTL_ComponentUtilities.h"
#include "platform/vcl/Controls.h"

namespace PROP {
namespace {

constexpr const char* kUnit = "PROP_Utilities";

bool HasName(const TComponent* component) {
    return component && !component->getName().IsEmpty();
}

}  // namespace

void GetChildNames(TComponent* owner, TClass cls, TStrings* list) {
    if (!UTL::Verify(owner, kUnit, 28) || !UTL::Verify(list, kUnit, 29)) {
        return;
    }
    for (TComponent* component : BTL::CComponents(owner, TWinControl::Class())) {
        if (component->InheritsFrom(cls)) {
            list->AddObject(component->getName(), component);
        }
    }
}

UnicodeString GetComponentName(TComponent* component) {
    if (!UTL::Verify(component, kUnit, 44)) {
        return {};
    }
    const TComponent* owner = component->getOwner();
    return HasName(owner) && HasName(owner->getOwner()) ? BTL::GetNamePath(component) : component->getName();
}

}  // namespace PROP
