#pragma once

#include <cstdint>

#include "hostlink/AW_DetectionHandler.h"
#include "hostlink/AW_Module.h"

namespace AW {

class ATester;
class CFuncElecSafetyDscr;
struct CFuncElecSafety;

/// A module whose devices are testers.
class AM_Tester : public AM_Device {
public:
    AM_Tester(THandle handle, ELinkMode mode);

    bool DetectDevices(ADetectionHandler& handler) override { return DetectTester(handler); }
    virtual bool HasWorkStepDialog(THostValue /*item*/) { return false; }
    virtual bool ExecuteWorkStepDialog(THostValue /*item*/, THostValue /*value*/) { return false; }
    virtual void GetMemo(THostValue /*item*/, BTL::COutStream&) {}
    virtual void GetImage(THostValue /*item*/, BTL::COutStream&) {}
    /// True when a tester was found. The handler is valid only during the call.
    virtual bool DetectTester(ADetectionHandler& handler) = 0;

    /// Enters a linked tester in the host's list of this module's testers. Null is ignored.
    void AddTester(ATester* tester);
};

/// The module of an electrical safety tester.
class AM_SafetyTester : public AM_Tester {
public:
    AM_SafetyTester(THandle handle, ELinkMode mode);

    /// Announces one measuring function. The host copies what it keeps.
    std::int32_t AddFunction2(const CFuncElecSafetyDscr& description);
    /// Nonzero when the host knows the function and has filled `info`.
    std::int32_t GetFuncInfo(const UnicodeString& name, CFuncElecSafety& info);
};

/// The module of a function tester, which can draw its results.
class AM_FunctionTester : public AM_Tester {
public:
    using AM_Tester::AM_Tester;

    virtual std::int32_t IsResultDrawable(THostValue) { return 0; }
    virtual std::int32_t ExecuteResultDialog(THostValue, THostValue, THostValue) { return 0; }
    virtual std::int32_t DrawResult(THostValue, THostValue, THostValue, THostValue, THostValue) { return 0; }
    virtual std::int32_t IsConvertibleToChart(THostValue) { return 0; }
    virtual std::int32_t ConvertToChart(THostValue, THostValue, THostValue, THostValue) { return 0; }
};

}  // namespace AW
