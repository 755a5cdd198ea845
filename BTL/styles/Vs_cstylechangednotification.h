#pragma once

#include "BTL/styles/Vs_cstyleinfo.h"

namespace VclStyles {

/// Tells components of each switch of the master style, in no particular order.
class CStyleChangedNotification {
public:
    /// In place of the component's earlier handler. The component has to unregister before it is freed.
    static void Register(TComponent* component, OnStyleChangedT handler);
    static void UnRegister(TComponent* component);
    /// Handlers may register and unregister.
    static void Notify(const CStyleInfo& info);
};

}  // namespace VclStyles
