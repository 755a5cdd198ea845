#pragma once

#include <cstdint>

/// The headers of this folder are all that host and add-in know of each other.
namespace AW {

/// The host's name for one of its objects. Opaque to the add-in; null stands for none.
using THandle = void*;

/// A word whose meaning is the host's. The add-in ignores it or passes it on.
using THostValue = std::intptr_t;

/// Makes an add-in object over a host handle, or over a new link when given null. The host owns the object.
using TFactory = void* (*)(THandle);

/// A function whose signature is known only to the two sides that agreed on its name.
using TAnyFunction = void (*)();

/// The name and signature of one function of the boundary. Whoever offers it and whoever calls it go through the
/// same constant, so that the compiler holds both to the same signature.
template <class Signature>
struct GFunction {
    using Pointer = Signature*;

    const char* ClassName;
    const char* MethodName;
};

/// The host's selection lists, as "SetTableDialog" numbers them.
enum EHostList : std::int32_t {
    kListCustomers = 1,
    kListDevices = 3,
    kListDeviceTypes = 6,
    kListLocations = 7,
    kListCostCentres = 8,
    kListEmployees = 10,
};

}  // namespace AW

/// Declares a function of the class that the enclosing namespace names in `kClass`.
#define AW_FUNCTION(name, ...)                           \
    inline constexpr ::AW::GFunction<__VA_ARGS__> name { \
        kClass, #name                                    \
    }
