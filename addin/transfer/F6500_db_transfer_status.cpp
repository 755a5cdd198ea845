// When a device is to be tested next, and what its reports say of it.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "BTL/core/BTL_DateTimeUtilities.h"
#include "addin/base/F6500_messages.h"
#include "addin/host/F6500_host_records.h"
#include "addin/parser/F6500_dates.h"
#include "addin/parser/F6500_identity.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "hostlink/AW_RO_Cursor.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {

using XQRO::AwCDevice;
using XQRO::AwCDeviceDueDate;
using XQRO::AwCDeviceTask;
using XQRO::AwCDevType;
using XQRO::AwCTestReport;

namespace {

constexpr int kReportDeviceField = 1;
constexpr int kDeviceNumberField = 8;

enum EStatus { kStatusGood = 3, kStatusBad = 4, kStatusInconclusive = 5 };

constexpr char kDueDateChanged[] = "A";
constexpr char kDueDateInserted[] = "I";

enum EIntervalUnit { kUnitUnset = -1, kYears = 1, kMonths = 2, kWeeks = 3, kDays = 4 };

constexpr int kMonthsPerYear = 12;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// Dates run from the year 1 to 9999. An interval that reaches beyond, such as 9999 years for "never again", gives the
// last (or first) day rather than stop the whole import.

TDateTime FirstDay() {
    return EncodeDate(kFirstYear, 1, 1);
}

TDateTime LastDay() {
    return EncodeDate(kLastYear, kMonthsPerYear, 31);
}

TDateTime WithinCalendar(TDateTime date) {
    return std::clamp<double>(date, FirstDay(), LastDay());
}

/// `add` adds the months to the date where the calendar holds the result.
template <class Add>
TDateTime MonthsLater(TDateTime date, std::int64_t months, Add add) {
    const TDateTimeParts parts = DecodeDateTime(date);
    const std::int64_t month = std::int64_t{parts.year} * kMonthsPerYear + parts.month - 1 + months;
    if (month < std::int64_t{kFirstYear} * kMonthsPerYear) {
        return FirstDay();
    }
    if (month >= std::int64_t{kLastYear + 1} * kMonthsPerYear) {
        return LastDay();
    }
    return add();
}

struct CInterval {
    int Count;
    int Unit;

    /// Nothing for a unit that is no span of time.
    std::optional<TDateTime> After(TDateTime date) const {
        switch (Unit) {
            case kYears:
                return MonthsLater(date, std::int64_t{Count} * kMonthsPerYear,
                                   [&] { return BTL::IncYear(date, Count); });
            case kMonths: return MonthsLater(date, Count, [&] { return BTL::IncMonth(date, Count); });
            case kWeeks: return WithinCalendar(BTL::IncWeek(date, Count));
            case kDays: return WithinCalendar(BTL::IncDay(date, Count));
            default: return std::nullopt;
        }
    }
};

/// A hazard class whose interval is not set takes that of the next lower one.
template <class CountOf, class UnitOf>
CInterval IntervalFor(int hazardClass, CountOf countOf, UnitOf unitOf) {
    hazardClass = std::clamp(hazardClass, 0, kHazardClassCount - 1);
    while (hazardClass > 0 && unitOf(hazardClass) == kUnitUnset) {
        --hazardClass;
    }
    return {countOf(hazardClass), unitOf(hazardClass)};
}

template <class TypeOrTask>
CInterval IntervalFor(GRef<AwCDevice> device, GRef<TypeOrTask> source) {
    return IntervalFor(
        device->Get_F_HAZARD_CLASS(), [&](int hazardClass) { return source->Get_F_INTERVAL(hazardClass); },
        [&](int hazardClass) { return source->Get_F_INTERVAL_UNIT(hazardClass); });
}

GRef<AwCDeviceTask> FindTask(GRef<AwCDevType> type, std::int64_t taskKindId) {
    const GRef<XQRO::AwCDeviceTaskList> tasks = type ? type->GetList20() : nullptr;
    const int count = tasks ? tasks->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const GRef<AwCDeviceTask> task = tasks->GetItem(i)->GetRef1();
        if (task && task->GetRef2() && task->GetRef2()->Get_K_ID() == taskKindId) {
            return task;
        }
    }
    return nullptr;
}

