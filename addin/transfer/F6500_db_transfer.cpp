// The course of a run, and the frame of a write.

#include "addin/transfer/F6500_db_transfer.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "BTL/forms/BTL_ActionThread.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "addin/base/F6500_i18n.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/dialogs/F6500_dlg_pruefer.h"
#include "addin/dialogs/F6500_dlg_taskkind.h"
#include "addin/host/F6500_host_records.h"
#include "addin/parser/F6500_dates.h"
#include "addin/parser/F6500_labels.h"
#include "addin/parser/F6500_text.h"
#include "addin/review/F6500_editrecord.h"
#include "addin_base/AWE_FormCreator.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"

namespace F6500 {
namespace {

// What the host is told to refresh after a commit, by its class ids.
constexpr int kChangedLookups[] = {40, 41, 42, 45, 46, 9, 8, 10, 5, 1, 4};
constexpr int kTablesChangedByImport[] = {7, 6, 5, 4, 3, 1};
constexpr int kTablesChangedByTypeImport[] = {5, 7, 6, 5, 3, 1, 3};

constexpr int kMasterDataStages = 3;
constexpr int kRightToChangeTester = 5;

/// Carries the list when the id file lacks the text or its placeholder.
constexpr char16_t kRecordsNotWrittenText[] =
    u"These records were not stored as test reports: %1. Look these tests up on the tester before you clear its "
    u"memory: some may have failed.";
constexpr char16_t kCorrectionsNotWrittenText[] =
    u"For these known devices the location, cost centre or hazard class was not changed, because \"Update the data "
    u"of existing devices\" is off in the options: %1. The test reports are stored.";
constexpr char16_t kTypesNotWrittenText[] =
    u"The device types of these records were not stored: %1. An import of device types stores no test reports: import "
    u"the records themselves before you clear the tester's memory.";
constexpr char16_t kCorrectionsNotAllowedText[] =
    u"For these known devices the location, cost centre or hazard class was not changed, because you may not change "
    u"devices: %1. The test reports are stored.";
constexpr char16_t kReportsAlreadyStoredText[] =
    u"Already in the database as test reports, and so not stored again: %1 of these records.";
constexpr char16_t kItemStoredShortText[] =
    u"These appliances got a new device of their whole item, while the database holds one under the item cut short, "
    u"as older imports stored it: %1. Check whether the old device is the same appliance: it stays due as it was.";
constexpr char16_t kOrderUnknownText[] =
    u"The order of these tests of one day cannot be told, and they disagree, so the failed one counts for the "
    u"appliance: %1. Check these appliances.";
constexpr char16_t kRecordOfTheRunText[] = u"record %1 of the transfer";

UnicodeString Joined(const std::vector<UnicodeString>& texts, const char16_t* separator) {
    UnicodeString list;
    for (const UnicodeString& text : texts) {
        list += (list.IsEmpty() ? u"" : separator) + text;
    }
    return list;
}

constexpr char16_t kFileHeadUnreadableText[] =
    u"These files hold tests, but their head cannot be read, so their records were not imported: %1. The head is "
    u"damaged, or the file comes from another tester. Check that you chose the tester's export file; if so, export "
    u"the data from the tester again.";
constexpr char16_t kTextMissingText[] =
    u"The import cannot start: the file %1 lacks the text %2. Install the add-in again.";

/// Without these a refusal cannot be told.
constexpr EIDS kMessagesNeeded[] = {EIDS::MsgNothingRead, EIDS::MsgRecordsNotWritten, EIDS::MsgTransferEnded,
                                    EIDS::MsgLineNoise,   EIDS::MsgTooManyRecords,    EIDS::ReviewRecordsWithoutDate};

/// The first of `ids` that the file lacks.
std::optional<EIDS> FindMissing(AIdFile& file, std::span<const EIDS> ids) {
    for (const EIDS id : ids) {
        if (file.GetString(id).IsEmpty()) {
            return id;
        }
    }
    return std::nullopt;
}

/// Without a header label every record would lose its number, its item or its date, or be refused for a line that no
/// label claims. A test label may be missing: its lines are then read by their marks, as those of any unknown label,
/// and a line without its mark still damages its record.
std::optional<EIDS> FindMissingLabel(AIdFile& file) {
    for (const std::span<const EIDS> labels :
         {std::span<const EIDS>(kPrintedLabels), std::span<const EIDS>(kTypedLabels)}) {
        if (const std::optional<EIDS> missing = FindMissing(file, labels)) {
            return missing;
        }
    }
    return std::nullopt;
}

/// The tester prints the test number as one word. What follows it came from a line that ran into it ("0001 F").
UnicodeString NumberOf(const UnicodeString& recordId) {
    const UnicodeString number = Trim(recordId);
    const int blank = number.Pos(u' ');
    return blank == 0 ? number : number.SubString(1, blank - 1);
}

UnicodeString PositionText() {
    return TextWithList(EIDS::MsgRecordOfTheRun, kRecordOfTheRunText, u"%1");
}

/// "58 (D2)", "58", "(D2)", or its place where neither was read; a record told apart by its date adds it: "1
/// (03-MAR-25)".
UnicodeString NameText(const CRecordName& record, const UnicodeString& positionText) {
    UnicodeString name = record.RecordId;
    if (!record.DeviceNo.IsEmpty()) {
        name += (name.IsEmpty() ? u"(" : u" (") + record.DeviceNo + u")";
    }
    if (name.IsEmpty()) {
        name = ReplaceFirst(positionText, u"%1", IntToStr(record.Place + 1));
    }
    if (record.DeviceNo.IsEmpty() && !record.TestDate.IsEmpty()) {
        name += u" (" + record.TestDate + u")";
    }
    return name;
}

/// The words that tell why a record is not written. Those with "%1" name its line.
struct CFlawText {
    EFlaw Flaw;
    EIDS Id;
    const char16_t* BuiltIn;  ///< For an id file that lacks the text, or its "%1".
};
constexpr CFlawText kFlawTexts[] = {
    {EFlaw::None, EIDS::ReasonDamaged, u"damaged"},
    {EFlaw::CutOff, EIDS::ReasonCutOff, u"cut off"},
    {EFlaw::TooLong, EIDS::ReasonTooLong, u"too long for a record of the tester"},
    {EFlaw::Parted, EIDS::ReasonParted, u"an empty line has parted tests from it"},
    {EFlaw::PartedOff, EIDS::ReasonPartedOff, u"tests parted from the record before"},
    {EFlaw::SecondLabel, EIDS::ReasonSecondLabel, u"line %1 holds a second label"},
    {EFlaw::Unclaimed, EIDS::ReasonUnclaimed, u"line %1 cannot be read"},
    {EFlaw::Repeated, EIDS::ReasonRepeated, u"line %1 comes a second time"},
    {EFlaw::LineEnd, EIDS::ReasonLineEnd, u"line %1 has a damaged line end"},
    {EFlaw::NoRecordId, EIDS::ReasonNoRecordId, u"test number cannot be read"},
    {EFlaw::NoTestDate, EIDS::ReasonNoTestDate, u"no readable date"},
    {EFlaw::CopiesDiffer, EIDS::ReasonCopiesDiffer, u"its copies differ"},
    {EFlaw::NoTests, EIDS::ReasonNoTests, u"no tests"},
    {EFlaw::DeviceRefused, EIDS::ReasonDeviceRefused, u"its device could not be created"},
    {EFlaw::TypeRefused, EIDS::ReasonTypeRefused, u"its device type could not be created"},
    {EFlaw::MadeDeviceNoShared, EIDS::ReasonMadeDeviceNoShared,
     u"no item, and its date and test number do not name it alone"},
    {EFlaw::DatedAhead, EIDS::ReasonDatedAhead, u"dated after today; check the tester's clock"},
    {EFlaw::LabelMissing, EIDS::ReasonLabelMissing, u"the file %2 lacks the label %1 of one of its measurements"},
};
constexpr char16_t kNameStoredShortText[] =
    u"the database holds \"%1\", a name that older imports stored cut short, and this import holds several names "
    u"that begin so: %2";
/// Between the names of the records and their reason.
constexpr char16_t kBeforeReason[] = u" \u2013 ";

/// A flaw without a row, or one that should name a line but does not know it, is told as damaged.
UnicodeString ReasonOf(const CRecordName& record) {
    if (record.Flaw == EFlaw::NameStoredShort) {
        UnicodeString text = Text(EIDS::ReasonNameStoredShort);
        if (!text.Contains(u"%1") || !text.Contains(u"%2")) {
            text = kNameStoredShortText;
        }
        return ReplaceFirst(ReplaceFirst(text, u"%1", record.StoredName), u"%2", record.WholeNames);
    }
    const auto namesLine = [](const CFlawText& row) {
        return std::u16string_view(row.BuiltIn).find(u"%1") != std::u16string_view::npos;
    };
    auto row = std::ranges::find(kFlawTexts, record.Flaw, &CFlawText::Flaw);
    if (row == std::end(kFlawTexts) || (namesLine(*row) && record.FlawLine <= 0)) {
        row = std::begin(kFlawTexts);
    }
    UnicodeString text = Text(row->Id);
    const bool namesFile = row->Flaw == EFlaw::LabelMissing;
    if (text.IsEmpty() || (namesLine(*row) && !text.Contains(u"%1")) || (namesFile && !text.Contains(u"%2"))) {
        text = row->BuiltIn;
    }
    if (namesFile) {
        // The labels are read from the file of the user's language.
        text = ReplaceFirst(text, u"%2", platform::ShownPath(Ci18n().GetOpenedPath()));
    }
    return namesLine(*row) ? ReplaceFirst(text, u"%1", IntToStr(record.FlawLine)) : text;
}

}  // namespace

CRecordName NameOf(const CProtokoll& record) {
    // The review fills in a made number before the import; the user would look for it on the tester in vain.
    const UnicodeString deviceNo = HoldsMadeDeviceNo(record) ? UnicodeString() : Trim(record.DeviceNo);
    // Its number alone may be that of another appliance, tested on another day or by another tester.
    const UnicodeString date = record.Flaw == EFlaw::MadeDeviceNoShared ? MadeNumberDate(record) : UnicodeString();
    return {NumberOf(record.RecordId),
            deviceNo,
            record.SourceFile,
            record.Pos,
            record.Place,
            record.Flaw,
            record.FlawLine,
            date,
            {},
            {}};
}

CRecordName NameOf(const CProtokoll& record, EFlaw flaw) {
    CRecordName name = NameOf(record);
    if (name.Flaw == EFlaw::None) {
        name.Flaw = flaw;
        name.FlawLine = 0;
    }
    return name;
}

UnicodeString ListRecords(const std::vector<CRecordName>& records, bool withFiles) {
    const UnicodeString positionText = PositionText();
    UnicodeString list;
    const CRecordName* previous = nullptr;
    for (const CRecordName& record : records) {
        const bool newFile = withFiles && (!previous || previous->SourceFile != record.SourceFile);
        if (!list.IsEmpty()) {
            list += newFile ? u"; " : u", ";
        }
        if (newFile && !record.SourceFile.IsEmpty()) {
            list += record.SourceFile + u": ";
        }
        list += NameText(record, positionText);
        previous = &record;
    }
    return list;
}

UnicodeString ListRefusedRecords(const std::vector<CRecordName>& records, bool withFiles) {
    const UnicodeString positionText = PositionText();
    // Records of one reason, in the order of the first of each; those of one file stay together.
    struct CGroup {
        std::size_t File = 0;
        UnicodeString Reason;
        UnicodeString Names;
    };
    std::vector<CGroup> groups;
    std::vector<UnicodeString> files;
    std::map<std::pair<UnicodeString, UnicodeString>, std::size_t> groupOf;
    std::map<std::tuple<EFlaw, std::int32_t, UnicodeString, UnicodeString>, UnicodeString> reasons;
    for (const CRecordName& record : records) {
        const UnicodeString file = withFiles ? record.SourceFile : UnicodeString();
        auto [reason, unread] =
            reasons.try_emplace({record.Flaw, record.FlawLine, record.StoredName, record.WholeNames});
        if (unread) {
            reason->second = ReasonOf(record);
        }
        const auto [group, isNew] = groupOf.try_emplace({file, reason->second}, groups.size());
        if (isNew) {
            const auto known = std::ranges::find(files, file);
            groups.push_back({static_cast<std::size_t>(known - files.begin()), reason->second, {}});
            if (known == files.end()) {
                files.push_back(file);
            }
        }
        UnicodeString& names = groups[group->second].Names;
        names += (names.IsEmpty() ? u"" : u", ") + NameText(record, positionText);
    }
    std::ranges::stable_sort(groups, {}, &CGroup::File);
    UnicodeString list;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const CGroup& group = groups[i];
        if (i > 0) {
            list += u"; ";
        }
        if ((i == 0 || groups[i - 1].File != group.File) && !files[group.File].IsEmpty()) {
            list += files[group.File] + u": ";
        }
        list += group.Names + kBeforeReason + group.Reason;
    }
    return list;
}

