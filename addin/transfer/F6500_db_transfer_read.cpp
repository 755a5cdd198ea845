// Reading from the tester, the data file and export files. From the raw record on, all take the same road.

#include <algorithm>
#include <iterator>
#include <utility>

#include "BTL/forms/BTL_ActionThread.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "addin/base/F6500_i18n.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/base/F6500_utilities.h"
#include "addin/dialogs/F6500_dlg_msg.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/dialogs/F6500_dlg_serialno.h"
#include "addin/dialogs/F6500_file_choice.h"
#include "addin/parser/F6500_conversion.h"
#include "addin/parser/F6500_copies.h"
#include "addin/parser/F6500_cutting.h"
#include "addin/parser/F6500_file_data.h"
#include "addin/parser/F6500_text.h"
#include "addin/tester/F6500_com_messages.h"
#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_com_protocol.h"
#include "addin/tester/F6500_driver.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_FileDataStream.h"
#include "addin_base/AWU_FileLogStream.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Clock.h"
#include "platform/win/Files.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"

namespace F6500 {
namespace {

/// How long the waiting dialog stays deaf between two looks at the port, in milliseconds.
constexpr std::uint32_t kPollInterval = 20;

/// Beside the data file, the new one while it is written.
constexpr char16_t kNewFileSuffix[] = u".new";

bool AskSerialNo(UnicodeString& serialNo) {
    return BTL::GAuto_FormPtr<TDLG_SerialNo>()->Execute(serialNo);
}

/// A step answers false when the line sends on and on without ever ending a block.
template <class Step>
Step Receive(CCom_Port& port) {
    Step step;
    if (!step.Execute(port)) {
        throw Exception(Text(EIDS::MsgLineNoise));
    }
    return step;
}

/// What the user is shown of bytes that are no record: control bytes by their names, line ends as blanks, and no more
/// than the start of a long text.
UnicodeString ShownTail(std::string_view bytes) {
    static constexpr const char* kControlNames[] = {
        "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
        "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};
    constexpr std::size_t kShownLength = 40;
    std::string shown;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '\r' || byte == '\n') {
            shown += shown.ends_with(' ') ? "" : " ";
        } else if (value < std::size(kControlNames)) {
            shown += std::string("<") + kControlNames[value] + ">";
        } else {
            shown += byte;
        }
        if (shown.size() > kShownLength) {
            shown.resize(kShownLength);
            return UnicodeString(AnsiString(shown)) + u"…";
        }
    }
    return UnicodeString(AnsiString(shown));
}

/// An incomplete read of a record makes a damaged record, not a failed transfer; only endless noise does.
CDeviceDataProtocol ReceiveRecords(CCom_Port& port, const AnsiString& begun) try {
    CDeviceDataProtocol step(begun);
    step.Execute(port);
    if (!step.GetTail().empty()) {
        ShowWarning(ReplaceFirst(Text(EIDS::MsgTailAfterDataEnd), u"%1", ShownTail(step.GetTail())));
    }
    return step;
} catch (const CLineNoiseException&) {
    throw Exception(Text(EIDS::MsgLineNoise));
} catch (const CTesterFellSilent& silence) {
    ShowWarning(ReplaceFirst(Text(EIDS::MsgTesterFellSilent), u"%1",
                             IntToStr(static_cast<std::int64_t>(silence.GetRecordCount()))));
    throw;
}

/// The start block names the tester's model, which decides how the site lines of its records are read, and no
/// firmware: the data file keeps the model in the device block's firmware line, which nothing else fills, so that the
/// records read back from it go to the customers and locations that they went to from the line.
///
/// A write that fails, on a full disk, leaves the former data file whole rather than cut off: a cut at a block's end
/// would show no sign, and the records after it would be missing from a run that reads the file. So the new file takes
/// the former one's place only once it is whole.
void WriteDataFile(const UnicodeString& serialNo, const UnicodeString& model, const std::vector<CProtokoll>& raw) {
    const UnicodeString path = AWU::gAddIn->GetDataFileName();
    const UnicodeString written = path + kNewFileSuffix;
    try {
        AWU::CFileDataStream file(written, /*write=*/true, /*binary=*/true);
        AWU::CTestDevInfo tester;
        tester.Manufacturer = AWU::gAddIn->GetCompanyName();
        tester.Type = AWU::gAddIn->GetShortTitle();
        tester.SerialNo = serialNo;
        tester.Firmware = model;
        file.WriteDeviceInfo(tester);
        for (const CProtokoll& record : raw) {
            file.WriteData(AnsiString(record.Text));
        }
    } catch (const EStreamError&) {
        // The stream's own text names neither the file nor the cause.
        const std::uint32_t error = GetLastError();
        DeleteFile(written);
        throw EWriteError(FileProblemText(EIDS::MsgWorkFileNotWritten, path, error));
    } catch (...) {
        DeleteFile(written);
        throw;
    }
    // A link in the data file's place, even one that leads nowhere, gives way to the new file.
    if (!platform::DetachFromLink(path) || (FileExists(path) && !DeleteFile(path)) || !MoveFile(written, path)) {
        throw EWriteError(FileProblemText(EIDS::MsgDataFileNotReplaced, path, GetLastError()));
    }
}

void LogDamagedRecord(std::size_t index) {
    const auto driver = GetDriver();
    if (AWU::CFileLogStream* const log = driver ? driver->GetLog() : nullptr) {
        log->WriteText(FormatString("\t\t\t>>>>>>>>\tRECORD NR %d HAS DAMAGED RECORD DATA\t<<<<<<<<\n\n",
                                    static_cast<int>(index)));
    }
}

}  // namespace

