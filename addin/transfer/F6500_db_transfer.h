#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "addin/parser/F6500_record.h"
#include "hostlink/records/XQRO_Database.h"
#include "hostlink/records/XQRO_Ref.h"

namespace BTL {
class TActionThreadWithForm;
}

namespace XQRO {
class AwCCostCentre;
class AwCCustomer;
class AwCDepartment;
class AwCDevice;
class AwCDevType;
class AwCEmployee;
class AwCLocation;
class AwCTestReport;
}  // namespace XQRO

namespace F6500 {

class CCom_Port;
class CINIFile;

/// The id of the host's "unknown" customer and device type. 0 stands for no record at all.
inline constexpr std::int64_t kUnknownId = -1;

/// Hazard classes count from 0. A device type and a task have one test interval for each.
inline constexpr int kHazardClassCount = 8;

/// The record's device number, or one made of the date and test number that the tester printed, so that every road
/// files the record under the same device. Empty for a record that needs no device. Give it the record as read.
UnicodeString DeviceNoOf(const CProtokoll& record);
/// Whether the device number is one that `DeviceNoOf` made, which the tester never showed.
bool HoldsMadeDeviceNo(const CProtokoll& record);
/// The date that the tester printed, within a number that `DeviceNoOf` made for the record, on either road: the review
/// gives the record's own date back as the user's text. Empty where the record holds no such number.
UnicodeString MadeNumberDate(const CProtokoll& record);

/// Where a report keeps the test number that the tester gave it, so that a later import ranks it among that tester's
/// tests of the day: the second of the report's own fields.
inline constexpr std::int32_t kReportTestNumberSlot = 1;
inline constexpr char16_t kReportTestNumberField[] = u"F_USER_DEF_01";
/// Where a report keeps the serial number of the tester that made it.
inline constexpr char16_t kReportSerialNoField[] = u"F_TE_SERIAL_NO_1";
/// What the record's report keeps there: its test number without leading zeros. Empty where the number cannot rank
/// it: it is no plain number, the tester is unknown, or the review has pointed the row at another item's device.
UnicodeString StoredTestNumberOf(const CProtokoll& record);

/// What the user is told of a record that the import leaves out, so that it can be found on the tester.
struct CRecordName {
    UnicodeString RecordId;    ///< The test number that the tester printed.
    UnicodeString DeviceNo;    ///< The item that the tester printed.
    UnicodeString SourceFile;  ///< Empty from the tester.
    std::int32_t Pos = 0;      ///< In the run, counted from 0.
    std::int32_t Place = 0;    ///< In its file, or in the tester's transfer, counted from 0. Users see it + 1.
    EFlaw Flaw = EFlaw::None;  ///< Why it is left out, where that is known.
    std::int32_t FlawLine = 0;
    /// As printed, for a record that names no item and so is told apart by its date: its test number alone may be
    /// another's of another day or tester.
    UnicodeString TestDate;
    /// For a name stored short: the host's short name, and the names of the write that it may stand for.
    UnicodeString StoredName;
    UnicodeString WholeNames;
};
/// By the test number's first word: a line that ran into it may have brought more ("0001 F").
CRecordName NameOf(const CProtokoll& record);
/// With `flaw` as its reason, unless it has one of its own.
CRecordName NameOf(const CProtokoll& record, EFlaw flaw);

/// "58 (D2), 61 (D7)": each record by test number and item, by its place in its file (or in the tester's transfer)
/// only where neither was read.
/// With `withFiles`, the records are grouped by their files: "a.flk: 58 (D2); b.flk: 3 (X)".
UnicodeString ListRecords(const std::vector<CRecordName>& records, bool withFiles);
/// The same, for records that are not written, each with its reason. The records of one reason share it, in the order
/// of the first of them: "58 (D2), 61 - cut off; 60 (D5) - line 4 holds a second label", and with `withFiles`
/// "a.flk: 58 (D2) - cut off; 60 - no tests; b.flk: 3 (X) - cut off". The dash is an en dash.
UnicodeString ListRefusedRecords(const std::vector<CRecordName>& records, bool withFiles);

/// One import: it reads records from the tester or from files, and writes them to the host in one transaction.
/// Make one for a command, and call `ReadReviewWrite` or `Run` once. A progress dialog must be published meanwhile.
class CTransfer {
public:
    /// The port is not owned, and may be null when the tester is not read.
    explicit CTransfer(CCom_Port* port);
    ~CTransfer();

