#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"
#include "hostlink/boundary/TesterBlocks.h"
#include "platform/rtl/Strings.h"

namespace AW {

class AM_Tester;
class CEvalItems;
class CResults;
class CValues;

/// A device that a module has found. Made on the heap; the host owns it, so its destructor releases nothing.
class ADevice : public ALink {
public:
    ADevice(THandle handle, ELinkMode mode);
    virtual ~ADevice() = default;

    virtual UnicodeString GetCaption() = 0;
    virtual UnicodeString GetVersionText() = 0;
    virtual UnicodeString GetPortName() { return {}; }
};

class ATester : public ADevice {
public:
    /// States of `Complete`. Any other switches the power off.
    static constexpr std::int32_t kKeepPower = -1;
    static constexpr std::int32_t kPowerOn = 1;

    /// Always links a new host device, whatever it is given; a derived class then links as its own kind.
    ATester(THandle handle, ELinkMode mode);
    explicit ATester(AM_Tester* owner);

    virtual UnicodeString GetLineName() { return {}; }
    /// True when `info` was filled.
    virtual bool GetTesterInfo(CTesterInfo& /*info*/) { return false; }
    virtual bool SetPCMode(bool /*on*/) { return true; }
    /// By default the host's own dialog.
    virtual bool ExecuteMultimeterDialog();
    virtual void UserCancel() {}
    virtual void SetDeviceInfo(const void* /*info*/) {}
    virtual bool HasOptionsDialog(THostValue) { return false; }
    virtual void ExecuteOptionsDialog(THostValue) {}
    virtual bool HasHelp(THostValue) { return false; }
    virtual void ExecuteHelp(THostValue, THostValue /*context*/) {}
    virtual bool IsFunctionAvailable(const UnicodeString& /*name*/) { return false; }
    virtual bool ExecuteMeasureDialog(const UnicodeString& /*name*/, const CValues&, CResults&, CEvalItems*) {
        return false;
    }
    /// True when the function was measured.
    virtual bool Measure(const UnicodeString& name, const CValues& values, CResults& results, THostValue extra) = 0;
    virtual bool IsSequenceSupported(THostValue, THostValue) { return false; }
    virtual bool MeasureSequence(THostValue, THostValue, THostValue, THostValue, THostValue) { return false; }
    virtual void OnOpen(THostValue) {}
    virtual void OnClose(THostValue) {}
    virtual void OnBegin() {}
    virtual void OnEnd() {}
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnLimitError() {}
    virtual void Complete(std::int32_t /*state*/) {}

    /// The module that holds the tester; asked of the host until it is known. May be null.
    AM_Tester* GetOwner();

    /// The values of a measuring call are [[flag,] number,] and then the function's parameters, which go to `params`
    /// unless that is null. What is not there gives false and 0.
    void SplitParams(const UnicodeString& name, const CValues& values, bool& flag, std::int32_t& number,
                     CValues* params);

private:
    AM_Tester* owner_ = nullptr;
};

/// An electrical safety tester.
class ASafetyTester : public ATester {
public:
    ASafetyTester(THandle handle, ELinkMode mode);
    /// Adds the tester to the owner, unless that is null.
    explicit ASafetyTester(AM_Tester* owner);

    /// By default the host's own dialog.
    bool ExecuteMeasureDialog(const UnicodeString& name, const CValues& values, CResults& results,
                              CEvalItems* evalItems) override;
    void Complete(std::int32_t state) override;
    virtual bool IsPowerOnOffAvailable() { return false; }
    virtual bool IsPowerOn() { return false; }
    virtual bool Power(bool /*on*/) { return false; }
    virtual bool IsPESearchAvailable() { return false; }
    /// By default the host's own search.
    virtual bool ExecutePESearch();

    /// Nonzero when the owner's host has filled `info`; 0 without an owner.
    std::int32_t GetFuncInfo(const UnicodeString& name, CFuncElecSafety& info);
};

}  // namespace AW