CTransfer::CTransfer(CCom_Port* port) : fPort(port) {}

CTransfer::~CTransfer() = default;

bool CTransfer::ReadReviewWrite(bool fromFile, EFileKind importMode, const std::vector<UnicodeString>& fileNames,
                                const UnicodeString& folder) {
    const CINIFile settings;
    if (!CheckTexts() || !CheckImportRight(HostClass::kDevice)) {
        return false;
    }
    fImportMode = importMode;
    const BTL::CHourGlassCursor busy;

    std::int64_t taskKindId = kNoTaskKind;
    if (settings.UseTaskKinds && !BTL::GAuto_FormPtr<TDLG_TaskKind>()->Execute(taskKindId)) {
        return false;
    }
    if (!Read(fromFile, fileNames, folder)) {
        return false;
    }
    if (ReportIfNothingRead(settings)) {
        return true;
    }
    if (!settings.UseImportinterface) {
        return WriteToHost(taskKindId);
    }
    Progress().Finish();
    return AWE::GAuto_FormPtr<TDLG_EditRecord>()->Execute(this, fImportMode, taskKindId, std::exchange(fRecords, {}));
}

bool CTransfer::Run(bool fromFile) {
    const CINIFile settings;
    if (!CheckTexts() || !CheckImportRight(HostClass::kDeviceType)) {
        return false;
    }
    const BTL::CHourGlassCursor busy;
    if (!Read(fromFile, {}, {})) {
        return false;
    }
    if (ReportIfNothingRead(settings)) {
        return true;
    }
    Write(
        kTablesChangedByTypeImport,
        [this] {
            Progress().PrepareMasterData(1);
            Progress().ShowStage(1, EIDS::MsgStageDeviceTypes);
            WriteDeviceTypes();
            // The whole import would file these records under the unknown type, but here the type was all they gave.
            for (const std::size_t index : fTypesRefused) {
                fRefused.push_back(NameOf(fRecords[index], EFlaw::TypeRefused));
            }
        },
        true);
    return true;
}

