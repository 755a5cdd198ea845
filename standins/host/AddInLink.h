#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "hostlink/boundary/AddInFunctions.h"
#include "hostlink/boundary/LinkBlock.h"

namespace host {

/// The host's end of the boundary: the link block, the five services, and the calls into the add-in.
/// It must stay until the add-in's module has been unloaded.
class AddInLink {
public:
    AddInLink();
    AddInLink(const AddInLink&) = delete;
    AddInLink& operator=(const AddInLink&) = delete;

    /// Raises when the add-in does not attach, or its record classes are those of another database definition.
    void ShakeHands(decltype(&MORVI) entry, decltype(&MORVI_RO) recordEntry);

    AW::AAddIn* AddIn() const { return block_.AddIn; }
    AW::THandle Context() const { return block_.Context; }
    /// Null unless the add-in has offered that class.
    AW::TFactory FactoryOf(const std::string& typeName) const;

    /// Raises when the add-in lacks the function. `function` is one of the boundary's constants.
    template <class Result, class... Parameters>
    Result Call(const AW::GFunction<Result(Parameters...)>& function, std::type_identity_t<Parameters>... arguments) {
        const AW::TAnyFunction stub = Stub(&function, function.ClassName, function.MethodName);
        return reinterpret_cast<Result (*)(Parameters...)>(stub)(arguments...);
    }

private:
    struct OfferedClass {
        std::int32_t id;
        AW::TFactory factory;
    };

    static const AW::CHostServices kServices;

    AW::TAnyFunction Stub(const void* key, const char* className, const char* methodName);

    AW::CLinkBlock block_;
    std::map<std::string, OfferedClass> classes_;
    std::unordered_map<const void*, AW::TAnyFunction> stubs_;
    /// The function found last, which is never null.
    const void* lastKey_ = nullptr;
    AW::TAnyFunction lastStub_ = nullptr;
};

}  // namespace host
