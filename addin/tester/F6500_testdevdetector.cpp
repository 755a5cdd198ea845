/*
 * Finds the tester by sending the identify commands to one candidate port after another and
 * reading the reply. Detect goes through the ports with TryPort, which opens a port, checks it and
 * reads the identity; the first success ends the search and leaves port_ and identity_ filled.
 * CDriver::Identify then copies the identity and moves the port into the driver, so the port
 * outlives the detector.
 */
#include "addin/tester/F6500_testdevdetector.h"

#include <algorithm>

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/parser/F6500_types.h"
#include "addin/tester/F6500_com_protocol.h"
#include "addin/tester/F6500_functions.h"
#include "hostlink/AW_DetectionHandler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Clock.h"

namespace F6500 {
namespace {

constexpr char16_t kDeviceName[] = u"F6500";
constexpr char16_t kMaker[] = u"Zuzav";

constexpr int kCommandBar = 25;
constexpr int kCommandBracket = 26;
constexpr int kIdentifyCommands[] = {kCommandWakeUp, kCommandBar, kCommandBracket};
constexpr std::uint32_t kCommandPauseMs = 550;

constexpr int kTimeoutStep = 4;
/// How many lines may come before the one that names the tester.
constexpr int kMaxLeadingLines = 4;
/// A device that sends this much without a line end is no tester.
constexpr int kMaxLineLength = 1024;

CTestDevDetector* lastDetector = nullptr;

/// The model that a text names, or null.
const char16_t* FindModel(const UnicodeString& text) {
    return text.Contains(u"Zuzav6500") ? kModel6500 : text.Contains(u"Zuzav6200") ? kModel6200 : nullptr;
}

/// The line reads "anything,model,version".
CTesterIdent ParseIdentity(UnicodeString line) {
    if (std::ranges::count(line, u',') < 2) {
        return {};
    }
    // Each split takes the text up to a comma off the front of the line: "x,Zuzav6500,1.2" leaves
    // "1.2" as Info, and the field "Zuzav6500" becomes the model "Zuzav 6500".
    SplitAtPosition(line, line.Pos(u','));
    const UnicodeString field = SplitAtPosition(line, line.Pos(u','));
    const char16_t* model = FindModel(field);
    return {model ? model : field, {}, StringReplace(line, sLineBreak, {})};
}

}  // namespace

CTestDevDetector* GetTestDevDetector() {
    return lastDetector;
}

CTestDevDetector::CTestDevDetector(AWU::CFileLogStream* log) : log_(log) {
    lastDetector = this;
}

CTestDevDetector::~CTestDevDetector() {
    lastDetector = nullptr;
}

bool CTestDevDetector::Detect(AW::ADetectionHandler& handler) {
    CINIFile settings;
    WIN::CComNoList ports;
    AWU::BuildDetectionPortList(settings, true, ports);
    settings.WriteFile();
    const bool automatic = settings.GetUsedPort() == CINIFile::kAutomaticPort;
    return std::ranges::any_of(ports, [&](WIN::ECom port) {
        handler.ReportText(AWU::PortCaption(port), kDeviceName);
        return TryPort(port, automatic);
    });
}

bool CTestDevDetector::TryPort(WIN::ECom port, bool automatic) {
    // Stands outside the try, so an exception from here ends the whole search, while an Exception
    // from the check or the reading only moves it on to the next port.
    OpenPort(port);
    try {
        return CheckPort(automatic) && ReadIdentity();
    } catch (const Exception&) {
        return false;
    }
}

void CTestDevDetector::OpenPort(WIN::ECom port) {
    ReleasePort();
    port_ = std::make_unique<CCom_Port>(port, log_, kTimeoutStep);
    port_->SetShortTimeouts();
    port_->SetReadLimit(kMaxLineLength);
}

bool CTestDevDetector::CheckPort(bool automatic) const {
    if (port_->Exists() && port_->IsUsable()) {
        return true;
    }
    if (!automatic) {
        ShowError(Text(!port_->Exists()   ? EIDS::MsgPortMissing
                       : !port_->IsOpen() ? EIDS::MsgPortBusy
                                          : EIDS::PortNotUsable));
    }
    return false;
}

bool CTestDevDetector::ReadIdentity() {
    identity_ = {};
    bool sent = true;
    for (const int command : kIdentifyCommands) {
        // The &= does not short-circuit, so all three commands go out even when one fails. With
        // their pauses they cost at least 1650 ms on a usable port.
        sent &= CProtocolDoCommand(command).Execute(*port_);
        Sleep(kCommandPauseMs);
    }
    CProtocolGetResponse response;
    if (!sent || !response.Execute(*port_)) {
        return false;
    }
    // At most four reads follow the first, and a silent one counts too, so the maker's name has to
    // come by the fifth read.
    for (int skipped = 0; skipped < kMaxLeadingLines && !response.GetText().Contains(kMaker); ++skipped) {
        // Silence is waited out; a line that does not end is not.
        if (!response.Execute(*port_) && !response.GetText().IsEmpty()) {
            return false;
        }
    }
    // The maker's name alone ends the loop above, so a reply such as "Zuzav7000" gets this far and
    // is refused here.
    if (!FindModel(response.GetText())) {
        return false;
    }
    identity_ = ParseIdentity(response.GetText());
    // One more reply must follow the identity line; without it the port is passed over, although
    // identity_ is already set.
    return response.Execute(*port_);
}

void CDriver::ReleaseDetector() {
    detector_.reset();
}

bool CDriver::Identify(AW::ADetectionHandler& handler) {
    if (!CINIFile().IsDetectionActive()) {
        return false;
    }
    // Has to come before the new detector is made: the destructor sets lastDetector to null, so an
    // old detector that ended only in the assignment below would wipe out the entry of the new
    // one.
    ReleaseDetector();
    ClearIdentity();
    detector_ = std::make_unique<CTestDevDetector>(GetLog());
    if (!detector_->Detect(handler)) {
        ReleaseDetector();
        return false;
    }
    Identity = detector_->GetIdentity();
    Port = detector_->GetPort();
    return Identity.Model == kModel6500 || Identity.Model == kModel6200;
}

}  // namespace F6500