void CTransfer::SetRecords(std::vector<CProtokoll> records) {
    fRecords = std::move(records);
    fRecordsHaveTester = true;
    fReviewed = true;
}

bool CTransfer::WriteToHost(std::int64_t taskKindId) {
    if (!fRecordsHaveTester && !AskTesterName()) {
        return false;
    }
    const CINIFile settings;
    Write(kTablesChangedByImport, [&] {
        WriteMasterData(settings);
        Progress().PrepareWrite(static_cast<int>(GetRecordCount()));
        WriteTestReports(taskKindId, settings);
    });
    return true;
}

bool CTransfer::ReadLoginNameAsTesterName() {
    return IsHostOptionOn(u"LoginNameAsTesterName", false);
}

/// Refuses the import when the files of the user's or of the database's language lack a text that it needs: a record
/// would lose its name, or a box its words.
bool CTransfer::CheckTexts() {
    Ci18n shown;
    Ci18nDB stored;
    // A file that cannot be read lacks every text, and would be told as lacking the first.
    for (const AIdFile* file : {static_cast<const AIdFile*>(&shown), static_cast<const AIdFile*>(&stored)}) {
        if (const UnicodeString problem = file->ReadProblem(); !problem.IsEmpty()) {
            ShowError(problem);
            return false;
        }
    }
    std::optional<EIDS> missing = FindMissingLabel(shown);
    const AIdFile* file = &shown;
    if (!missing) {
        missing = FindMissing(shown, kMessagesNeeded);
    }
    if (!missing) {
        missing = FindMissingLabel(stored);
        file = &stored;
    }
    if (missing) {
        UnicodeString text = Text(EIDS::MsgTextMissing);
        if (!text.Contains(u"%1") || !text.Contains(u"%2")) {
            text = kTextMissingText;
        }
        // The user who edited the labels looks for the file where the system shows it.
        text = ReplaceFirst(text, u"%1", platform::ShownPath(file->GetOpenedPath()));
        ShowError(ReplaceFirst(text, u"%2", IntToStr(static_cast<int>(*missing))));
    }
    return !missing;
}

