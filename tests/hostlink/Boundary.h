#pragma once

#include "hostlink/JV_FunctionExportMap.h"
#include "hostlink/boundary/AddInFunctions.h"

namespace test {

/// Calls an exported function as a host does.
template <class Result, class... Parameters>
Result CallEntry(const AW::GFunction<Result(Parameters...)>& entry, std::type_identity_t<Parameters>... arguments) {
    return reinterpret_cast<Result (*)(Parameters...)>(JV::GetAddInFunction(entry.ClassName, entry.MethodName))(
        arguments...);
}

}  // namespace test
