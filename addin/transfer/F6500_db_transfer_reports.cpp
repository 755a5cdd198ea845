// The test reports.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/host/F6500_host_records.h"
#include "addin/parser/F6500_identity.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin/transfer/F6500_report_items.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_RO_Cursor.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {

using XQRO::AwCDevice;
using XQRO::AwCTestReport;

namespace {

constexpr char16_t kFallbackTestKind[] = u"VDE 0701/0702";

/// The host keeps every object that it hands out until its caches are cleared.
constexpr std::size_t kStepsPerCacheFill = 200;

constexpr int kReportDeviceField = 1;
constexpr char16_t kReportPersonField[] = u"TESTER_NAME";

/// The head of a report that an earlier import stored, by which a record is held against it before its items are.
struct CHeldReport {
    std::int64_t Id = 0;
    double Day = 0;
    UnicodeString TesterKey;
    UnicodeString Person;
    std::int64_t Result = 0;
    UnicodeString TestNumber;  ///< As `StoredTestNumberOf` kept it; empty for a report of an older import.
    bool Taken = false;        ///< A record of this write holds it again.
};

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
    /// The reports that earlier imports stored of each known device that a record of this write meets, by its id.
    std::map<std::int64_t, std::vector<CHeldReport>> Held{};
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
            // A device that this write made has no reports of earlier imports.
            if (!fNewDeviceOf[i] && IsHeldAlready(i, run)) {
                fHeldPositions.push_back(fRecords[i].Pos);
                KeepOnlyName(fRecords[i]);
                endStep();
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
            UpdateDeviceStatus(deviceId, taskKindId);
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
    // Later imports rank the report among its tester's tests of the day by this number.
    if (const UnicodeString number = StoredTestNumberOf(record); !number.IsEmpty()) {
        report->Set_F_USER_DEF(kReportTestNumberSlot, AnsiString(number));
    }
    report->Set_F_PROTECTED(run.Protect);
    // In full: the person may be one of the host's whose name Windows-1252 cannot hold.
    if (!run.TesterNameField) {
        run.TesterNameField = report->GetFieldNo(u"TESTER_NAME");
    }
    report->SetString(*run.TesterNameField, PersonOf(record));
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
    CTestOrder test = OrderOf(record);
    // The device's status and due date follow from all its reports once they are written.
    if (run.TaskKindId != kNoTaskKind) {
        UpdateDueDate(device, report, run.TaskKindId);
    }
    if (!fNewDeviceOf[index]) {
        fWriteReports[deviceId].push_back({reportId, std::move(test)});
        return;
    }
    // A device that this write made has no reports but its own, so its standard test and status are known without
    // reading them back, and it is saved once, with the last of them.
    std::vector<CStoredReport>& reports = run.NewDeviceReports[deviceId];
    reports.push_back(
        {reportId, report->Get_TEST_DATE(), report->Get_F_NEXT_TEST_DATE(), report->Get_FINAL_RSLT(), std::move(test)});
    if (run.LastRecordOfNewDevice[*fNewDeviceOf[index]] == index) {
        FinishNewDevice(device, reports, report, run.TaskKindId);
        run.NewDeviceReports.erase(deviceId);
    }
}

UnicodeString CTransfer::PersonOf(const CProtokoll& record) const {
    return !fReviewed && record.TesterName == kNoTesterName ? fTesterName : record.TesterName;
}

bool CTransfer::IsHeldAlready(std::size_t index, CReportRun& run) {
    const CProtokoll& record = fRecords[index];
    const std::int64_t deviceId = fDeviceIds[index];
    const auto [held, unread] = run.Held.try_emplace(deviceId);
    if (unread) {
        AW::CRoCursor cursor(fDatabase, HostClass::kTestReport);
        if (cursor.Open4(AW::CRoKey(deviceId), AW::CRoFieldNos(kReportDeviceField), AW::CRoFieldNos(kIdField))) {
            std::optional<std::int32_t> serialNoField;
            std::optional<std::int32_t> personField;
            std::optional<std::int32_t> numberField;
            for (; !cursor.isEof(); cursor.Next()) {
                const GRef<AwCTestReport> report = cursor.getCurRecord();
                // One that an earlier write of this run stored is another test of the run, not this one.
                if (RunTestOf(deviceId, report->Get_REPORT_ID())) {
                    continue;
                }
                if (!serialNoField) {
                    serialNoField = report->GetFieldNo(kReportSerialNoField);
                    personField = report->GetFieldNo(kReportPersonField);
                    numberField = report->GetFieldNo(kReportTestNumberField);
                }
                held->second.push_back({report->Get_REPORT_ID(), std::floor(double{report->Get_TEST_DATE()}),
                                        TesterKeyOf(report->GetString(*serialNoField)), report->GetString(*personField),
                                        report->Get_FINAL_RSLT(), Trim(report->GetString(*numberField))});
            }
        }
    }
    const double day = std::floor(double{fTestDates[index]});
    const UnicodeString testerKey = TesterKeyOf(record.TesterSerialNo);
    const UnicodeString person = PersonOf(record);
    const std::int64_t result = HasPassed(record) ? kReportPassed : kReportFailed;
    // A test that reads as another did is still another test where both numbers are known and differ.
    const UnicodeString number = StoredTestNumberOf(record);
    std::optional<std::vector<CItemFields>> items;
    for (CHeldReport& stored : held->second) {
        if (stored.Taken || stored.Day != day || stored.TesterKey != testerKey || stored.Person != person ||
            stored.Result != result ||
            (!number.IsEmpty() && !stored.TestNumber.IsEmpty() && number != stored.TestNumber)) {
            continue;
        }
        // Only a report whose head matches has its items read.
        if (!items) {
            items = run.Items.Describe(record);
        }
        const auto report = Load<AwCTestReport>(fDatabase, kIdField, stored.Id);
        if (report && CReportItems::Read(*report) == *items) {
            stored.Taken = true;
            fWriteReports[deviceId].push_back({stored.Id, OrderOf(record)});
            return true;
        }
    }
    return false;
}

bool CTransfer::HoldsOnlyRecord(std::int64_t deviceId, const CProtokoll& record, TDateTime tested, bool samePerson) {
    const double day = std::floor(double{tested});
    const UnicodeString testerKey = TesterKeyOf(record.TesterSerialNo);
    const std::int64_t result = HasPassed(record) ? kReportPassed : kReportFailed;
    std::vector<std::int64_t> sameHeads;
    {
        AW::CRoCursor cursor(fDatabase, HostClass::kTestReport);
        if (!cursor.Open4(AW::CRoKey(deviceId), AW::CRoFieldNos(kReportDeviceField), AW::CRoFieldNos(kIdField))) {
            return true;
        }
        std::optional<std::int32_t> serialNoField;
        std::optional<std::int32_t> personField;
        for (; !cursor.isEof(); cursor.Next()) {
            const GRef<AwCTestReport> report = cursor.getCurRecord();
            if (!serialNoField) {
                serialNoField = report->GetFieldNo(kReportSerialNoField);
                personField = report->GetFieldNo(kReportPersonField);
            }
            if (std::floor(double{report->Get_TEST_DATE()}) != day ||
                TesterKeyOf(report->GetString(*serialNoField)) != testerKey || report->Get_FINAL_RSLT() != result ||
                (samePerson && report->GetString(*personField) != PersonOf(record))) {
                return false;
            }
            sameHeads.push_back(report->Get_REPORT_ID());
        }
    }
    if (sameHeads.empty()) {
        return true;
    }
    CReportItems items(fDatabase);
    const std::vector<CItemFields> described = items.Describe(record);
    return std::ranges::all_of(sameHeads, [&](std::int64_t id) {
        const auto report = Load<AwCTestReport>(fDatabase, kIdField, id);
        return report && CReportItems::Read(*report) == described;
    });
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
