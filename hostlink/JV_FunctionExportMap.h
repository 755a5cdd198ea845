#pragma once

#include <map>
#include <type_traits>

#include "hostlink/boundary/Types.h"
#include "platform/rtl/Strings.h"

namespace JV {

/// The stubs that the host may call, by "Class.Method". Complete once the module has loaded.
using CFunctionExportMap = std::map<UnicodeString, AW::TAnyFunction>;

/// A key that is taken fails a precondition; after a No the new stub replaces the former.
void RegisterFunction(AW::TAnyFunction stub, const char* className, const char* methodName);

/// Null when there is no such entry. Names are compared exactly.
AW::TAnyFunction GetAddInFunction(const char* className, const char* methodName);

template <class Signature>
void Export(const AW::GFunction<Signature>& entry, std::type_identity_t<Signature*> stub) {
    RegisterFunction(reinterpret_cast<AW::TAnyFunction>(stub), entry.ClassName, entry.MethodName);
}

/// Exports a stub that calls `Method` of its first argument with the others.
template <auto Method, class Result, class Object, class... Arguments>
void Export(const AW::GFunction<Result(Object*, Arguments...)>& entry) {
    Export(entry, [](Object* object, Arguments... arguments) -> Result { return (object->*Method)(arguments...); });
}

}  // namespace JV
