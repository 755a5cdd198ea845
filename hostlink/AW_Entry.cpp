#include "hostlink/AW_Entry.h"

#include "hostlink/AW_AddIn.h"
#include "hostlink/AW_RegisteredClasses.h"
#include "platform/ids/StringTable.h"

namespace AW {

CLinkBlock* gLinkBlock = nullptr;
AAddIn* gAddIn = nullptr;

void DoHandshake(CLinkBlock* block) {
    if (!block->Services->CheckInterface(kInterfaceTag, kInterfaceVersion)) {
        return;
    }
    gLinkBlock = block;
    if (!gAddIn) {
        return;
    }
    static UnicodeString name;
    name = gAddIn->GetAddInName();
    block->Tag = kInterfaceTag;
    block->Version = kInterfaceVersion;
    block->AddInName = name.c_str();
    if (gAddIn->Attach()) {
        CRegisteredClasses::ReportToHost(block);
    }
}

namespace {

struct CModuleLifetime {
    static constexpr std::uint32_t kUnloading = 0;
    static constexpr std::uint32_t kLoading = 1;

    CModuleLifetime() { DllEntryPoint(kLoading); }
    ~CModuleLifetime() { DllEntryPoint(kUnloading); }
} const moduleLifetime;

}  // namespace
}  // namespace AW

int DllEntryPoint(std::uint32_t /*reason*/) {
    if (g_IDS) {
        g_IDS->SetSect(u"ids_XQ");
    }
    return 1;
}

extern "C" void MORVI(AW::CLinkBlock* block) {
    AW::DoHandshake(block);
}

extern "C" void MORVI_RO(AW::CRoDefinitionBlock* block) {
    block->DBDefNo = AW::kDBDefNo;
}