    /// The whole import. With `fromFile` it reads `fileNames` in `folder`, or without any the file that the user picks.
    /// False when it was refused or cancelled. When it raises, the host's database is as it was.
    bool ReadReviewWrite(bool fromFile, EFileKind importMode, const std::vector<UnicodeString>& fileNames,
                         const UnicodeString& folder);
    /// The same, but it writes only the device types and has no review.
    bool Run(bool fromFile);

    /// Replaces the records by reviewed ones: their dates are in the user's locale, and their tester names are final.
    void SetRecords(std::vector<CProtokoll> records);
    unsigned GetRecordCount() const { return static_cast<unsigned>(fRecords.size()); }
    /// Commits the records, and warns of those that got no report. False when the user cancels the question for the
    /// tester's name. When it raises, the host's database is as it was.
    bool WriteToHost(std::int64_t taskKindId);
    /// The `Pos` of each record that the last committed `WriteToHost` stored as a report.
    const std::vector<std::int32_t>& GetWrittenPositions() const { return fWrittenPositions; }
    /// The `Pos` of each record whose report the host held already, so that the last `WriteToHost` stored none.
    const std::vector<std::int32_t>& GetHeldPositions() const { return fHeldPositions; }
    /// Whether the run read more than one export file, so that its records must be named with their files.
    bool ReadSeveralFiles() const { return fSeveralFiles; }

    // The host's records, or null. The host owns them, and frees them at the next write. These raise its errors:
    XQRO::GRef<XQRO::AwCCustomer> FindCustomerByName(const UnicodeString& name);
    XQRO::GRef<XQRO::AwCCustomer> FindCustomerById(std::int64_t id);
    XQRO::GRef<XQRO::AwCDevType> FindDeviceTypeByName(const UnicodeString& name);
    XQRO::GRef<XQRO::AwCDevice> FindDevice(const UnicodeString& deviceNo, std::int64_t customerId);
    /// The device that the record's report would go to under this number: that of `FindDevice`, except that a number
    /// that `DeviceNoOf` made finds no device that holds another tester's reports, where the write files none of it.
    XQRO::GRef<XQRO::AwCDevice> FindDeviceOf(const CProtokoll& record, const UnicodeString& deviceNo,
                                             std::int64_t customerId);
    // These are for display, and answer an error with null:
    XQRO::GRef<XQRO::AwCLocation> FindLocationById(std::int64_t id);
    XQRO::GRef<XQRO::AwCDevType> FindDeviceTypeById(std::int64_t id);
    XQRO::GRef<XQRO::AwCDevice> FindDeviceById(std::int64_t id);
    XQRO::GRef<XQRO::AwCCostCentre> FindCostCentreById(std::int64_t id);
    XQRO::GRef<XQRO::AwCEmployee> FindEmployeeById(std::int64_t id);
    /// By last name, else by number.
    XQRO::GRef<XQRO::AwCEmployee> FindEmployeeByName(const UnicodeString& name);

