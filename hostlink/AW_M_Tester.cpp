#include "hostlink/AW_M_Tester.h"

#include "hostlink/AW_FuncDscr.h"
#include "hostlink/AW_Tester.h"
#include "hostlink/AW_VclStream.h"
#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

using JV::Export;

template <void (AM_Tester::*Method)(THostValue, BTL::COutStream&)>
void StreamStub(AM_Tester* module, THostValue item, TStream* stream) {
    CVclOutStream adapter(stream);
    (module->*Method)(item, adapter);
}

const bool exported = [] {
    namespace E = Entry::TesterModule;
    Export<&AM_Tester::HasWorkStepDialog>(E::HasWorkStepDialog);
    Export<&AM_Tester::ExecuteWorkStepDialog>(E::ExecuteWorkStepDialog);
    Export(E::GetMemo, &StreamStub<&AM_Tester::GetMemo>);
    Export(E::GetImage, &StreamStub<&AM_Tester::GetImage>);
    Export(E::DetectTester, [](AM_Tester* module, const CDetectionCallbacks* callbacks) {
        CTesterDetectionHandler handler(callbacks);
        return module->DetectTester(handler);
    });

    namespace F = Entry::FunctionTesterModule;
    Export<&AM_FunctionTester::IsResultDrawable>(F::IsResultDrawable);
    Export<&AM_FunctionTester::ExecuteResultDialog>(F::ExecuteResultDialog);
    Export<&AM_FunctionTester::DrawResult>(F::DrawResult);
    Export<&AM_FunctionTester::IsConvertibleToChart>(F::IsConvertibleToChart);
    Export<&AM_FunctionTester::ConvertToChart>(F::ConvertToChart);
    return true;
}();

}  // namespace

AM_Tester::AM_Tester(THandle handle, ELinkMode mode) : AM_Device(handle, ELinkMode::Adopt) {
    Link<Host::TesterModule::NewLink>(handle, mode, this);
}

void AM_Tester::AddTester(ATester* tester) {
    if (tester) {
        UTL::Verify(tester->GetHandle() != nullptr, "AW_M_Tester", 258);
        Call<Host::TesterModule::AddTester>(tester->GetHandle());
    }
}

AM_SafetyTester::AM_SafetyTester(THandle handle, ELinkMode mode) : AM_Tester(handle, ELinkMode::Adopt) {
    Link<Host::SafetyTesterModule::NewLink>(handle, mode, this);
}

std::int32_t AM_SafetyTester::AddFunction2(const CFuncElecSafetyDscr& description) {
    const CFuncDscrTransferBuf buffer(description);
    return Call<Host::SafetyTesterModule::AddFunction2>(&description, &buffer);
}

std::int32_t AM_SafetyTester::GetFuncInfo(const UnicodeString& name, CFuncElecSafety& info) {
    return Call<Host::SafetyTesterModule::GetFuncInfo>(name, &info);
}

}  // namespace AW
