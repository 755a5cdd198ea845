#include "BTL/props/Ctl_i18n.h"

#include "platform/rtl/MetaClass.h"

DEFINE_CLASS(TCTL_i18n, TComponent)

void TCTL_i18n::Loaded() {
    if (getComponentState().Contains(csLoading) && !getComponentState().Contains(csDesigning)) {
        InsertMenuItems();
    }
    TComponent::Loaded();
}