bool CTransfer::Read(bool fromFile, const std::vector<UnicodeString>& fileNames, const UnicodeString& folder) {
    Progress().PrepareRead(kReadSteps);
    bool read = false;
    if (!fromFile) {
        read = ReadFromTester();
    } else if (!fileNames.empty()) {
        read = ReadFromFiles(fileNames, folder);
    } else {
        const UnicodeString path = ChooseImportFile(fImportMode);
        read = !path.IsEmpty() && ReadFromFile(path);
    }
    if (!fTails.IsEmpty()) {
        ShowWarning(ReplaceFirst(Text(EIDS::MsgTailsInFiles), u"%1", std::exchange(fTails, {})));
    }
    // The run is judged as a whole: a restart, a tester that sends its memory twice, and files that overlap bring
    // copies of one record, which is one record.
    JoinCopies(fRecords);
    // After the join: a copy that a restart cut before its tester's line is no record that lacks one.
    fRecordsHaveTester = std::ranges::all_of(
        fRecords, [this](const CProtokoll& record) { return HasTesterName(record) || !IsSound(record); });
    return read;
}

bool CTransfer::ReadFromTester() {
    const CINIFile settings;
    const AWU::EDataFileMode mode = settings.GetDataFileMode();
    std::vector<CProtokoll> raw;
    if (mode != AWU::kDataFileFrom) {
        const std::optional<UnicodeString> startBlock = ReceiveStartBlock(settings);
        if (!startBlock) {
            // The user may wonder whether a part of the transfer went in, and whether the tester still has it all.
            ShowInformation(Text(EIDS::MsgTransferCancelled));
            return false;
        }
        raw = ReceiveRecords(*fPort, fRecordsBegun).GetRecords();
        // Only now may a question be asked: the tester does not wait for the answer.
        if (!TakeStartBlock(*startBlock, raw)) {
            return false;
        }
        if (mode != AWU::kDataFileNone) {
            WriteDataFile(fTesterSerialNo, fTesterModel, raw);
        }
    }
    if (mode == AWU::kDataFileVia || mode == AWU::kDataFileFrom) {
        std::vector<CProtokoll> stored;
        // The run has asked for a serial number that the start block lacked; the same question again would refuse
        // records that the run without the data file takes.
        if (!ReadDataFile(stored, /*askForSerialNo=*/mode == AWU::kDataFileFrom)) {
            return false;
        }
        if (mode == AWU::kDataFileVia) {
            if (!std::ranges::equal(stored, raw, {}, &CProtokoll::Text, &CProtokoll::Text)) {
                throw Exception(Text(EIDS::MsgDataFileIncomplete));
            }
            // The file keeps the text alone, which tells that a block is damaged but not always why.
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i].Damaged) {
                    MarkDamaged(stored[i], raw[i].Flaw, raw[i].FlawLine);
                }
            }
        }
        raw = std::move(stored);
    }
    if (mode != AWU::kDataFileInto) {
        AppendRecords(std::move(raw));
    }
    return true;
}

/// Nothing when the user gives up waiting for it.
std::optional<UnicodeString> CTransfer::ReceiveStartBlock(const CINIFile& settings) {
    const bool manual = settings.Transfer == ETransferStart::Manual ||
                        (settings.Transfer == ETransferStart::Ask && AskYesNo(Text(EIDS::MsgAskManualStart)));
    fRecordsBegun = {};
    if (!manual) {
        if (!SendStartCodes()) {
            return std::nullopt;
        }
        const CDeviceSBProtocol step = Receive<CDeviceSBProtocol>(*fPort);
        fRecordsBegun = step.GetRecordsBegun();
        return step.GetText();
    }

    TDLG_MSG* const dialog = gDLG_MSG.GetForm();
    fWaitThread.reset(platform::Create<BTL::TActionThreadWithForm>(dialog, /*suspended=*/true, /*processMessages=*/true,
                                                                   /*synchronised=*/true));
    fWaitThread->OnAction = Bind<&CTransfer::WaitForStartBlock>(this);
    dialog->SetMessageState(TDLG_MSG::EMessageState::WaitingForTester);
    const bool received = dialog->Run(*fWaitThread);
    fWaitThread.reset();
    if (fWaitFailure) {
        try {
            std::rethrow_exception(fWaitFailure);
        } catch (const CStartBlockBroken&) {
            // Not a tester that is not there, as silence before the start block would be.
            ShowWarning(Text(EIDS::MsgStartBlockBroken));
            throw CTesterFellSilent(0);
        }
    }
    return received ? fStartBlock : std::nullopt;
}

