// The driver's life, its port, and the two imports.

#include "addin/tester/F6500_driver.h"

#include "BTL/forms/BTL_HourGlassCursor.h"
#include "BTL/text/BTL_STR_Replace.h"
#include "addin/dialogs/F6500_dlg_com.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/dialogs/F6500_file_choice.h"
#include "addin/parser/F6500_text.h"
#include "addin/shell/F6500_ini_file.h"
#include "addin/shell/F6500_messages.h"
#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_testdevdetector.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_FileLogStream.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {
namespace {

constexpr char16_t kPortNumberMark[] = u"%PORTNR%";

// The steps of CCom_Port's time-outs.
constexpr int kOpeningStep = 0;
constexpr int kTransferStep = 1;

std::weak_ptr<CDriver> currentDriver;

void FinishImport(bool succeeded) {
    Progress().Finish();
    if (succeeded) {
        ShowInformation(Text(EIDS::MsgTransferEnded));
    }
}

/// An empty choice leaves it to the transfer to ask for one file. Nothing when the import is not to start.
std::optional<CImportFolder> OfferFolder(EFileKind fileKind) {
    if (!AskYesNo(Text(fileKind == EFileKind::FlkOnly ? EIDS::AskImportFlkFolder : EIDS::AskImportFolder))) {
        return CImportFolder();
    }
    std::optional<CImportFolder> folder = ChooseImportFolder(fileKind);
    if (folder && folder->Files.empty()) {
        ShowInformation(Text(EIDS::FolderWithoutFiles));
        return std::nullopt;
    }
    return folder;
}

bool TransferFiles(EFileKind fileKind, bool deviceTypesOnly, const CImportFolder& folder) {
    const BTL::CHourGlassCursorSQLWait busy;
    CTransfer transfer(nullptr);
    return deviceTypesOnly ? transfer.Run(true) : transfer.ReadReviewWrite(true, fileKind, folder.Files, folder.Path);
}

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

CDriver::~CDriver() {
    // The port writes to the log.
    ReleasePort();
}

void CDriver::ImportFromTester(EFileKind fileKind, bool deviceTypesOnly) {
    const CINIFile settings;
    if (settings.GetDataFileMode() != AWU::kDataFileFrom && !ConfirmPort(settings.GetUsedPort())) {
        return;
    }
    const CPublishedProgress progress;
    const BTL::CHourGlassCursor busy;
    Progress().PrepareImport();
    try {
        Progress().StartWithCursor();
        const bool succeeded = deviceTypesOnly ? CTransfer(Port.get()).Run(false)
                                               : CTransfer(Port.get()).ReadReviewWrite(false, fileKind, {}, {});
        FinishImport(succeeded);
    } catch (const AWU::CTimeoutException&) {
        FinishImport(false);
    }
}

void CDriver::ImportFromFile(EFileKind fileKind, bool deviceTypesOnly) {
    try {
        const CINIFile settings;
        const bool offerFolder = !deviceTypesOnly && settings.ImportFromDiversEscapFile;
        const std::optional<CImportFolder> folder = offerFolder ? OfferFolder(fileKind) : CImportFolder();
        if (!folder) {
            return;
        }
        const CPublishedProgress progress;
        Progress().PrepareImport();
        if (!settings.UseImportinterface) {
            Progress().StartWithCursor();
        }
        FinishImport(TransferFiles(fileKind, deviceTypesOnly, *folder));
    } catch (...) {
        ShowError(platform::CurrentExceptionMessage());
    }
}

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
    ReleasePort();
    Application->ProcessMessages();
    Port = std::make_unique<CCom_Port>(WIN::ECom{portIndex}, GetLog(), kOpeningStep);
    const bool exists = Port->Exists();
    if (exists && Port->IsOpen()) {
        Port->SetReadTimeouts(kTransferStep);
        return true;
    }
    ReleasePort();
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