bool CTransfer::CheckImportRight(int table) {
    const bool allowed = HasTableRight5(table, fDatabase);
    if (!allowed) {
        ShowWarning(Text(EIDS::MsgNoRight));
    }
    return allowed;
}

bool CTransfer::ReportIfNothingRead(const CINIFile& settings) {
    if (fRecords.empty()) {
        const bool stored = settings.GetDataFileMode() == AWU::kDataFileInto;
        // A file that holds tests is not to be told that it may hold none.
        if (stored || !ReportUnreadableHeads()) {
            ShowInformation(Text(stored ? EIDS::MsgStoredInDataFile : EIDS::MsgNothingRead));
        }
    }
    return fRecords.empty();
}

bool CTransfer::ReportUnreadableHeads() {
    if (fUnreadableHeads.empty()) {
        return false;
    }
    ShowWarning(TextWithList(EIDS::MsgFileHeadUnreadable, kFileHeadUnreadableText,
                             Joined(std::exchange(fUnreadableHeads, {}), u", ")));
    return true;
}

bool CTransfer::AskTesterName() {
    fTesterName = ReadLoginNameAsTesterName() ? AWU::gAddIn->GetTesterName() : UnicodeString();
    return BTL::GAuto_FormPtr<TDLG_Pruefer>()->Execute(fTesterName, HasTestingRight(kRightToChangeTester),
                                                       fTestSession);
}

