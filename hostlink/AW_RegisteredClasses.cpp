/*
 * Collects the classes that a module offers while its static objects are constructed, and hands
 * them to the host in one pass. Add fills a queue that ReportToHost empties; apart from that,
 * descriptors chain themselves into a list that CreateModules walks.
 */
#include "hostlink/AW_RegisteredClasses.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "BTL/core/UTL_Assert.h"
#include "hostlink/boundary/LinkBlock.h"

namespace AW {
namespace {

constexpr char kUnit[] = "AW_RegisteredClasses";

// A local static, so that the queue exists at the first Add, whichever source file is initialised
// first.
std::vector<CRegisteredClass>& Queue() {
    static std::vector<CRegisteredClass> queue;
    return queue;
}

AMetaModule* newestMetaModule = nullptr;

}  // namespace

AnsiString GetTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free as the deleter. It is null on
    // failure, and then the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void CRegisteredClasses::Add(const char* typeName, TFactory factory) {
    Queue().push_back({typeName, factory});
}

void CRegisteredClasses::ReportToHost(CLinkBlock* block) {
    if (!UTL::Verify(block != nullptr, kUnit, 151) || !UTL::Verify(!Queue().empty(), kUnit, 152) ||
        !UTL::Verify(block->Services->RegisterClass != nullptr, kUnit, 156)) {
        return;
    }
    // The queue is emptied before the first call to the host, so a second report fails the check
    // above.
    for (const CRegisteredClass& offer : std::exchange(Queue(), {})) {
        block->Services->RegisterClass(block, offer.TypeName.c_str(), offer.Factory);
    }
}

AMetaModule::AMetaModule() : next_(std::exchange(newestMetaModule, this)) {}

void AMetaModule::CreateModules() {
    for (AMetaModule* descriptor = newestMetaModule; descriptor; descriptor = descriptor->next_) {
        descriptor->CreateModule();
    }
}

}  // namespace AW
