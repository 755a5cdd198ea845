#include "BTL/system/BTL_StartOnce.h"

#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_Timer.h"
#include "BTL/text/BTL_STR_Words.h"
#include "platform/win/Clock.h"
#include "platform/win/LastError.h"

namespace BTL {
namespace {

constexpr char16_t kOnce[] = u"-1";
constexpr char16_t kInitialize[] = u"-Initialize";
constexpr char16_t kIsReady[] = u"-IsReady";

constexpr int kPatienceMs = 300'000;
constexpr int kRetryMs = 500;
constexpr int kTextTag = -1;

bool HasCommand(const UnicodeString& commandLine, const UnicodeString& command) {
    return GetCommandPosition(DeleteSubStrings(commandLine, u'(', u')'), command) > 0;
}

}  // namespace

CStartOnce::CStartOnce(const UnicodeString& mutexName, const UnicodeString& windowTitle)
    : mutexName_(mutexName), windowTitle_(windowTitle) {
    Init();
}

void CStartOnce::Init() {
    // Looking first and creating afterwards would let two starts both win.
    const HOBJECT mutex = CreateMutex(mutexName_);
    if (::GetLastError() == ERROR_SUCCESS) {
        mutex_ = mutex;
    }
}

bool CStartOnce::ExistsMainProcess() const {
    return OpenMutex(mutexName_) != nullptr;
}

bool CStartOnce::ShowMessageIfNotSingular() const {
    if (!IsMainProcess()) {
        Ci18nRep::MessageBox1(kSectionBTL, u"kIDS_StartOnce_MessageIfNotSingular", MB_ICONERROR);
    }
    return !IsMainProcess();
}

void CStartOnce::CreateMessageWindow() {
    if (IsMainProcess()) {
        // Not through CreateForm, which would make this hidden form the main one when it comes first.
        BTL_MessageReceiverDLG = platform::Create<TBTL_MessageReceiverDLG>(Application);
        BTL_MessageReceiverDLG->OnCopyData = OnMessage;
        BTL_MessageReceiverDLG->setCaption(windowTitle_);
    }
}

int CStartOnce::SendMessageToMainProcess(const UnicodeString& text) const {
    if (text.IsEmpty()) {
        return 0;
    }
    HWND window = FindWindow(windowTitle_);
    for (CTimer patience(text == kIsReady ? 0 : kPatienceMs); !window && patience;) {
        ::Sleep(kRetryMs);
        window = FindWindow(windowTitle_);
    }
    return SendMessageTo(window, text);
}

int CStartOnce::SendMessageTo(const HWND& window, const UnicodeString& text) {
    const auto size = static_cast<std::uint32_t>((text.Length() + 1) * sizeof(char16_t));
    return text.IsEmpty() ? 0 : static_cast<int>(SendCopyData(window, {kTextTag, size, text.c_str()}));
}

EStartOnceCommand GetStartOnceCommand(const UnicodeString& commandLine) {
    constexpr std::pair<const char16_t*, EStartOnceCommand> kByPrecedence[] = {
        {kInitialize, kStartCommandInitialize},
        {kOnce, kStartCommandOnce},
        {kIsReady, kStartCommandIsReady},
    };
    for (const auto& [word, command] : kByPrecedence) {
        if (HasCommand(commandLine, word)) {
            return command;
        }
    }
    return kStartCommandNone;
}

EStartOnceCommand GetStartOnceCommand(const AnsiString& commandLine) {
    return GetStartOnceCommand(UnicodeString(commandLine));
}

bool ContainsStartOnceCommand(const AnsiString& commandLine) {
    return HasCommand(commandLine, kOnce);
}

}  // namespace BTL
