// The driver's two imports. Each hands the run to a transfer, so they sit above it.

#include "BTL/forms/BTL_HourGlassCursor.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/dialogs/F6500_file_choice.h"
#include "addin/parser/F6500_text.h"
#include "addin/tester/F6500_com_messages.h"
#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_driver.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {
namespace {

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
    } catch (const CTesterFellSilent&) {
        // It has said after how many records.
        FinishImport(false);
    } catch (const AWU::CTimeoutException&) {
        // Silence before the first record: the tester may not be there at all.
        FinishImport(false);
        ShowWarning(
            ReplaceFirst(Text(EIDS::MsgTesterSentNothing), kPortNumberMark, IntToStr(settings.GetUsedPort() + 1LL)));
    } catch (const AWU::CPortException&) {
        // The line went, as when the plug is pulled. The exception's own text is no more than "PortError".
        FinishImport(false);
        ShowError(ReplaceFirst(Text(EIDS::MsgTesterLineLost), kPortNumberMark, IntToStr(settings.GetUsedPort() + 1LL)));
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

}  // namespace F6500
