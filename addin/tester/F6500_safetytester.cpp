/*
 * Answers the host's questions about one tester from the driver that it shares, and passes
 * measurements on to that driver; each method allows for a null driver, since the host can make
 * the object without one.
 */
#include "addin/tester/F6500_safetytester.h"

#include "addin/tester/F6500_driver.h"
#include "addin/tester/F6500_functions.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_RegisteredClasses.h"
#include "hostlink/AW_Values.h"

namespace F6500 {
namespace {

// Registration happens while this constant is initialised, so no code has to call it.
const bool registered = AW::RegisterClass<CSafetyTester>();

}  // namespace

UnicodeString CSafetyTester::GetCaption() {
    return driver_ ? driver_->Identity.Model : UnicodeString();
}

UnicodeString CSafetyTester::GetVersionText() {
    return driver_ ? driver_->Identity.Info : UnicodeString();
}

UnicodeString CSafetyTester::GetPortName() {
    return driver_ ? driver_->GetPortName() : AnsiString();
}

bool CSafetyTester::GetTesterInfo(AW::CTesterInfo& info) {
    info.Manufacturer = AWU::gAddIn->GetCompanyName();
    info.Type = driver_ ? driver_->GetTitle() : AnsiString();
    info.SerialNo = {};
    return true;
}

bool CSafetyTester::IsFunctionAvailable(const UnicodeString& name) {
    const CMeasuringFunction* function = FindMeasuringFunction(name);
    // Only a tester identified as the 6200 loses functions: "F6500 Ib(P)" has on6200 false, so it
    // is refused there but available on a 6500.
    return driver_ && function && (function->on6200 || driver_->Identity.Model != kModel6200);
}

bool CSafetyTester::Measure(const UnicodeString& name, const AW::CValues& values, AW::CResults& results,
                            AW::THostValue) {
    AW::CFuncElecSafety function;
    GetFuncInfo(name, function);
    AW::CValues parameters;
    bool flag = false;
    std::int32_t range = 0;
    SplitParams(name, values, flag, range, &parameters);
    // The driver looks the function up by function.Name alone, so GetFuncInfo has to come first.
    return driver_ && driver_->MeasureFunction(function, parameters, results);
}

}  // namespace F6500
