// The test reports.

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/host/F6500_host_records.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin/transfer/F6500_report_items.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_RO_Cursor.h"

namespace F6500 {

using XQRO::AwCDevice;
using XQRO::AwCTestReport;

namespace {

constexpr char16_t kFallbackTestKind[] = u"VDE 0701/0702";

/// The host keeps every object that it hands out until its caches are cleared.
constexpr std::size_t kStepsPerCacheFill = 200;

/// 0 when the host's list lacks the text.
std::int64_t FindTestKind(AW::CRoDatabase& database, const AnsiString& text) {
    AW::CRoCursor cursor(database, HostClass::kTestKind);
    for (cursor.Open1(); !cursor.isEof(); cursor.Next()) {
        const GRef<XQRO::AwCLuTestKind> kind = cursor.getCurRecord();
        if (kind->Get_TEXT() == text && kind->Get_LU_NO() != 0) {
            return kind->Get_LU_NO();
        }
    }
    return 0;
}

bool ReadSaveSnapshotDefault() {
    return IsHostOptionOn(u"SaveSnapshotDefault", true);
}

/// Once its report is written, a record is read only to name it, so its values and texts are freed at once rather
/// than stay until the commit beside all others. Assigning empty texts would keep their memory.
void KeepOnlyName(CProtokoll& record) {
    CProtokoll written = std::exchange(record, {});
    record.RecordId = std::move(written.RecordId);
    record.DeviceNo = std::move(written.DeviceNo);
    record.SourceFile = std::move(written.SourceFile);
    record.Pos = written.Pos;
    record.Place = written.Place;
}

bool SetFinalResult(const CProtokoll& record, GRef<AwCTestReport> report) {
    const bool passed = HasPassed(record);
    report->Set_FINAL_RSLT(passed ? kReportPassed : kReportFailed);
    return passed;
}

}  // namespace

/// What all reports of one write share.
struct CTransfer::CReportRun {
    std::int64_t TaskKindId;
    UnicodeString DefaultTestKind;
    CReportItems Items;
    GIdCache<AnsiString> TestKindIds{};
    AnsiString TesterManufacturer{AWU::gAddIn->GetCompanyName()};
    AnsiString TesterType{AWU::gAddIn->GetShortTitle()};
    AnsiString TestSession{};
    /// The report's field for the tester's name in full, found at the first report.
    std::optional<int> TesterNameField{};
    bool Protect = LacksTestingRight7() || DefaultReportProtection();
    bool TakeSnapshots = ReadSaveSnapshotDefault() && LacksTestingRight8();
    /// Of each device that this write makes, by its index in `fNewDevices`: its last record with a report.
    std::vector<std::size_t> LastRecordOfNewDevice{};
    /// The reports so far of each device that this write made, by its id.
    std::map<std::int64_t, std::vector<CStoredReport>> NewDeviceReports{};
};

void CTransfer::WriteTestReports(std::int64_t taskKindId, const CINIFile& settings) {
    // A new device's insert names its own action.
    ExplainOnce(u"saving test reports", [&] {
        CReportRun run{taskKindId, settings.DefaultTestKind.IsEmpty() ? kFallbackTestKind : settings.DefaultTestKind,
                       CReportItems(fDatabase)};
        run.TestSession = AnsiString(fTestSession);
        std::size_t steps = 0;
        const auto endStep = [&] {
            if (++steps % kStepsPerCacheFill == 0) {
                fDatabase.ClearCaches();
            }
        };

        fTypeIntervals.clear();
        run.LastRecordOfNewDevice.resize(fNewDevices.size());
        const auto getsReport = [&](std::size_t i) { return HasTests(fRecords[i]) && fDeviceIds[i] != 0; };
        for (std::size_t i = 0; i < fRecords.size(); ++i) {
            if (HasTests(fRecords[i]) && fNewDeviceOf[i]) {
                run.LastRecordOfNewDevice[*fNewDeviceOf[i]] = i;
            }
        }

        std::set<std::int64_t> testedDevices;
        for (std::size_t i = 0; i < fRecords.size(); ++i) {
            // In the order of their first records, as the device step would have inserted them.
            if (fNewDeviceOf[i]) {
                fDeviceIds[i] = InsertDevice(fNewDevices[*fNewDeviceOf[i]]);
            }
            if (!getsReport(i)) {
                fRefused.push_back(NameOf(fRecords[i], HasTests(fRecords[i]) ? EFlaw::DeviceRefused : EFlaw::NoTests));
                continue;
            }
            WriteTestReport(i, run);
            fWrittenPositions.push_back(fRecords[i].Pos);
            KeepOnlyName(fRecords[i]);
            if (!fNewDeviceOf[i]) {
                testedDevices.insert(fDeviceIds[i]);
            }
            Progress().Step();
            endStep();
        }

        // A device's status follows from all its reports, so it is worked out once, when they are there. Those that
        // this write made have had theirs with their last report.
        for (const std::int64_t deviceId : testedDevices) {
            UpdateDeviceStatus(deviceId);
            Application->ProcessMessages();
            endStep();
        }
    });
}

void CTransfer::WriteTestReport(std::size_t index, CReportRun& run) {
    const CProtokoll& record = fRecords[index];
    const std::int64_t deviceId = fDeviceIds[index];
    const auto device = Load<AwCDevice>(fDatabase, kIdField, deviceId);

    AW::ARoObject& object = Create(fDatabase, HostClass::kTestReport);
    const GRef<AwCTestReport> report = &object;
    report->Set_DEV_ID(deviceId);
    report->Set_REPORT_NO(AnsiString(fDatabase.GenTestReportNo(deviceId)));
    report->Set_F_TE_MANUFACTURER(0, run.TesterManufacturer);
    report->Set_F_TE_TYPE(0, run.TesterType);
    report->Set_F_TE_SERIAL_NO(0, AnsiString(record.TesterSerialNo));
    report->Set_F_USER_DEF(0, AnsiString(record.UserDef));
    report->Set_F_PROTECTED(run.Protect);
    // In full: the person may be one of the host's whose name Windows-1252 cannot hold.
    if (!run.TesterNameField) {
        run.TesterNameField = report->GetFieldNo(u"TESTER_NAME");
    }
    report->SetString(*run.TesterNameField,
                      !fReviewed && record.TesterName == kNoTesterName ? fTesterName : record.TesterName);
    if (!fTestSession.IsEmpty()) {
        report->Set_F_TEST_SESSION(run.TestSession);
    }
    report->Set_MEMO(AnsiString(record.Memo));
    SetTestKind(record, report, run);
    run.Items.Write(record, object);
    SetTestDates(index, device, report, run.TaskKindId, SetFinalResult(record, report));

    const std::int64_t reportId = report->Save() ? report->Get_REPORT_ID() : 0;
    if (reportId == 0) {
        throw Exception(Text(EIDS::MsgReportNotSaved));
    }
    if (run.TakeSnapshots) {
        fDatabase.InsertSnapshot(reportId);
    }
    const bool laterTestStored = LaterTestOfTheDayStored(deviceId, fTestDates[index], record.Pos);
    // Only the review writes a run in several steps; the direct import, in one, keeps no list of its reports.
    if (fReviewed) {
        fWriteReports[deviceId].push_back({reportId, fTestDates[index], record.Pos});
    }
    if (!fNewDeviceOf[index]) {
        UpdateDueDate(device, report, run.TaskKindId, laterTestStored);
        return;
    }
    // A device that this write made has no reports but its own, so its standard test and status are known without
    // reading them back, and it is saved once, with the last of them.
    if (run.TaskKindId != kNoTaskKind) {
        UpdateDueDate(device, report, run.TaskKindId, false);
    }
    std::vector<CStoredReport>& reports = run.NewDeviceReports[deviceId];
    reports.push_back(
        {reportId, report->Get_TEST_DATE(), report->Get_F_NEXT_TEST_DATE(), report->Get_FINAL_RSLT(), record.Pos});
    if (run.LastRecordOfNewDevice[*fNewDeviceOf[index]] == index) {
        FinishNewDevice(device, reports, report, run.TaskKindId);
        run.NewDeviceReports.erase(deviceId);
    }
}

void CTransfer::SetTestKind(const CProtokoll& record, GRef<AwCTestReport> report, CReportRun& run) {
    const AnsiString text(record.TestKind.IsEmpty() ? run.DefaultTestKind : record.TestKind);
    if (const std::int64_t id = run.TestKindIds.Get(text, [&] { return FindTestKind(fDatabase, text); }); id != 0) {
        report->Set_TEST_KIND(id);
    } else {
        report->Set_F_TEST_KIND(text);
    }
}

}  // namespace F6500