GRef<AwCDeviceDueDate> FindDueDate(GRef<XQRO::AwCDeviceDueDates> dueDates, std::int64_t taskKindId) {
    for (int i = 0, count = dueDates->GetCount(); i < count; ++i) {
        if (const auto dueDate = dueDates->GetItem(i); dueDate->Get_K_TASK_KIND_ID() == taskKindId) {
            return dueDate;
        }
    }
    return nullptr;
}

/// For the device as a whole. The report may be one that the host made.
EStatus DeviceStatusOf(std::int64_t finalResult) {
    return finalResult == kReportPassed || finalResult == kReportPassedWithRemarks ? kStatusGood : kStatusBad;
}

/// For the device's standard test, and for a due date. The report is one that this import has written.
EStatus TestStatusOf(std::int64_t finalResult) {
    switch (finalResult) {
        case kReportFailed: return kStatusBad;
        case kReportInconclusive: return kStatusInconclusive;
        default: return kStatusGood;
    }
}

/// False when the device has a later standard test.
bool SetStandardTest(GRef<AwCDevice> device, TDateTime tested, TDateTime next, std::int64_t finalResult) {
    if (tested < device->Get_F_LAST_STANDARD_TEST()) {
        return false;
    }
    device->Set_F_STATUS_OF_STANDARD_TEST(TestStatusOf(finalResult));
    device->Set_F_LAST_STANDARD_TEST(tested);
    device->Set_F_NEXT_STANDARD_TEST(next);
    return true;
}

/// Sets the device's references to its first, previous and latest report, and what the latest says. `order` is that
/// of `CTransfer::CountingOrder`; `reportAt(i)` gives the host's record of the i-th report.
template <class Stored, class ReportAt>
void SetStatus(GRef<AwCDevice> device, const std::vector<Stored>& reports, const std::vector<std::size_t>& order,
               ReportAt reportAt) {
    const Stored& latest = reports[order.back()];
    device->SetRef8(reportAt(order.front()));
    device->SetRef7(reportAt(order.size() > 1 ? order[order.size() - 2] : order.back()));
    device->SetRef6(reportAt(order.back()));
    // The host may hold a later test than any of the reports, whose own report was removed or stored by other means.
    // Its failure must not be cleared by an older test; an older failure still counts.
    if (device->Get_LAST_SAFETY_TEST() > latest.Tested && device->Get_STATUS() != kStatusGood) {
        return;
    }
    device->Set_LAST_SAFETY_TEST(latest.Tested);
    device->Set_NEXT_SAFETY_TEST(latest.Next);
    device->Set_STATUS(DeviceStatusOf(latest.Result));
}

void CopyToDueDate(TDateTime tested, TDateTime next, std::int64_t finalResult, GRef<AwCDeviceDueDate> dueDate,
                   const char* userStatus) {
    dueDate->Set_F_USER_STATUS(userStatus);
    dueDate->Set_F_STATUS(TestStatusOf(finalResult));
    dueDate->Set_F_LAST_DATE(tested);
    dueDate->Set_F_DATE(next);
}

void CopyToDueDate(GRef<AwCTestReport> report, GRef<AwCDeviceDueDate> dueDate, const char* userStatus) {
    CopyToDueDate(report->Get_TEST_DATE(), report->Get_F_NEXT_TEST_DATE(), report->Get_FINAL_RSLT(), dueDate,
                  userStatus);
}

/// Whether the test counts among one tester's tests of one item by its number.
bool IsRanked(const std::optional<CTransfer::CTestOrder>& test) {
    return test && test->Number && !test->TesterKey.IsEmpty();
}

/// Null when the user may not store one.
GRef<AwCDeviceDueDate> InsertDueDate(AW::CRoDatabase& database, GRef<AwCDevice> device, GRef<AwCTestReport> report,
                                     std::int64_t taskKindId) {
    if (!HasTableRight2(HostClass::kDueDate, database)) {
        return nullptr;
    }
    const GRef<AwCDeviceDueDate> dueDate = &Create(database, HostClass::kDueDate);
    dueDate->SetRef0(device);
    CopyToDueDate(report, dueDate, kDueDateInserted);
    if (const auto task = FindTask(device->GetRef1(), taskKindId)) {
        dueDate->Set_K_TASK_ID(task->Get_K_ID());
    }
    dueDate->Set_K_TASK_KIND_ID(taskKindId);
    SaveChange(database, HostClass::kDueDate, dueDate);
    // Only a user who may change reports links the new due date, to its device as to the report.
    if (HasTableRight2(HostClass::kTestReport, database)) {
        device->GetList15()->AddItem(dueDate);
    }
    return dueDate;
}

}  // namespace

