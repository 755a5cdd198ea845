#include "BTL/props/PROP_Event.h"

#include "BTL/forms/BTL_ComponentUtilities.h"
#include "BTL/props/PROP_CPropList.h"

namespace PROP {
namespace {

CPropList EventsOf(TComponent* component) {
    return {component, TTypeKinds{tkMethod}};
}

}  // namespace

CEvent::CEvent(TComponent* component, const TPropInfo* info)
    : component_(component), info_(info), handler_(GetMethodProp(component, info)) {}

void CEvent::Write(TComponent* target, const TMethod& handler) const {
    if (target && info_) {
        ::SetMethodProp(target, info_, handler);
    }
}

void CEvents::SetEvents(TComponent* root) {
    Clear();
    for (TComponent* component : BTL::CComponents(root, true)) {
        for (const TPropInfo* info : EventsOf(component)) {
            emplace_back(component, info);
        }
    }
}

void CEvents::SetMethodProp() const {
    for (const CEvent& event : *this) {
        event.SetMethodProp();
    }
}

void CEvents::SetMethodProp(TComponent* target) const {
    for (const CEvent& event : *this) {
        event.SetMethodProp(target);
    }
}

void CEvents::ClearMethodProp() const {
    for (const CEvent& event : *this) {
        event.ClearMethodProp();
    }
}

void ClearEvents(TComponent* component, bool recursive) {
    for (const TPropInfo* info : EventsOf(component)) {
        SetMethodProp(component, info, {});
    }
    if (component && recursive) {
        for (TComponent* owned : component->getComponents()) {
            ClearEvents(owned, true);
        }
    }
}

void CopyEvents(TComponent* first, TComponent* second) {
    const CPropList sources = EventsOf(first);
    const CPropList targets = EventsOf(second);
    if (!first || !second) {
        return;
    }
    for (const TPropInfo* source : sources) {
        for (const TPropInfo* target : targets) {
            if (UnicodeString(source->Name) == target->Name &&
                *source->PropType.EventType == *target->PropType.EventType) {
                SetMethodProp(second, target, GetMethodProp(first, source));
            }
        }
    }
    for (TComponent* owned : first->getComponents()) {
        if (TComponent* namesake = second->FindComponent(owned->getName())) {
            CopyEvents(owned, namesake);
        }
    }
}

}  // namespace PROP
