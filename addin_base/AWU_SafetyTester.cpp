#include "addin_base/AWU_SafetyTester.h"

#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_Driver.h"
#include "hostlink/AW_RegisteredClasses.h"
#include "hostlink/AW_Values.h"
#include "platform/rtl/SysUtils.h"

namespace AWU {
namespace {

const bool registered = AW::RegisterClass<ASafetyTester>();

/// Keeps one of a driver's modes on for a scope.
class CDriverMode {
public:
    using Setter = void (ADriver::*)(bool);

    CDriverMode(ADriver& driver, Setter set) : driver_(driver), set_(set) { (driver_.*set_)(true); }
    ~CDriverMode() { (driver_.*set_)(false); }

private:
    ADriver& driver_;
    Setter set_;
};

}  // namespace

ASafetyTester::ASafetyTester(AW::THandle handle, AW::ELinkMode mode) : AW::ASafetyTester(handle, mode) {
    SetDriver(nullptr);
}

ASafetyTester::~ASafetyTester() = default;

void ASafetyTester::SetDriver(std::unique_ptr<ADriver> driver) {
    driver_ = driver ? std::move(driver) : std::make_unique<ADriver>();
}

UnicodeString ASafetyTester::GetCaption() {
    return gAddIn->GetAddInTitle();
}

UnicodeString ASafetyTester::GetVersionText() {
    const CTestDevInfo& info = driver_->GetTestDevInfo();
    UnicodeString text = info.SerialNo.IsEmpty() ? UnicodeString() : u"Ser.no.: " + info.SerialNo;
    if (!info.Firmware.IsEmpty()) {
        text += (text.IsEmpty() ? u"Firmware: " : u", Firmware: ") + info.Firmware;
    }
    return text;
}

UnicodeString ASafetyTester::GetPortName() {
    return u"COM" + IntToStr(WIN::Com2Int(driver_->GetPort()));
}

bool ASafetyTester::GetTesterInfo(AW::CTesterInfo& info) {
    const CTestDevInfo& known = driver_->GetTestDevInfo();
    info = {{known.Manufacturer, known.Type, known.SerialNo}};
    return true;
}

bool ASafetyTester::ExecuteMultimeterDialog() {
    const CDriverMode mode(*driver_, &ADriver::SetMultimeterMode);
    return AW::ASafetyTester::ExecuteMultimeterDialog();
}

void ASafetyTester::UserCancel() {
    driver_->UserCancel();
}

void ASafetyTester::SetDeviceInfo(const void* info) {
    if (info) {
        driver_->SetDeviceInfo(info);
    }
}

bool ASafetyTester::HasHelp(AW::THostValue) {
    return gAddIn->HasHelp();
}

void ASafetyTester::ExecuteHelp(AW::THostValue, AW::THostValue context) {
    gAddIn->ExecuteHelp(context);
}

bool ASafetyTester::IsFunctionAvailable(const UnicodeString& name) {
    return driver_->IsFunctionAvailable(name);
}

bool ASafetyTester::ExecuteMeasureDialog(const UnicodeString& name, const AW::CValues& values, AW::CResults& results,
                                         AW::CEvalItems* evalItems) {
    const CDriverMode mode(*driver_, &ADriver::SetMeasureDialogMode);
    return AW::ASafetyTester::ExecuteMeasureDialog(name, values, results, evalItems);
}

bool ASafetyTester::Measure(const UnicodeString& name, const AW::CValues& values, AW::CResults& results,
                            AW::THostValue) {
    if (name.IsEmpty()) {
        return false;
    }
    AW::CValues parameters;
    bool flag = false;
    std::int32_t range = 0;
    SplitParams(name, values, flag, range, &parameters);
    AW::CFuncElecSafety function;
    GetFuncInfo(name, function);
    return driver_->Measure(flag, range, function, parameters, results);
}

void ASafetyTester::OnBegin() {
    driver_->SetSequenceMode(true);
}

void ASafetyTester::OnEnd() {
    driver_->SetSequenceMode(false);
}

bool ASafetyTester::IsPowerOn() {
    return driver_->IsPowerOn();
}

bool ASafetyTester::Power(bool on) {
    return driver_->Power(on);
}

UnicodeString AM_SafetyTester::GetCaption() {
    return gAddIn->GetAddInTitle();
}

UnicodeString AM_SafetyTester::GetVersionText() {
    return gAddIn->GetFileVersion();
}

bool AM_SafetyTester::HasHelp() {
    return gAddIn->HasHelp();
}

void AM_SafetyTester::ExecuteHelp(AW::THostValue) {
    gAddIn->ShowHelp(0);
}

}  // namespace AWU
