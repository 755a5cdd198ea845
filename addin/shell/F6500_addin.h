#pragma once

#include "addin/shell/F6500_cmdreceiver.h"
#include "addin_base/AWU_AddIn.h"

namespace F6500 {

/// The add-in as the host sees it.
class CAddIn : public AWU::AAddIn, public CCmdReceiver {
public:
    explicit CAddIn(AW::THandle handle = nullptr) : AAddIn(handle) {}

    UnicodeString GetAddInName() override { return u"ZUZAV::TESMARO"; }
    bool HasOptionsDialog() override { return true; }
    void ExecuteOptionsDialog() override { OnCommand(kCmdOptions); }
    std::int32_t OnReceiveFrom(AW::THostValue sender, const UnicodeString& command, AW::THostValue data) override;
    /// Adds the menu entries, and registers the test functions.
    void AfterFirstUse() override;
    void GetSupportFiles(BTL::CStringList& files) override;

    /// What an import from the tester raises, other than a time-out, passes on to the host.
    void OnCommand(std::int32_t command) override;

    // Each makes sure that the host knows our test functions, with one work step each, and leaves alone what it finds.
    // Each is one transaction. A failure rolls it back and ends there: the next start of the host tries again.
    void RegisterMeasuringFunctions();
    void RegisterVisualTest();
};

/// The one that exists from the module's load to its unload.
CAddIn& GetAddIn();

}  // namespace F6500
