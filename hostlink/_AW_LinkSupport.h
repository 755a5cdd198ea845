#pragma once

// How the link classes call the host and offer themselves to it. For the sources of this folder only.

#include <type_traits>
#include <utility>

#include "BTL/core/UTL_Assert.h"
#include "hostlink/AW_Entry.h"
#include "hostlink/AW_Link.h"
#include "hostlink/AW_RegisteredClasses.h"
#include "hostlink/JV_FunctionExportMap.h"
#include "hostlink/boundary/AddInFunctions.h"
#include "hostlink/boundary/HostFunctions.h"

namespace AW {

inline constexpr char kLinkSupportUnit[] = "_AW_LinkSupport";

/// Asks the host anew. Null when it has no such function, and before the handshake.
TAnyFunction GetHostFunction(const char* className, const char* methodName);

/// The host's function, or null. The host is asked once, at the first call after the handshake.
template <const auto& Function>
auto FindHostFunction() {
    static bool lookedUp = false;
    static TAnyFunction function = nullptr;
    if (!lookedUp && gLinkBlock) {
        function = GetHostFunction(Function.ClassName, Function.MethodName);
        lookedUp = true;
    }
    return reinterpret_cast<typename std::remove_cvref_t<decltype(Function)>::Pointer>(function);
}

/// Gives the result type's neutral value when the host lacks the function.
template <const auto& Function, class... Arguments>
auto CallHost(Arguments&&... arguments) {
    const auto function = FindHostFunction<Function>();
    using Result = decltype(function(std::forward<Arguments>(arguments)...));
    return function ? function(std::forward<Arguments>(arguments)...) : Result();
}

template <const auto& Function, class... Arguments>
auto ALink::Call(Arguments&&... arguments) const {
    return CallHost<Function>(handle_, std::forward<Arguments>(arguments)...);
}

template <const auto& NewLink>
void ALink::Link(THandle handle, ELinkMode mode, void* wrapper) {
    handle_ = handle;
    if (mode == ELinkMode::Link && !handle) {
        const auto newLink = FindHostFunction<NewLink>();
        if (UTL::Verify(newLink != nullptr, kLinkSupportUnit, 52)) {
            handle_ = newLink(gLinkBlock->Context, wrapper);
        }
    }
}

template <const auto& DelLink>
void ALink::Release() noexcept {
    if (!handle_) {
        return;
    }
    try {
        const auto delLink = FindHostFunction<DelLink>();
        if (UTL::Verify(delLink != nullptr, kLinkSupportUnit, 67)) {
            delLink(handle_);
        }
    } catch (...) {
        // Destructors call this. The user has seen the report, and the host knows of its own errors.
    }
    handle_ = nullptr;
}

template <class T>
void ExportNewObject(const GFunction<T*(THandle)>& entry) {
    JV::Export(entry, [](THandle handle) {
        UTL::Verify(handle != nullptr, kLinkSupportUnit, 99);
        return new T(handle, ELinkMode::Adopt);
    });
}

template <class T>
void ExportDelObject(const GFunction<void(T*)>& entry) {
    JV::Export(entry, [](T* wrapper) {
        if (wrapper) {
            wrapper->ForgetHandle();
            delete wrapper;
        }
    });
}

/// What every plain link class offers: its two entries and its factory.
template <class T>
bool OfferLinkClass(const GFunction<T*(THandle)>& newObject, const GFunction<void(T*)>& delObject) {
    ExportNewObject(newObject);
    ExportDelObject(delObject);
    return RegisterClass<T>();
}

}  // namespace AW
