#include "BTL/styles/Vs_cstylechangednotification.h"

#include <map>

namespace VclStyles {
namespace {

using CMap = std::map<TComponent*, OnStyleChangedT>;

/// Never destroyed, because the application frees its components after the statics. Once empty it holds no memory.
CMap& Handlers() {
    alignas(CMap) static std::byte storage[sizeof(CMap)];
    static CMap* const handlers = new (storage) CMap;
    return *handlers;
}

}  // namespace

void CStyleChangedNotification::Register(TComponent* component, OnStyleChangedT handler) {
    Handlers()[component] = handler;
}

void CStyleChangedNotification::UnRegister(TComponent* component) {
    Handlers().erase(component);
}

void CStyleChangedNotification::Notify(const CStyleInfo& info) {
    for (auto next = Handlers().begin(); next != Handlers().end();) {
        const auto [component, handler] = *next;
        if (handler) {
            handler(info);
        }
        next = Handlers().upper_bound(component);
    }
}

}  // namespace VclStyles
