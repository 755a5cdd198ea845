// The driver's life and its port.

#include "addin/tester/F6500_driver.h"

#include "BTL/text/BTL_STR_Replace.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_com.h"
#include "addin/parser/F6500_text.h"
#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_testdevdetector.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_FileLogStream.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {
namespace {

// The steps of CCom_Port's time-outs.
constexpr int kOpeningStep = 0;
constexpr int kTransferStep = 1;

// Weak, so this entry does not keep the driver alive: once the last shared owner lets go, lock()
// gives null and Acquire makes a new driver.
std::weak_ptr<CDriver> currentDriver;

}  // namespace

std::shared_ptr<CDriver> GetDriver() {
    return currentDriver.lock();
}

std::shared_ptr<CDriver> CDriver::Acquire() {
    std::shared_ptr<CDriver> driver = GetDriver();
    if (!driver) {
        driver.reset(new CDriver);
        currentDriver = driver;
    }
    return driver;
}

CDriver::CDriver() {
    const CINIFile settings;
    if (settings.IsDetectionActive() && settings.IsLoggingActive()) {
        log_ = std::make_unique<AWU::CFileLogStream>(AWU::kLogRtf);
    }
}

// Members end in reverse order of declaration, so log_ would go before Port if the body did not
// end the port first.
CDriver::~CDriver() {
    // The port writes to the log.
    ReleasePort();
}

// False even after the options dialog: portIndex still holds the old choice, so a port chosen
// there needs another call.
bool CDriver::ConfirmPort(int portIndex) {
    if (portIndex == AWU::CIniFile::kAutomaticPort) {
        if (AskOkCancel(Text(EIDS::MsgNoPortChosen))) {
            ShowOptionsDialog();
        }
        return false;
    }
    return OpenPort(portIndex) &&
           AskOkCancel(ReplaceFirst(Text(EIDS::MsgConnectTester), kPortNumberMark, IntToStr(portIndex + 1LL)) +
                       Text(EIDS::MsgStartImport));
}

bool CDriver::OpenPort(int portIndex) {
    // make_unique builds the new port before the assignment ends the old one, and Windows opens a
    // serial port only once at a time, so reopening the same port without this would find it busy.
    ReleasePort();
    Application->ProcessMessages();
    Port = std::make_unique<CCom_Port>(WIN::ECom{portIndex}, GetLog(), kOpeningStep);
    const bool exists = Port->Exists();
    if (exists && Port->IsOpen()) {
        Port->SetReadTimeouts(kTransferStep);
        return true;
    }
    ReleasePort();
    // Index 2 is told as 3, for COM3, and the sum in long long cannot overflow. The flag read
    // before the release still tells a busy port from a missing one.
    const UnicodeString text = BTL::ExchangeAll(Text(EIDS::MsgPortFailed), kPortNumberMark, IntToStr(portIndex + 1LL));
    ShowInformation(
        BTL::ExchangeAll(text, u"%STRPLACEHOLDER%", Text(exists ? EIDS::MsgPortBusy : EIDS::MsgPortMissing)));
    return false;
}

void CDriver::ReleasePort() {
    Port.reset();
}

AnsiString CDriver::GetTitle() const {
    return AnsiString(AWU::gAddIn->GetAddInTitle());
}

AnsiString CDriver::GetPortName() const {
    return Port ? Port->GetName() : "";
}

void CDriver::PlayTones(int code) {
    if (CINIFile().IsDetectionSoundOn()) {
        ADriver::PlayTones(code);
    }
}

}  // namespace F6500