UnicodeString StoredTestNumberOf(const CProtokoll& record) {
    const bool ranks = TestNumberOf(record.RecordId) && !TesterKeyOf(record.TesterSerialNo).IsEmpty() &&
                       record.Review->PrintedDeviceNo.IsEmpty();
    return ranks ? TestNumberKeyOf(record.RecordId) : UnicodeString();
}

void CTransfer::SetTestDates(std::size_t index, GRef<AwCDevice> device, GRef<AwCTestReport> report,
                             std::int64_t taskKindId, bool passed) {
    const TDateTime tested = fTestDates[index];
    const auto setNext = [&](std::optional<TDateTime> next) {
        report->Set_F_NEXT_TEST_DATE(next ? *next : DefaultNextTestDate(index));
    };
    report->Set_TEST_DATE(tested);
    if (!passed) {
        return setNext(tested);
    }
    if (taskKindId == kNoTaskKind) {
        // Many devices share a type, and the types do not change while the reports are written.
        const auto [known, unread] = fTypeIntervals.try_emplace(device->Get_TYPE_ID());
        if (unread) {
            if (const GRef<AwCDevType> type = device->GetRef1()) {
                CTypeIntervals& intervals = known->second.emplace();
                for (int i = 0; i < kHazardClassCount; ++i) {
                    intervals.Counts[i] = type->Get_F_INTERVAL(i);
                    intervals.Units[i] = type->Get_F_INTERVAL_UNIT(i);
                }
            }
        }
        if (!known->second) {
            return setNext(std::nullopt);
        }
        const CTypeIntervals& intervals = *known->second;
        return setNext(IntervalFor(
                           device->Get_F_HAZARD_CLASS(), [&](int hazardClass) { return intervals.Counts[hazardClass]; },
                           [&](int hazardClass) { return intervals.Units[hazardClass]; })
                           .After(tested));
    }
    const GRef<AwCDevType> type = device->GetRef1();
    if (!type) {
        return setNext(std::nullopt);
    }
    if (!type->GetList20()) {
        return;
    }
    const GRef<AwCDeviceTask> task = FindTask(type, taskKindId);
    if (!task) {
        return setNext(std::nullopt);
    }
    report->Set_K_TASK_ID(task->Get_K_ID());
    report->Set_TEST_SPEC_NAME(task->Get_F_DSGN());
    if (task->Get_F_AUTO_UPDATE() != 0) {
        const CInterval interval = IntervalFor(device, task);
        setNext(interval.Unit == kUnitUnset ? tested : interval.After(tested));
    }
}

TDateTime CTransfer::DefaultNextTestDate(std::size_t index) const {
    const int months = std::max(fTestIntervals[index], 0);
    const TDateTime tested = fTestDates[index];
    return MonthsLater(tested, months, [&] { return IncMonths(months, tested); });
}