/// False when the user cancels during the pauses between the codes, which a hand-edited setting can make long.
bool CTransfer::SendStartCodes() {
    TDLG_PROGRESSBAR& progress = Progress();
    // The next phase's Prepare hides the button again, also after an exception.
    progress.SetShowCancel(true);
    CStartTransferProtocol start([&] { return progress.UserCancel; });
    start.Execute(*fPort);
    progress.SetShowCancel(false);
    return !start.WasCancelled();
}

/// Runs on the main thread, again and again while the waiting dialog shows.
void CTransfer::WaitForStartBlock() {
    try {
        if (!fStartBlock && !fWaitFailure) {
            // A read would block for seconds, and Cancel with it. A line that is gone is left to the read to report.
            std::uint32_t waiting = 0;
            std::uint32_t unsent = 0;
            if (fPort->BytesInQueues(waiting, unsent) && waiting == 0) {
                return Sleep(kPollInterval);
            }
            const BTL::CHourGlassCursorAppStart busy;
            const CDeviceSBProtocol step = Receive<CDeviceSBProtocol>(*fPort);
            fRecordsBegun = step.GetRecordsBegun();
            fStartBlock = step.GetText();
        }
    } catch (const CStartBlockBroken&) {
        // The rest of the block would be taken for a start block of its own.
        fWaitFailure = std::current_exception();
    } catch (const AWU::CTimeoutException&) {
        return;
    } catch (...) {
        fWaitFailure = std::current_exception();
    }
    fWaitThread->CloseForm(mrOk);
}

/// False when the block has no serial number and the user cancels the question for it.
bool CTransfer::TakeStartBlock(const UnicodeString& startBlock, std::vector<CProtokoll>& raw,
                               const UnicodeString& sourceFile) {
    if (auto record = FindRecordInStartBlock(startBlock)) {
        raw.insert(raw.begin(), std::move(*record));
    }
    fTesterModel = {};
    ParseModel(startBlock, fTesterModel);
    const std::optional<UnicodeString> serialNo = ParseStartBlock(startBlock);
    fTesterSerialNo = serialNo.value_or(u"");
    if (!serialNo && !raw.empty() && HasUnreadableSerialNo(startBlock)) {
        // A restart or a stray byte broke the line. The records are the tester's all the same, but of no serial number
        // that the user could tell, so they are stored with none, and that is said.
        ShowWarning(sourceFile.IsEmpty() ? Text(EIDS::MsgSerialNoUnreadable)
                                         : ReplaceFirst(Text(EIDS::MsgSerialNoUnreadableInFile), u"%1", sourceFile));
        return true;
    }
    return serialNo || raw.empty() || AskSerialNo(fTesterSerialNo);
}

bool CTransfer::ReadDataFile(std::vector<CProtokoll>& raw, bool askForSerialNo) {
    AWU::CFileDataStream file(/*write=*/false, /*binary=*/true);
    const AWU::CTestDevInfo tester = file.ReadDeviceInfo();
    // Bytes without a whole header and device block before them may hold any number of records, of which none could
    // be named.
    if (!file.HasDeviceInfo() && file.IsCutOff()) {
        throw Exception(Text(EIDS::MsgDataFileIncomplete));
    }
    fTesterSerialNo = tester.SerialNo;
    fTesterModel = tester.Firmware;
    for (std::optional<AnsiString> block = file.ReadData(); block; block = file.ReadData()) {
        Append(raw, RawRecord(block->view()));
    }
    if (file.IsCutOff()) {
        raw.push_back({.Damaged = true, .Flaw = EFlaw::CutOff});
    }
    if (raw.empty() || !fTesterSerialNo.IsEmpty() || !askForSerialNo) {
        return true;
    }
    if (AskSerialNo(fTesterSerialNo) && fTesterSerialNo.IsEmpty()) {
        ShowWarning(Text(EIDS::MsgNoSerialNo));
    }
    return !fTesterSerialNo.IsEmpty();
}

