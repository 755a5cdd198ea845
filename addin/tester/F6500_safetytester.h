#pragma once

#include <memory>

#include "hostlink/AW_Tester.h"

namespace F6500 {

class CDriver;

/// One detected tester, as the host's test sequences see it. The host owns it; it keeps its driver alive.
class CSafetyTester : public AW::ASafetyTester {
public:
    /// Made by the host, it has no driver: its texts are empty, and it measures nothing.
    CSafetyTester(AW::THandle handle, AW::ELinkMode mode) : ASafetyTester(handle, mode) {}
    CSafetyTester(AW::AM_Tester* owner, std::shared_ptr<CDriver> driver)
        : ASafetyTester(owner), driver_(std::move(driver)) {}

    UnicodeString GetCaption() override;
    UnicodeString GetVersionText() override;
    UnicodeString GetPortName() override;
    bool GetTesterInfo(AW::CTesterInfo& info) override;
    bool IsFunctionAvailable(const UnicodeString& name) override;
    bool Measure(const UnicodeString& name, const AW::CValues& values, AW::CResults& results, AW::THostValue) override;

private:
    std::shared_ptr<CDriver> driver_;
};

}  // namespace F6500