std::vector<std::size_t> CTransfer::CountingOrder(const std::vector<CStoredReport>& reports, TDateTime tomorrow,
                                                  bool& disputed) {
    disputed = false;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].Tested < tomorrow) {
            order.push_back(i);
        }
    }
    if (order.empty()) {
        order.resize(reports.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
    }
    const auto day = [&](std::size_t i) { return std::floor(double{reports[i].Tested}); };
    const auto number = [&](std::size_t i) {
        return IsRanked(reports[i].Test) ? *reports[i].Test->Number : std::uint64_t{0};
    };
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return std::tuple(day(a), double{reports[a].Tested}, number(a)) <
               std::tuple(day(b), double{reports[b].Tested}, number(b));
    });
    // Of the latest day, each tester's last test of an item, and every test whose place cannot be told.
    const double latestDay = day(order.back());
    const auto good = [&](std::size_t i) { return DeviceStatusOf(reports[i].Result) == kStatusGood; };
    // Of each tester's tests of an item, those of the highest number in the order above: this run's, and apart from
    // them those that only an earlier import holds.
    std::map<std::pair<UnicodeString, UnicodeString>, std::array<std::vector<std::size_t>, 2>> chains;
    std::vector<std::size_t> tops;
    for (const std::size_t i : order) {
        if (day(i) != latestDay) {
            continue;
        }
        if (!IsRanked(reports[i].Test)) {
            tops.push_back(i);
            continue;
        }
        std::vector<std::size_t>& highest =
            chains[{reports[i].Test->TesterKey, reports[i].Test->Item}][reports[i].Earlier ? 1 : 0];
        if (highest.empty() || number(i) > number(highest.front())) {
            highest = {i};
        } else if (number(i) == number(highest.front())) {
            highest.push_back(i);
        }
    }
    for (const auto& [chain, parts] : chains) {
        const auto& [run, earlier] = parts;
        for (const std::vector<std::size_t>* part : {&run, &earlier}) {
            // This run's highest number outranks an earlier import's lower one. A lower one, or the same, may be a test
            // after a memory clear, or a copy that disagrees: their order cannot be told.
            if (part->empty() || (part == &earlier && !run.empty() && number(run.front()) > number(earlier.front()))) {
                continue;
            }
            if (std::ranges::all_of(*part, good) || std::ranges::none_of(*part, good)) {
                tops.push_back(part->back());
            } else {
                tops.insert(tops.end(), part->begin(), part->end());
            }
        }
    }
    std::size_t latest = tops.front();
    const auto place = [&](std::size_t i) { return std::ranges::find(order, i) - order.begin(); };
    for (const std::size_t i : tops) {
        if (place(i) > place(latest)) {
            latest = i;
        }
    }
    disputed = std::ranges::any_of(tops, good) && !std::ranges::all_of(tops, good);
    if (disputed) {
        // A failure whose place among the others cannot be told must not give way to a pass.
        for (const std::size_t i : tops) {
            if (!good(i) && (good(latest) || place(i) > place(latest))) {
                latest = i;
            }
        }
    }
    std::erase(order, latest);
    order.push_back(latest);
    return order;
}

void CTransfer::UpdateDeviceStatus(std::int64_t deviceId, std::int64_t taskKindId) {
    const auto device = Load<AwCDevice>(fDatabase, kIdField, deviceId);
    AW::CRoCursor cursor(fDatabase, HostClass::kTestReport);
    if (!device ||
        !cursor.Open4(AW::CRoKey(deviceId), AW::CRoFieldNos(kReportDeviceField), AW::CRoFieldNos(kIdField))) {
        return;
    }
    std::vector<CStoredReport> reports;
    std::vector<GRef<AwCTestReport>> records;
    std::optional<std::int32_t> serialNoField;
    std::optional<std::int32_t> numberField;
    for (; !cursor.isEof(); cursor.Next()) {
        const GRef<AwCTestReport> report = cursor.getCurRecord();
        std::optional<CTestOrder> test = RunTestOf(deviceId, report->Get_REPORT_ID());
        bool earlier = false;
        if (!test) {
            // An earlier import's report ranks by the number that it kept, as a test of the item of its device.
            if (!serialNoField) {
                serialNoField = report->GetFieldNo(kReportSerialNoField);
                numberField = report->GetFieldNo(kReportTestNumberField);
            }
            const UnicodeString number = Trim(report->GetString(*numberField));
            if (!number.IsEmpty()) {
                test = CTestOrder{TesterKeyOf(report->GetString(*serialNoField)), device->GetString(kDeviceNumberField),
                                  TestNumberOf(number), number};
                earlier = true;
            }
        }
        reports.push_back({report->Get_REPORT_ID(), report->Get_TEST_DATE(), report->Get_F_NEXT_TEST_DATE(),
                           report->Get_FINAL_RSLT(), std::move(test), earlier});
        records.push_back(report);
    }
    if (reports.empty()) {
        return;
    }
    FollowLatest(
        device, reports, [&](std::size_t i) { return records[i]; }, taskKindId);
}

void CTransfer::FinishNewDevice(GRef<AwCDevice> device, const std::vector<CStoredReport>& reports,
                                GRef<AwCTestReport> last, std::int64_t taskKindId) {
    // Most new devices have one report, which is in hand; the others may have been freed with the host's caches.
    FollowLatest(
        device, reports,
        [&](std::size_t i) {
            return i + 1 == reports.size() ? last : Load<AwCTestReport>(fDatabase, kIdField, reports[i].Id);
        },
        taskKindId);
}

