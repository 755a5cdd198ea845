#include "hostlink/AW_AddIn.h"

#include "hostlink/AW_Vectors.h"
#include "hostlink/_AW_LinkSupport.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Module.h"

namespace AW {
namespace {

constexpr CAddInLookup kLookup{&JV::GetAddInFunction};

CClassVector& QueuedFormClasses() {
    static CClassVector queue;
    return queue;
}

void HandOver(const TMetaClass* formClass) {
    const auto& key = Host::AddIn::RegisterFormClass;
    if (const TAnyFunction function = GetHostFunction(key.ClassName, key.MethodName)) {
        reinterpret_cast<std::remove_cvref_t<decltype(key)>::Pointer>(function)(gLinkBlock->Context, formClass);
    }
}

template <const auto& Function, class... Arguments>
auto AskHost(Arguments... arguments) {
    return CallHost<Function>(gLinkBlock ? gLinkBlock->Context : nullptr, arguments...);
}

UnicodeString OwnFileName() {
    return GetModuleFileName(platform::ModuleOf(&kLookup));
}

template <UnicodeString (AAddIn::*Method)()>
const char16_t* TextStub(AAddIn* addIn) {
    return addIn->KeepText((addIn->*Method)());
}

const bool exported = [] {
    using JV::Export;
    namespace E = Entry::AddIn;
    Export<&AAddIn::RunInit>(E::Init);
    Export<&AAddIn::AfterInit>(E::AfterInit);
    Export<&AAddIn::BeforeDelete>(E::BeforeDelete);
    Export(E::GetAddInName, &TextStub<&AAddIn::GetAddInName>);
    Export(E::GetGroupName, &TextStub<&AAddIn::GetGroupName>);
    Export(E::GetCaption, &TextStub<&AAddIn::GetCaption>);
    Export<&AAddIn::GetVersionNo>(E::GetVersionNo);
    Export(E::GetVersionText, &TextStub<&AAddIn::GetVersionText>);
    Export(E::GetCopyrightText, &TextStub<&AAddIn::GetCopyrightText>);
    Export<&AAddIn::DoCommandLine>(E::DoCommandLine);
    Export<&AAddIn::DoCommandLine64>(E::DoCommandLine64);
    Export<&AAddIn::DoCommandLineEx>(E::DoCommandLineEx);
    Export(E::DoJSONCommand, [](AAddIn*, THostValue, THostValue) { return 0; });
    Export<&AAddIn::DoXMLCommand>(E::DoXMLCommand);
    Export<&AAddIn::HasHelp>(E::HasHelp);
    Export<&AAddIn::ExecuteHelp>(E::ExecuteHelp);
    Export<&AAddIn::HasOptionsDialog>(E::HasOptionsDialog);
    Export<&AAddIn::ExecuteOptionsDialog>(E::ExecuteOptionsDialog);
    Export<&AAddIn::HasTesterDetection>(E::HasTesterDetection);
    Export<&AAddIn::ExecuteTableAddInDialog>(E::ExecuteTableAddInDialog);
    Export<&AAddIn::ExecuteRecordAddInDialog>(E::ExecuteRecordAddInDialog);
    Export<&AAddIn::OnOpenDB>(E::OnOpenDB);
    Export<&AAddIn::OnCloseDB>(E::OnCloseDB);
    Export<&AAddIn::OnOpenDialog>(E::OnOpenDialog);
    Export<&AAddIn::OnShowStartDialog>(E::OnShowStartDialog);
    Export<&AAddIn::OnCloseDialog>(E::OnCloseDialog);
    Export<&AAddIn::OnDialogEvent>(E::OnDialogEvent);
    Export<&AAddIn::OnReceiveFrom>(E::OnReceiveFrom);
    Export<&AAddIn::OnReceiveFromModule>(E::OnReceiveFromModule);
    Export<&AAddIn::OnReceiveFromPrintModule>(E::OnReceiveFromPrintModule);
    return true;
}();

}  // namespace

AAddIn::AAddIn() {
    gAddIn = this;
}

UnicodeString AAddIn::GetCaption() {
    return Application->getTitle();
}

std::int32_t AAddIn::DoCommandLine64(THostValue value, std::int64_t* result) {
    const std::int32_t answer = DoCommandLine(value);
    if (result) {
        *result = answer;
    }
    return answer;
}

UnicodeString AAddIn::GetLogFileName() {
    static const UnicodeString name = GetLogPath() + GetAddInFileNameWithoutExt() + GetLogNameSuffix() + u".log";
    return name;
}

bool AAddIn::Attach() {
    gLinkBlock->AddIn = this;
    gLinkBlock->AddInLookup = &kLookup;
    handle_ = gLinkBlock->Services->Attach(this, gLinkBlock->Context);
    return true;
}

void AAddIn::RunInit() {
    AMetaModule::CreateModules();
    Init();
    for (const TMetaClass* formClass : std::exchange(QueuedFormClasses(), {})) {
        HandOver(formClass);
    }
}

const char16_t* AAddIn::KeepText(UnicodeString text) {
    textResult_ = std::move(text);
    return textResult_.c_str();
}

void AAddIn::GetAppVersionInfo(CAppVersionInfo& info) const {
    AskHost<Host::AddIn::GetAppVersionInfo>(&info);
}

UnicodeString AAddIn::GetAppTitle() const {
    return AskHost<Host::AddIn::GetAppTitle>();
}

UnicodeString AAddIn::GetAppVersionNo() const {
    return AskHost<Host::AddIn::GetAppVersionNo>();
}

UnicodeString AAddIn::GetTesterName() const {
    return AskHost<Host::AddIn::GetTesterName>();
}

UnicodeString AAddIn::GetEmployeeNo() const {
    return AskHost<Host::AddIn::GetEmployeeNo>();
}

UnicodeString AAddIn::GetAddInFileName() const {
    const char16_t* name = AskHost<Host::AddIn::GetAddInFileName>();
    return name ? name : OwnFileName();
}

UnicodeString AAddIn::GetAddInFileNameWithoutExt() const {
    const char16_t* name = AskHost<Host::AddIn::GetAddInFileNameWithoutExt>();
    return name ? name : ChangeFileExt(ExtractFileName(OwnFileName()), u"");
}

UnicodeString AAddIn::GetAddInPath() const {
    return handle_ ? AskHost<Host::AddIn::GetAddInPath>() : ExtractFilePath(OwnFileName());
}

UnicodeString AAddIn::GetLogPath() const {
    return AskHost<Host::AddIn::GetLogPath>();
}

std::int32_t AAddIn::MessageBox2(const UnicodeString& text, const UnicodeString& caption, std::int32_t flags) const {
    return AskHost<Host::AddIn::MessageBox2>(text.c_str(), caption.c_str(), flags);
}

std::int32_t AAddIn::MessageBox(const UnicodeString& text, std::int32_t flags) {
    return MessageBox2(text, GetCaption(), flags);
}

std::int32_t AAddIn::IB_ErrorMessageDlg(const UnicodeString& text, std::int32_t code) const {
    return AskHost<Host::AddIn::IB_ErrorMessageDlg>(text.c_str(), code);
}

std::int32_t AAddIn::GetLastError() const {
    return AskHost<Host::AddIn::GetLastError>();
}

UnicodeString AAddIn::GetLastErrorMessage() const {
    return AskHost<Host::AddIn::GetLastErrorMessage>();
}

std::int32_t AAddIn::GetLastIB_ErrCode() const {
    return AskHost<Host::AddIn::GetLastIB_ErrCode>();
}

std::int32_t AAddIn::ShowLastError() {
    const std::int32_t error = GetLastError();
    if (error != 0) {
        const UnicodeString text = GetLastErrorMessage();
        if (const std::int32_t databaseCode = GetLastIB_ErrCode()) {
            IB_ErrorMessageDlg(text, databaseCode);
        } else {
            MessageBox(text, MB_OK);
        }
    }
    return error;
}

void AAddIn::RegisterFormClass(AAddIn* addIn, const TMetaClass* formClass) {
    if (addIn && gLinkBlock) {
        HandOver(formClass);
    } else {
        QueuedFormClasses().push_back(formClass);
    }
}

}  // namespace AW