    /// What the write makes of a record's customer, location and department where the host holds no entry of the
    /// whole name but one of the form that older imports stored cut short.
    struct CNamesStoredShort {
        /// The short names that the record is filed under in place of its whole ones; each empty where it keeps its
        /// own. The item is never taken short.
        CShortNames Taken;
        /// Where another whole name of the records has the same short form, so that the entry may be either's: the
        /// host's short name, and the whole names that it may stand for. The write then sets the record aside.
        UnicodeString StoredName;
        UnicodeString WholeNames;
        bool IsAmbiguous() const { return !StoredName.IsEmpty(); }
    };
    /// One for each of `records`, as the write finds them before anything is written. The whole names of `others`,
    /// records of the run that are not written now, count as well. Raises the host's errors.
    std::vector<CNamesStoredShort> FindNamesStoredShort(std::span<const CProtokoll> records,
                                                        std::span<const CProtokoll> others = {});
    /// The records of the run that the next `WriteToHost` does not take, as the review's unmarked rows: their names
    /// count where a name is held only cut short, so that rows written one at a time file no two names under one
    /// entry. That write forgets them.
    void SetOtherRecords(std::vector<CProtokoll> records) { fOtherRecords = std::move(records); }

    /// In months: that of the device's type, or else of the unknown type. Raises the host's errors.
    /// A report's default next date does not follow it, but the type that its record names.
    int GetDeviceTestInterval(std::int64_t deviceId);

    static bool ReadLoginNameAsTesterName();

    XQRO::AwCDatabase fDatabase;

private:
    // F6500_db_transfer.cpp
    bool CheckTexts();
    bool CheckImportRight(int table);
    bool ReportIfNothingRead(const CINIFile& settings);
    /// Warns of the files that were refused for their head, and forgets them. False when there were none.
    bool ReportUnreadableHeads();
    bool AskTesterName();
    /// `typesOnly`: the run writes only device types, and the records that it leaves out are named as such.
    void Write(std::span<const int> changedTables, const std::function<void()>& steps, bool typesOnly = false);
    void BeginWrite();
    bool IsSound(const CProtokoll& record) const;
    /// The test date of a record that may be written; none for one that must be refused.
    std::optional<TDateTime> SoundTestDate(const CProtokoll& record) const;
    TDateTime ReadTestDate(const CProtokoll& record) const;
    void WriteMasterData(const CINIFile& settings);
    void SendRefreshNotices(std::span<const int> changedTables);

    // F6500_db_transfer_read.cpp
    bool Read(bool fromFile, const std::vector<UnicodeString>& fileNames, const UnicodeString& folder);
    bool ReadFromTester();
    bool ReadFromFiles(const std::vector<UnicodeString>& fileNames, const UnicodeString& folder);
    bool ReadFromFile(const UnicodeString& path);
    std::optional<UnicodeString> ReceiveStartBlock(const CINIFile& settings);
    bool SendStartCodes();
    void WaitForStartBlock();
    bool TakeStartBlock(const UnicodeString& startBlock, std::vector<CProtokoll>& raw,
                        const UnicodeString& sourceFile = {});
    /// With `askForSerialNo` off, a file without the tester's serial number gives the run's, which this run's own
    /// transfer has already asked for and written there.
    bool ReadDataFile(std::vector<CProtokoll>& raw, bool askForSerialNo);
    /// `sourceFile` is the bare name of the export file, empty for the tester.
    void AppendRecords(std::vector<CProtokoll> raw, const UnicodeString& sourceFile = {});

    // F6500_db_transfer_sites.cpp
    /// Before anything is written: where the host holds no entry of a customer's, location's or department's whole
    /// name but one of the form that older imports stored cut short, the record takes that entry, unless another
    /// whole name of this write has the same short form. Such records are set aside and named, with both names, as
    /// `FindNamesStoredShort` finds them.
    void TakeNamesStoredShort();
    void WriteCustomers(const CINIFile& settings);
    std::int64_t InsertCustomer(const UnicodeString& name);
    UnicodeString NewCustomerNumber();
    XQRO::GRef<XQRO::AwCCustomer> FindCustomerByNumber(const UnicodeString& number);
    std::int64_t GetDefaultCustomer(const CINIFile& settings);
    void WriteLocations();
    std::int64_t FindLocationByName(const UnicodeString& name);
    std::int64_t InsertLocation(const UnicodeString& name);
    void WriteDepartments();
    XQRO::GRef<XQRO::AwCDepartment> FindDepartmentByName(const UnicodeString& name);
    std::int64_t InsertDepartment(const UnicodeString& name);