void CTransfer::FollowLatest(GRef<AwCDevice> device, const std::vector<CStoredReport>& reports,
                             const std::function<GRef<AwCTestReport>(std::size_t)>& reportAt, std::int64_t taskKindId) {
    bool disputed = false;
    const std::vector<std::size_t> order = CountingOrder(reports, Date() + 1, disputed);
    if (disputed) {
        NoteDisputed(device, reports, order);
    }
    TakeLatest(device, reports[order.back()], taskKindId);
    if (HasTableRight2(HostClass::kDevice, fDatabase)) {
        SetStatus(device, reports, order, reportAt);
    }
    SaveChange(fDatabase, HostClass::kDevice, device);
}

CTransfer::CTestOrder CTransfer::OrderOf(const CProtokoll& record) const {
    const UnicodeString& printed = record.Review->PrintedDeviceNo;
    return {TesterKeyOf(record.TesterSerialNo), printed.IsEmpty() ? DeviceNoOf(record) : printed,
            TestNumberOf(record.RecordId), Trim(record.RecordId)};
}

std::optional<CTransfer::CTestOrder> CTransfer::RunTestOf(std::int64_t deviceId, std::int64_t reportId) const {
    for (const auto* stored : {&fRunReports, &fWriteReports}) {
        if (const auto reports = stored->find(deviceId); reports != stored->end()) {
            if (const auto found = std::ranges::find(reports->second, reportId, &CRunReport::Id);
                found != reports->second.end()) {
                return found->Test;
            }
        }
    }
    return std::nullopt;
}

void CTransfer::NoteDisputed(GRef<AwCDevice> device, const std::vector<CStoredReport>& reports,
                             const std::vector<std::size_t>& order) {
    const double day = std::floor(double{reports[order.back()].Tested});
    UnicodeString tests;
    int storedBefore = 0;
    for (const std::size_t i : order) {
        if (std::floor(double{reports[i].Tested}) != day) {
            continue;
        }
        if (!reports[i].Test || reports[i].Test->RecordId.IsEmpty()) {
            ++storedBefore;
            continue;
        }
        tests += (tests.IsEmpty() ? u"" : u", ") + reports[i].Test->RecordId;
    }
    if (storedBefore > 0) {
        tests += (tests.IsEmpty() ? u"" : u", ") +
                 TextWithList(EIDS::MsgStoredEarlier, u"%1 stored before", IntToStr(storedBefore));
    }
    fDisputed.push_back(device->GetString(kDeviceNumberField) + u" (" + DateToStr(day) + u"): " + tests);
}

void CTransfer::TakeLatest(GRef<AwCDevice> device, const CStoredReport& latest, std::int64_t taskKindId) {
    if (taskKindId == kNoTaskKind) {
        SetStandardTest(device, latest.Tested, latest.Next, latest.Result);
        return;
    }
    const auto dueDates = device->GetList15();
    if (!dueDates) {
        return;
    }
    const GRef<AwCDeviceDueDate> dueDate = FindDueDate(dueDates, taskKindId);
    if (!dueDate || latest.Tested < dueDate->Get_F_LAST_DATE()) {
        return;
    }
    // One that this write made from the latest report holds what it says already.
    if (const auto made = fInsertedDueDates.find(dueDate->Get_K_ID());
        made != fInsertedDueDates.end() && made->second == latest.Id) {
        return;
    }
    CopyToDueDate(latest.Tested, latest.Next, latest.Result, dueDate, kDueDateChanged);
    SaveChange(fDatabase, HostClass::kDueDate, dueDate);
}

void CTransfer::UpdateDueDate(GRef<AwCDevice> device, GRef<AwCTestReport> report, std::int64_t taskKindId) {
    const auto dueDates = device->GetList15();
    if (!dueDates) {
        return;
    }
    GRef<AwCDeviceDueDate> dueDate = FindDueDate(dueDates, taskKindId);
    if (!dueDate) {
        dueDate = InsertDueDate(fDatabase, device, report, taskKindId);
        if (dueDate) {
            fInsertedDueDates[dueDate->Get_K_ID()] = report->Get_REPORT_ID();
        }
    }
    if (dueDate && HasTableRight2(HostClass::kTestReport, fDatabase)) {
        report->Set_K_DUE_DATE_ID(dueDate->Get_K_ID());
        SaveChange(fDatabase, HostClass::kTestReport, report);
    }
}

}  // namespace F6500
