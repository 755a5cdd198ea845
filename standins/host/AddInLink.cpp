/*
 * Connects the host to one add-in through a link block that both sides use. The constructor fills
 * in the host's part, then ShakeHands has the add-in attach itself and checks the result, after
 * which Stub can look up the add-in's functions by name. Classes registered through the services
 * land in classes_, where GetClassId and FactoryOf find them.
 */
#include "standins/host/AddInLink.h"

#include "platform/rtl/SysUtils.h"
#include "standins/host/Functions.h"

namespace host {

const AW::CHostServices AddInLink::kServices{
    .CheckInterface = [](std::uint32_t tag, std::int32_t version) -> std::int32_t {
        return tag == AW::kInterfaceTag && version == AW::kInterfaceVersion;
    },
    .RegisterClass =
        [](AW::CLinkBlock* block, const char* typeName, AW::TFactory factory) {
            auto& classes = static_cast<AddInLink*>(block->Context)->classes_;
            // Ids count from 1 in order of registration, which leaves 0 free as GetClassId's
            // answer for an unknown name. A name offered again keeps its first id and factory.
            classes.try_emplace(typeName, OfferedClass{static_cast<std::int32_t>(classes.size()) + 1, factory});
        },
    .GetClassId =
        [](AW::CLinkBlock* block, const char* typeName) {
            const auto& classes = static_cast<AddInLink*>(block->Context)->classes_;
            const auto found = classes.find(typeName);
            return found == classes.end() ? 0 : found->second.id;
        },
    // There is one add-in, so the context names it.
    .Attach = [](AW::AAddIn*, AW::THandle context) { return context; },
    .GetHostFunction = &FindHostFunction,
};

AddInLink::AddInLink() {
    // The services capture nothing, so RegisterClass and GetClassId find this object only through
    // Context.
    block_.Context = this;
    block_.Services = &kServices;
}

void AddInLink::ShakeHands(decltype(&MORVI) entry, decltype(&MORVI_RO) recordEntry) {
    entry(&block_);
    if (block_.Tag != AW::kInterfaceTag || !block_.AddIn || !block_.AddInLookup) {
        throw Exception(u"The module did not attach an add-in.");
    }
    AW::CRoDefinitionBlock definition;
    recordEntry(&definition);
    if (definition.DBDefNo != AW::kDBDefNo) {
        throw Exception(u"The add-in was made for database definition " + IntToStr(definition.DBDefNo) + u".");
    }
}

AW::TFactory AddInLink::FactoryOf(const std::string& typeName) const {
    const auto found = classes_.find(typeName);
    return found == classes_.end() ? nullptr : found->second.factory;
}

AW::TAnyFunction AddInLink::Stub(const void* key, const char* className, const char* methodName) {
    // The host calls the same function many times in a row, as when it has the add-in make or free each record.
    if (key == lastKey_) {
        return lastStub_;
    }
    // The first request for a key inserts null here. A failed lookup leaves it null, so the next
    // call asks the add-in again.
    AW::TAnyFunction& stub = stubs_[key];
    if (!stub && block_.AddInLookup) {
        stub = block_.AddInLookup->GetAddInFunction(className, methodName);
    }
    if (!stub) {
        throw Exception(u"The add-in lacks the function " + FromUtf8(className) + u"." + FromUtf8(methodName) + u".");
    }
    lastKey_ = key;
    lastStub_ = stub;
    return stub;
}

}  // namespace host