    // F6500_db_transfer_devices.cpp
    struct CTypeChoice {
        std::int64_t Id = 0;
        int Interval = 0;
        bool Refused = false;  ///< The record names a type that the host did not create.
    };
    void LoadHostOptions();
    void WriteDeviceTypes();
    /// The types that this write has found or inserted, so that each is looked for once.
    struct CKnownTypes {
        std::map<UnicodeString, CTypeChoice> ByName;
        std::map<std::int64_t, int> IntervalsById;
    };
    CTypeChoice ChooseDeviceType(const CProtokoll& record, int unknownInterval, CKnownTypes& known);
    std::optional<CTypeChoice> FindDeviceType(const UnicodeString& name);
    int GetUnknownTypeInterval();
    std::int64_t InsertDeviceType(const UnicodeString& name, int protectionClass);
    /// What a record gives its device.
    struct CDeviceFields {
        std::int64_t TypeId = 0;
        std::int64_t LocationId = 0;
        std::int64_t CostCentreId = 0;
        std::int64_t DepartmentId = 0;
        std::int32_t HazardClass = 0;
        bool operator==(const CDeviceFields&) const = default;
    };
    /// A device that this write inserts. It is inserted when the reports reach its first record, so that the host
    /// need not keep every new device from the device step until its reports, nor read it again for them.
    struct CNewDevice {
        UnicodeString DeviceNo;
        std::int64_t CustomerId = 0;
        CDeviceFields Fields;
        bool Inserted = false;
        std::int64_t Id = 0;  ///< Once inserted; 0 when the host refused it.
    };
    /// Sets aside, before anything is written, the records whose device number `DeviceNoOf` makes and that the
    /// number cannot stand for alone: it lacks the test number, or another record holds it, in this write or in the
    /// host (another tester's, or one of another head or other tests, as after a memory clear). They are named, and
    /// nothing of them is written.
    void SetAsideMadeNumbersNotOwn(const CINIFile& settings);
    void WriteDevices(const CINIFile& settings);
    /// Whether the host might find two device numbers of one customer in this run as one: it may compare them
    /// regardless of case, of blanks around them, or of what Windows-1252 cannot hold.
    bool DeviceNumbersMayMeet() const;
    /// What record `index` gives a device, as the setting to update devices writes it: what the record lacks is
    /// cleared, except for the cost centre.
    void TakeFieldsOf(std::size_t index, CDeviceFields& fields);
    /// The device's id, which it gets the first time.
    std::int64_t InsertDevice(CNewDevice& device);
    void UpdateDevice(std::int64_t deviceId, std::size_t index);
    void NoteCorrectionsNotWritten(const CDeviceFields& device, std::size_t index);
    std::int64_t FindCostCentreId(const UnicodeString& name);
    /// The one behind the review's cell, which the user chose or the grid found, or else the first of its name.
    std::int64_t CostCentreIdOf(const CProtokoll& record);

    // F6500_db_transfer_reports.cpp
    struct CReportRun;
    void WriteTestReports(std::int64_t taskKindId, const CINIFile& settings);
    void WriteTestReport(std::size_t index, CReportRun& run);
    /// Whether the host holds record `index`'s report already, from an earlier import: the same device, day, tester,
    /// test person, result and items. Such a report is taken once, by one record.
    bool IsHeldAlready(std::size_t index, CReportRun& run);
    /// Whether each report that the host holds of the device is the record's, as a second import of it finds them:
    /// the same day, tester, result and items, and with `samePerson` the same test person. True for none.
    bool HoldsOnlyRecord(std::int64_t deviceId, const CProtokoll& record, TDateTime tested, bool samePerson);
    /// The test person that the record's report names.
    UnicodeString PersonOf(const CProtokoll& record) const;
    void SetTestKind(const CProtokoll& record, XQRO::GRef<XQRO::AwCTestReport> report, CReportRun& run);

