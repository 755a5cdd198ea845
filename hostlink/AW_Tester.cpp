/*
 * Lets the host drive tester objects through exported functions, and lets those objects call back
 * into the host. At load, stubs are registered for the device, tester and safety tester entries;
 * most just forward to a virtual method of their first argument, so a derived tester takes part by
 * overriding it. In the other direction, calls go out with the object's handle, which a safety
 * tester sets twice during construction: first as a device, then as its own kind.
 */
#include "hostlink/AW_Tester.h"

#include <cmath>
#include <limits>

#include "hostlink/AW_M_Tester.h"
#include "hostlink/AW_Values.h"
#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

using JV::Export;

/// Towards zero; 0 for what no 32-bit integer holds.
std::int32_t Truncate(double value) {
    // 2.9 gives 2 and -2.9 gives -2. NaN gives 0 too, because its comparison is false.
    return std::abs(value) <= std::numeric_limits<std::int32_t>::max() ? static_cast<std::int32_t>(value) : 0;
}

bool GetTesterInfoStub(ATester* tester, CTesterInfo* hostInfo) {
    static CTesterInfo info;  // Never cleared: a field that a tester leaves alone keeps its former value.
    // The tester fills the static record and not the host's, so hostInfo stays untouched when the
    // answer is false.
    if (!tester->GetTesterInfo(info)) {
        return false;
    }
    hostInfo->Manufacturer = info.Manufacturer;
    hostInfo->Type = info.Type;
    hostInfo->SerialNo = info.SerialNo;
    hostInfo->ExtraValue1 = info.ExtraValue1;
    hostInfo->ExtraValue2 = info.ExtraValue2;
    return true;
}

void ExportDevice() {
    namespace E = Entry::Device;
    // The stub deletes through a base pointer, which needs the virtual destructor that ADevice
    // declares.
    ExportDelObject(E::DelObject);
    Export<&ADevice::GetCaption>(E::GetCaption);
    Export<&ADevice::GetVersionText>(E::GetVersionText);
    Export<&ADevice::GetPortName>(E::GetPortName);
}

void ExportTester() {
    namespace E = Entry::Tester;
    ExportDelObject(E::DelObject);
    // The export map is keyed by class and method name and knows no inheritance, so the methods
    // that come from ADevice are exported again under the tester's entries.
    Export<&ATester::GetCaption>(E::GetCaption);
    Export<&ATester::GetVersionText>(E::GetVersionText);
    Export<&ATester::GetLineName>(E::GetLineName);
    Export<&ATester::GetPortName>(E::GetPortName);
    Export(E::GetTesterInfo, &GetTesterInfoStub);
    Export<&ATester::SetPCMode>(E::SetPCMode);
    Export<&ATester::ExecuteMultimeterDialog>(E::ExecuteMultimeterDialog);
    Export<&ATester::UserCancel>(E::UserCancel);
    Export<&ATester::SetDeviceInfo>(E::SetDeviceInfo);
    Export<&ATester::HasOptionsDialog>(E::HasOptionsDialog);
    Export<&ATester::ExecuteOptionsDialog>(E::ExecuteOptionsDialog);
    Export<&ATester::HasHelp>(E::HasHelp);
    Export<&ATester::ExecuteHelp>(E::ExecuteHelp);
    Export<&ATester::IsFunctionAvailable>(E::IsFunctionAvailable);
    Export<&ATester::ExecuteMeasureDialog>(E::ExecuteMeasureDialog);
    Export<&ATester::Measure>(E::Measure);
    Export<&ATester::IsSequenceSupported>(E::IsSequenceSupported);
    Export<&ATester::MeasureSequence>(E::MeasureSequence);
    Export<&ATester::OnOpen>(E::OnOpen);
    Export<&ATester::OnClose>(E::OnClose);
    Export<&ATester::OnBegin>(E::OnBegin);
    Export<&ATester::OnEnd>(E::OnEnd);
    Export<&ATester::OnStart>(E::OnStart);
    Export<&ATester::OnStop>(E::OnStop);
    Export<&ATester::OnLimitError>(E::OnLimitError);
    // This entry carries no state and stands for power on; Complete2 passes on the state that the
    // host gives.
    Export(E::Complete, [](ATester* tester) { tester->Complete(ATester::kPowerOn); });
    Export<&ATester::Complete>(E::Complete2);
}

