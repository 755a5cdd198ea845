#pragma once

#include "addin_base/AWU_SafetyTester.h"

namespace F6500 {

/// The add-in in the host's list of tester modules: it offers the measuring functions and finds the tester.
class CModule : public AWU::AM_SafetyTester {
public:
    using AM_SafetyTester::AM_SafetyTester;

    void AddFunctions() override;
    bool HasOptionsDialog() override { return true; }
    void ExecuteOptionsDialog() override;
    /// While there is a driver, it hands out a further tester on that driver and probes no port. It never raises.
    bool DetectTester(AW::ADetectionHandler& handler) override;
};

}  // namespace F6500