    // F6500_db_transfer_status.cpp
public:
    /// What ranks a test among one tester's tests of one appliance and day: its number.
    struct CTestOrder {
        UnicodeString TesterKey;  ///< `TesterKeyOf` its serial number.
        UnicodeString Item;       ///< As printed, or made by `DeviceNoOf`.
        std::optional<std::uint64_t> Number;
        UnicodeString RecordId;  ///< As printed, to name it.
    };
    /// What the host holds of a stored report that the device's status follows.
    struct CStoredReport {
        std::int64_t Id = 0;
        TDateTime Tested;
        TDateTime Next;
        std::int64_t Result = 0;
        /// Known for a report of this run, for one that this run holds again, and for an earlier import's that kept
        /// its test number; none for one that only an older import holds.
        std::optional<CTestOrder> Test;
        /// Ranked by the number that an earlier import kept, while this run does not hold it again.
        bool Earlier = false;
    };
    /// The order in which the device's reports count, as indices into `reports`: the last is its latest. Tests dated
    /// `tomorrow` or later count only where there are no others, and are left out otherwise. `disputed` is set where
    /// the latest day's tests disagree and their order cannot be told, so that the failed one was taken. Among one
    /// tester's tests of an item, a higher number is a later test; but a lower number than an earlier import's may
    /// follow a clear of the tester's memory, and two tests of one number that disagree are no order either.
    static std::vector<std::size_t> CountingOrder(const std::vector<CStoredReport>& reports, TDateTime tomorrow,
                                                  bool& disputed);

private:
    /// A report of this run, or one that the run holds again, as the tester's order ranks it.
    struct CRunReport {
        std::int64_t Id = 0;
        CTestOrder Test;
    };
    CTestOrder OrderOf(const CProtokoll& record) const;
    /// None for a report that this run neither stored nor holds again.
    std::optional<CTestOrder> RunTestOf(std::int64_t deviceId, std::int64_t reportId) const;
    /// Names the device and its tests of the day in the warning of tests whose order cannot be told.
    void NoteDisputed(XQRO::GRef<XQRO::AwCDevice> device, const std::vector<CStoredReport>& reports,
                      const std::vector<std::size_t>& order);
    void SetTestDates(std::size_t index, XQRO::GRef<XQRO::AwCDevice> device, XQRO::GRef<XQRO::AwCTestReport> report,
                      std::int64_t taskKindId, bool passed);
    TDateTime DefaultNextTestDate(std::size_t index) const;
    /// Its status, references, standard test and due date, all from the one report that counts as its latest.
    void UpdateDeviceStatus(std::int64_t deviceId, std::int64_t taskKindId);
    /// For a device that this write made: all its reports are those given, in the order of storing, and it is saved
    /// once, with its standard test and its status. `last` is the host's record of the last of them.
    void FinishNewDevice(XQRO::GRef<XQRO::AwCDevice> device, const std::vector<CStoredReport>& reports,
                         XQRO::GRef<XQRO::AwCTestReport> last, std::int64_t taskKindId);
    /// Ranks the device's reports (`CountingOrder`), warns where their order cannot be told, and saves the device with
    /// what the latest says. `reportAt(i)` gives the host's record of the i-th report.
    void FollowLatest(XQRO::GRef<XQRO::AwCDevice> device, const std::vector<CStoredReport>& reports,
                      const std::function<XQRO::GRef<XQRO::AwCTestReport>(std::size_t)>& reportAt,
                      std::int64_t taskKindId);
    /// Sets what the latest report says on the device's standard test, or on its due date of the task kind; the due
    /// date is saved, the device is not.
    void TakeLatest(XQRO::GRef<XQRO::AwCDevice> device, const CStoredReport& latest, std::int64_t taskKindId);
    /// Links the report to the device's due date of the task kind, which it makes from the report where there is none.
    void UpdateDueDate(XQRO::GRef<XQRO::AwCDevice> device, XQRO::GRef<XQRO::AwCTestReport> report,
                       std::int64_t taskKindId);