/// The last file decides whether the run goes on.
bool CTransfer::ReadFromFiles(const std::vector<UnicodeString>& fileNames, const UnicodeString& folder) {
    bool read = true;
    fSeveralFiles = fileNames.size() > 1;
    UnicodeString fruitless;
    for (const UnicodeString& name : fileNames) {
        const std::size_t countBefore = fRecords.size();
        const UnicodeString path = IncludeTrailingPathDelimiter(folder) + name;
        try {
            read = ReadFromFile(path);
        } catch (const EStreamError&) {
            // Nothing is stored before every file is read, so none of the folder's files is imported.
            throw Exception(ReplaceFirst(Text(EIDS::MsgFolderFileUnreadable), u"%1", platform::ShownPath(path)));
        }
        const bool headUnreadable = !fUnreadableHeads.empty() && fUnreadableHeads.back() == ExtractFileName(name);
        if (fRecords.size() == countBefore && !headUnreadable) {
            fruitless += (fruitless.IsEmpty() ? u"" : u", ") + name;
        }
    }
    if (read && !fruitless.IsEmpty()) {
        ShowWarning(ReplaceFirst(Text(EIDS::MsgFilesWithoutRecords), u"%1", fruitless));
    }
    if (read) {
        ReportUnreadableHeads();
    }
    return read;
}

bool CTransfer::ReadFromFile(const UnicodeString& path) try {
    Application->ProcessMessages();
    // A device or a pipe may send on and on, and its reading would never end.
    if (const int attributes = FileGetAttr(path); attributes != faInvalid && (attributes & faSysFile) != 0) {
        throw Exception(ReplaceFirst(Text(EIDS::MsgNotAPlainFile), u"%1", platform::ShownPath(path)));
    }
    CFlkFileData file(path, GetWorkingFolder());
    const UnicodeString header = file.ReadHeader();
    std::vector<CProtokoll> raw = file.ReadRecords();
    if (file.HeadUnreadable()) {
        fUnreadableHeads.push_back(ExtractFileName(path));
    }
    if (!TakeStartBlock(header, raw, ExtractFileName(path))) {
        return false;
    }
    if (!file.Tail().empty()) {
        fTails += (fTails.IsEmpty() ? u"" : u"; ") + ExtractFileName(path) + u": " + ShownTail(file.Tail());
    }
    AppendRecords(std::move(raw), ExtractFileName(path));
    return true;
} catch (const CTooManyRecords&) {
    throw Exception(ReplaceFirst(Text(EIDS::MsgTooManyRecords), u"%1", ExtractFileName(path)));
} catch (const EFOpenError&) {
    // Still a stream error, which a folder's import tells in its own words.
    throw EFOpenError(FileProblemText(EIDS::MsgExportFileUnreadable, path, GetLastError()));
} catch (const EReadError&) {
    throw EReadError(FileProblemText(EIDS::MsgExportFileUnreadable, path, GetLastError()));
}

void CTransfer::AppendRecords(std::vector<CProtokoll> raw, const UnicodeString& sourceFile) {
    const BTL::CHourGlassCursorSQLWait busy;
    const CINIFile settings;
    Ci18n texts;
    const CConversionRules rules{CLabels([&](EIDS id) { return texts.GetString(id); }),
                                 fTesterModel,
                                 settings.Firmware,
                                 fImportMode,
                                 settings.UseImportinterface,
                                 settings.SaveDepartmentAsLocation};
    // The reader's list grew by doubling. Fitted now, while its blocks are bare texts, it is not copied again once the
    // converted records fill it.
    raw.shrink_to_fit();
    std::vector<CProtokoll> records = ConvertRecords(std::move(raw), rules);
    const std::size_t first = fRecords.size();
    for (std::size_t i = 0; i < records.size(); ++i) {
        CProtokoll& record = records[i];
        if (record.Damaged) {
            LogDamagedRecord(i);
        }
        // Nothing reads the raw text once it is converted, and a run may hold many records. Assigning an empty text
        // would keep its memory.
        std::exchange(record.Text, {});
        // One transfer, and one export file, is one tester's, whatever a restart has garbled in a later start block,
        // so that the same bytes give the same rows over the line and from a file.
        record.TesterSerialNo = fTesterSerialNo;
        record.SourceFile = sourceFile;
        record.Pos = static_cast<std::int32_t>(first + i);
        // The user counts the records of the file that the warning names, not of all files read before it.
        record.Place = static_cast<std::int32_t>(i);
    }
    if (fRecords.empty()) {
        fRecords = std::move(records);
    } else {
        fRecords.insert(fRecords.end(), std::make_move_iterator(records.begin()),
                        std::make_move_iterator(records.end()));
    }
}

}  // namespace F6500
