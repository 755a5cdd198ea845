#pragma once

#include <memory>

#include "hostlink/AW_M_Tester.h"
#include "hostlink/AW_Tester.h"

namespace AWU {

class ADriver;

/// A tester that answers for the add-in, and hands every device operation to its driver.
class ASafetyTester : public AW::ASafetyTester {
public:
    /// Until `SetDriver` it is an idle device.
    explicit ASafetyTester(AW::THandle handle = nullptr, AW::ELinkMode mode = AW::ELinkMode::Link);
    ~ASafetyTester() override;

    UnicodeString GetCaption() override;
    UnicodeString GetVersionText() override;
    UnicodeString GetPortName() override;
    bool GetTesterInfo(AW::CTesterInfo& info) override;
    bool ExecuteMultimeterDialog() override;
    void UserCancel() override;
    void SetDeviceInfo(const void* info) override;
    bool HasHelp(AW::THostValue) override;
    void ExecuteHelp(AW::THostValue, AW::THostValue context) override;
    bool IsFunctionAvailable(const UnicodeString& name) override;
    bool ExecuteMeasureDialog(const UnicodeString& name, const AW::CValues& values, AW::CResults& results,
                              AW::CEvalItems* evalItems) override;
    bool Measure(const UnicodeString& name, const AW::CValues& values, AW::CResults& results, AW::THostValue) override;
    void OnBegin() override;
    void OnEnd() override;
    bool IsPowerOnOffAvailable() override { return true; }
    bool IsPowerOn() override;
    bool Power(bool on) override;

protected:
    /// Null makes it an idle device again.
    void SetDriver(std::unique_ptr<ADriver> driver);

private:
    std::unique_ptr<ADriver> driver_;
};

/// A tester module that takes its caption, version and help from the add-in.
class AM_SafetyTester : public AW::AM_SafetyTester {
public:
    explicit AM_SafetyTester(AW::THandle handle = nullptr, AW::ELinkMode mode = AW::ELinkMode::Link)
        : AW::AM_SafetyTester(handle, mode) {}

    UnicodeString GetCaption() override;
    UnicodeString GetVersionText() override;
    bool HasHelp() override;
    void ExecuteHelp(AW::THostValue) override;
};

}  // namespace AWU