    // Reading.
    CCom_Port* fPort;
    EFileKind fImportMode = EFileKind::Any;
    UnicodeString fTesterModel;
    UnicodeString fTesterSerialNo;
    std::unique_ptr<BTL::TActionThreadWithForm> fWaitThread;
    std::optional<UnicodeString> fStartBlock;
    AnsiString fRecordsBegun;  ///< The first line of the records, where it came before the start block's empty line.
    std::exception_ptr fWaitFailure;
    std::vector<CProtokoll> fRecords;
    bool fRecordsHaveTester = true;
    bool fReviewed = false;
    bool fSeveralFiles = false;
    std::vector<UnicodeString> fUnreadableHeads;  ///< The names of the files whose records stand behind a lost head.
    UnicodeString fTails;  ///< What files held after their end mark that is no record, each with the file's name.

    // Kept from one write to the next.
    /// The reports that the run's writes have committed, by device id. The review may store a day's tests of one
    /// device in several writes and in any order, and the device must still follow the one that the tester made last.
    std::map<std::int64_t, std::vector<CRunReport>> fRunReports;
    UnicodeString fTesterName;
    UnicodeString fTestSession;
    std::int64_t fDefaultCustomerId = 0;
    bool fHostOptionsRead = false;
    bool fCustomerLocations = false;
    int fDevTypeTestInterval = 3;
    std::array<int, kHazardClassCount> fTestInterval{};
    std::array<int, kHazardClassCount> fTestIntervalUnit{};

    // Of one write. Each step fills its list with one entry for each of `fRecords`.
    std::array<std::int64_t, 4> fPlaceholderTypeIds{};  ///< By protection class; 0 is the unknown one.
    std::vector<TDateTime> fTestDates;
    std::vector<std::int64_t> fCustomerIds;
    std::vector<std::int64_t> fLocationIds;
    std::vector<std::int64_t> fDepartmentIds;
    std::vector<std::int64_t> fDeviceTypeIds;
    std::vector<int> fTestIntervals;       ///< In months.
    std::vector<std::int64_t> fDeviceIds;  ///< 0 for a new device until the reports reach the record.
    std::vector<CNewDevice> fNewDevices;
    std::vector<std::optional<std::size_t>> fNewDeviceOf;  ///< The index in `fNewDevices`, for a new device.
    /// The test intervals of each hazard class, of the device types that the reports have read, by id; none for an id
    /// without a type.
    struct CTypeIntervals {
        std::array<int, kHazardClassCount> Counts{};
        std::array<int, kHazardClassCount> Units{};
    };
    std::map<std::int64_t, std::optional<CTypeIntervals>> fTypeIntervals;
    std::vector<std::int32_t> fWrittenPositions;
    std::vector<std::int32_t> fHeldPositions;
    /// The due dates that this write made, by their ids, each with the report that it was made from.
    std::map<std::int64_t, std::int64_t> fInsertedDueDates;
    /// "A1 (05-MAR-25): 6, 7, 1 stored before", one for each device whose tests of a day disagree in no known order.
    std::vector<UnicodeString> fDisputed;
    /// Those of this write, by device id, until they join the run's at the commit.
    std::map<std::int64_t, std::vector<CRunReport>> fWriteReports;
    std::vector<CRecordName> fRefused;
    std::vector<CProtokoll> fOtherRecords;   ///< Of `SetOtherRecords`.
    std::vector<std::size_t> fTypesRefused;  ///< The records whose named type the host did not create.
    std::vector<CRecordName> fCorrectionsNotWritten;
    /// `"whole" / "short"` for each new device whose item the host holds cut short at its customer.
    std::vector<UnicodeString> fItemsBesideShort;
    bool fMayNotChangeDevices = false;  ///< The setting to update devices is on, but the user may not change them.
};

}  // namespace F6500