void ExportSafetyTester() {
    namespace E = Entry::SafetyTester;
    Export<&ASafetyTester::IsPowerOnOffAvailable>(E::IsPowerOnOffAvailable);
    Export<&ASafetyTester::IsPowerOn>(E::IsPowerOn);
    Export<&ASafetyTester::Power>(E::Power);
    Export<&ASafetyTester::IsPESearchAvailable>(E::IsPESearchAvailable);
    Export<&ASafetyTester::ExecutePESearch>(E::ExecutePESearch);
}

// Initialising this constant registers the stubs at load; nothing else calls the three functions.
const bool exported = [] {
    ExportDevice();
    ExportTester();
    ExportSafetyTester();
    return true;
}();

}  // namespace

ADevice::ADevice(THandle handle, ELinkMode mode) {
    Link<Host::Device::NewLink>(handle, mode, this);
}

// The owner starts as null here, so GetOwner asks the host for it at first use.
ATester::ATester(THandle, ELinkMode) : ATester(nullptr) {}

ATester::ATester(AM_Tester* owner) : ADevice(nullptr, ELinkMode::Link), owner_(owner) {}

bool ATester::ExecuteMultimeterDialog() {
    return Call<Host::Tester::ExecuteMultimeterDialog>();
}

AM_Tester* ATester::GetOwner() {
    if (!owner_) {
        owner_ = Call<Host::Tester::GetOwner>();
    }
    return owner_;
}

// The host tells how many parameters the named function has, and whatever precedes them is control
// values. With 5 values and 3 parameters, controlCount is 2: values[0] is the flag, values[1] the
// number, and the last 3 are the parameters. With 4 values, values[0] is the number and the flag
// is false. With 3, both get their defaults.
void ATester::SplitParams(const UnicodeString& name, const CValues& values, bool& flag, std::int32_t& number,
                          CValues* params) {
    const std::int32_t paramCount = Call<Host::Tester::GetParameterCount>(name);
    const std::int32_t controlCount = values.GetCount() - paramCount;
    flag = controlCount >= 2 && values[0] != 0.0;
    number = controlCount >= 1 ? Truncate(values[controlCount == 1 ? 0 : 1]) : 0;
    // The list is cleared first, so that one used before keeps no old parameters. It must
    // therefore not be the list that values refers to.
    if (params) {
        params->Clear();
        params->AddLastOf(values, paramCount);
    }
}

// The base links a new device whatever it is given. Link then overwrites that handle with the
// given one or with that of a new safety tester, which the safety tester's host functions need.
ASafetyTester::ASafetyTester(THandle handle, ELinkMode mode) : ATester(handle, ELinkMode::Adopt) {
    Link<Host::SafetyTester::NewLink>(handle, mode, this);
}

ASafetyTester::ASafetyTester(AM_Tester* owner) : ATester(owner) {
    Link<Host::SafetyTester::NewLink>(nullptr, ELinkMode::Link, this);
    // The tester is added only after Link, so that the owner receives it with its own kind of
    // handle.
    if (owner) {
        owner->AddTester(this);
    }
}

bool ASafetyTester::ExecuteMeasureDialog(const UnicodeString& name, const CValues& values, CResults& results,
                                         CEvalItems* evalItems) {
    return Call<Host::SafetyTester::ExecuteMeasureDialog>(name, values.GetHandle(), results.GetHandle(),
                                                          HandleOf(evalItems));
}

// State -1 leaves the power as it is, 1 calls Power(true), and 0 or, say, 7 calls Power(false).
// Power does nothing in this class, so a tester that can switch has to override it.
void ASafetyTester::Complete(std::int32_t state) {
    if (state != kKeepPower) {
        Power(state == kPowerOn);
    }
}

bool ASafetyTester::ExecutePESearch() {
    return Call<Host::SafetyTester::ExecutePESearch>();
}

std::int32_t ASafetyTester::GetFuncInfo(const UnicodeString& name, CFuncElecSafety& info) {
    // The cast gives null for a missing owner and also for a module of another kind; both return 0
    // and leave info untouched.
    auto* module = dynamic_cast<AM_SafetyTester*>(GetOwner());
    return module ? module->GetFuncInfo(name, info) : 0;
}

}  // namespace AW