/// The frame of both kinds of write. The user is told of refused records only after the commit, so that no box keeps
/// the transaction open. An import of types alone must not let the others seem stored as reports.
void CTransfer::Write(std::span<const int> changedTables, const std::function<void()>& steps, bool typesOnly) {
    BeginWrite();
    if (!fRecords.empty()) {
        Transact(fDatabase, steps);
        for (auto& [deviceId, reports] : std::exchange(fWriteReports, {})) {
            std::ranges::move(reports, std::back_inserter(fRunReports[deviceId]));
        }
        SendRefreshNotices(changedTables);
    }
    if (!fCorrectionsNotWritten.empty()) {
        // Where the setting is on, pointing to it would send the user to look for a fault there.
        const UnicodeString list = ListRecords(fCorrectionsNotWritten, fSeveralFiles);
        ShowWarning(fMayNotChangeDevices
                        ? TextWithList(EIDS::MsgCorrectionsNotAllowed, kCorrectionsNotAllowedText, list)
                        : TextWithList(EIDS::MsgCorrectionsNotWritten, kCorrectionsNotWrittenText, list));
    }
    if (!fItemsBesideShort.empty()) {
        ShowWarning(TextWithList(EIDS::MsgItemStoredShort, kItemStoredShortText, Joined(fItemsBesideShort, u", ")));
    }
    if (!fHeldPositions.empty()) {
        ShowInformation(TextWithList(EIDS::MsgReportsAlreadyStored, kReportsAlreadyStoredText,
                                     IntToStr(static_cast<int>(fHeldPositions.size()))));
    }
    if (!fDisputed.empty()) {
        // Each names its tests with commas.
        ShowWarning(TextWithList(EIDS::MsgOrderUnknown, kOrderUnknownText, Joined(fDisputed, u"; ")));
    }
    if (!fRefused.empty()) {
        std::ranges::sort(fRefused, {}, &CRecordName::Pos);
        const UnicodeString list = ListRefusedRecords(fRefused, fSeveralFiles);
        ShowWarning(typesOnly ? TextWithList(EIDS::MsgTypesNotWritten, kTypesNotWrittenText, list)
                              : TextWithList(EIDS::MsgRecordsNotWritten, kRecordsNotWrittenText, list));
    }
}

/// Forgets the last write, and sets aside the records of which nothing may be written.
void CTransfer::BeginWrite() {
    for (auto* ids : {&fCustomerIds, &fLocationIds, &fDepartmentIds, &fDeviceTypeIds, &fDeviceIds}) {
        ids->clear();
    }
    fTestIntervals.clear();
    fTypesRefused.clear();
    fTestDates.clear();
    fWrittenPositions.clear();
    fHeldPositions.clear();
    fInsertedDueDates.clear();
    fDisputed.clear();
    fWriteReports.clear();
    fRefused.clear();
    fCorrectionsNotWritten.clear();
    fItemsBesideShort.clear();
    fMayNotChangeDevices = false;
    fDatabase.ClearCaches();

    // Each date is read once: reading it takes longer than all else that is done here with the record.
    // A test dated after today would outrank every real one after it, as long as the wrong date lasts.
    const TDateTime tomorrow = Date() + 1;
    std::size_t kept = 0;
    for (CProtokoll& record : fRecords) {
        const std::optional<TDateTime> date = SoundTestDate(record);
        if (!date) {
            fRefused.push_back(NameOf(record, record.Damaged ? EFlaw::None : EFlaw::NoTestDate));
            continue;
        }
        if (*date >= tomorrow) {
            MarkDamaged(record, EFlaw::DatedAhead);
            fRefused.push_back(NameOf(record));
            continue;
        }
        fTestDates.push_back(*date);
        if (&fRecords[kept] != &record) {
            fRecords[kept] = std::move(record);
        }
        ++kept;
    }
    fRecords.erase(fRecords.begin() + static_cast<std::ptrdiff_t>(kept), fRecords.end());
}

bool CTransfer::IsSound(const CProtokoll& record) const {
    return SoundTestDate(record).has_value();
}

/// A damaged record may have lost a failure, and the failure of one without a date would never reach its device.
std::optional<TDateTime> CTransfer::SoundTestDate(const CProtokoll& record) const {
    if (record.Damaged) {
        return std::nullopt;
    }
    const TDateTime date = ReadTestDate(record);
    return date >= 1 ? std::optional(date) : std::nullopt;
}

TDateTime CTransfer::ReadTestDate(const CProtokoll& record) const {
    TDateTime date;
    return fReviewed && TryStrToDateTime(record.TestDate, date) ? date : ParseDateTime(record.TestDate);
}

void CTransfer::WriteMasterData(const CINIFile& settings) {
    TDLG_PROGRESSBAR& progress = Progress();
    progress.PrepareMasterData(kMasterDataStages);
    TakeNamesStoredShort();
    SetAsideMadeNumbersNotOwn(settings);
    WriteCustomers(settings);
    progress.ShowStage(1, EIDS::MsgStageLocations);
    WriteLocations();
    if (fImportMode == EFileKind::FlkOnly && settings.SaveDepartmentAsLocation) {
        fDepartmentIds.resize(fRecords.size());
    } else {
        progress.ShowStage(2, EIDS::MsgStageDepartments);
        WriteDepartments();
    }
    progress.ShowStage(kMasterDataStages, EIDS::MsgStageDeviceTypes);
    WriteDeviceTypes();
    progress.ShowStage(kMasterDataStages, EIDS::MsgStageDevices);
    WriteDevices(settings);
}

/// The data is committed by now, so an error here must not pass for a failed write.
/// Without the setting to update devices, a known device keeps its data. A review value that differs from it was a
/// correction of the user's, who must hear that it was not written. The warning says that the reports are stored, so
/// a record without tests, which gets none and is named among the refused, is not listed there.
void CTransfer::NoteCorrectionsNotWritten(const CDeviceFields& device, std::size_t index) {
    const CProtokoll& record = fRecords[index];
    if (!HasTests(record)) {
        return;
    }
    const std::int64_t costCentre = CostCentreIdOf(record);
    const bool corrected = (!record.Review->LocApp.IsEmpty() && fLocationIds[index] != device.LocationId) ||
                           (costCentre != 0 && costCentre != device.CostCentreId) ||
                           (record.HazardClassId != 0 && record.HazardClassId != device.HazardClass);
    if (corrected) {
        fCorrectionsNotWritten.push_back(NameOf(record));
    }
}

void CTransfer::SendRefreshNotices(std::span<const int> changedTables) {
    try {
        for (const int lookup : kChangedLookups) {
            fDatabase.RefreshLookupDS(lookup);
        }
        for (const int table : changedTables) {
            fDatabase.RefreshJVTable(table);
        }
    } catch (const Exception& error) {
        ShowWarning(ReplaceFirst(Text(EIDS::MsgViewsNotRefreshed), u"%1", error.getMessage()));
    }
}

}  // namespace F6500
