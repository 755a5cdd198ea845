// Writing the marked rows into the host, while the dialog stays open.

#include <algorithm>
#include <bit>
#include <iterator>

#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/parser/F6500_text.h"
#include "addin/review/F6500_editrecord.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/review/F6500_row_batch.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "platform/rtl/SysUtils.h"

using namespace F6500;

namespace {

constexpr int kProgressSteps = 10;

/// Carries the reason when the id file lacks the text or its placeholder.
constexpr char16_t kStoredButNotMarkedText[] =
    u"The test reports are stored. Afterwards an error occurred: %1. These rows are not imported again. Close the "
    u"review and check the devices in the host.";

/// Carries the list when the id file lacks the text or its placeholder.
constexpr char16_t kIncompleteRowsText[] = u"Rows concerned: %1.";

/// Makes the record as the host is to get it: a review text, where there is one, stands in for the tester's.
void ApplyReview(CProtokoll& record) {
    constexpr std::pair<UnicodeString CProtokoll::*, UnicodeString CReviewChoices::*> kReplacements[] = {
        {&CProtokoll::Customer, &CReviewChoices::CustApp},
        {&CProtokoll::DeviceNo, &CReviewChoices::DevNoApp},
        {&CProtokoll::DeviceType, &CReviewChoices::DevTypeApp},
        {&CProtokoll::Location, &CReviewChoices::LocApp},
    };
    if (const UnicodeString& deviceNo = record.Review->DevNoApp;
        !deviceNo.IsEmpty() && deviceNo != record.DeviceNo && record.Review->PrintedDeviceNo.IsEmpty()) {
        record.Review.Edit().PrintedDeviceNo = record.DeviceNo;
    }
    for (const auto& [testerText, reviewText] : kReplacements) {
        if (const UnicodeString& text = (*record.Review).*reviewText; !text.IsEmpty()) {
            record.*testerText = text;
        }
    }
}

/// The review texts of a row, and their columns.
constexpr std::pair<UnicodeString CReviewChoices::*, const char16_t*> kReviewTexts[] = {
    {&CReviewChoices::CustApp, Column::kCustomer},
    {&CReviewChoices::DevNoApp, Column::kDeviceNo},
    {&CReviewChoices::DevTypeApp, Column::kDeviceType},
    {&CReviewChoices::DevTypeIdApp, Column::kDeviceTypeId},
    {&CReviewChoices::ManufacturerApp, Column::kManufacturer},
    {&CReviewChoices::DevKindApp, Column::kDeviceKind},
    {&CReviewChoices::LocApp, Column::kLocation},
    {&CReviewChoices::CostApp, Column::kCostCentre},
};

/// A row that the next write takes: marked, and not written yet.
bool IsToBeWritten(const CProtokoll& record) {
    return record.DoImport && !record.IsImported;
}

}  // namespace

TDLG_EditRecord::CReadFields::CReadFields(TDataSet& rows)
    : DoImport(rows.FieldByName(Column::kDoImport)),
      TestPerson(rows.FieldByName(Column::kTestPerson)),
      TestDate(rows.FieldByName(Column::kTestDate)),
      HazardClassId(rows.FieldByName(Column::kHazardClassId)),
      TestKind(rows.FieldByName(Column::kTestKind)) {
    for (const auto& [text, column] : kReviewTexts) {
        ReviewTexts.push_back(rows.FieldByName(column));
    }
    for (std::size_t index = 0; index < kChosenColumnCount; ++index) {
        Chosen[index] = rows.FieldByName(kChosenColumns[index].Field);
    }
}

bool TDLG_EditRecord::ReadBackRecords() {
    // The rows are read from the grid, which must show the table as it is; mostly it has just been opened. An edit
    // that was never posted is dropped by opening the rows again, as ever.
    if (UniQuery->getState() == dsBrowse && UniQuery->getRowsCurrent() &&
        UniQuery->getSQL() == WithFilters(kSelectRows)) {
        HideLookupBox();
    } else {
        Refresh();
    }
    if (!fFilters.empty() && !AskYesNo(Text(EIDS::ReviewAskDespiteFilters))) {
        return false;
    }
    TDateTexts dates;
    // Every incomplete row is named, so that the user need not hunt for them one import at a time.
    std::vector<CRecordName> incomplete;
    const CReadFields shown(*UniQuery);
    ForEachRow([&](CProtokoll& record) {
        record.DoImport = shown.DoImport->getAsBoolean();
        if (record.DoImport && !ReadRow(record, shown, dates)) {
            incomplete.push_back(NameOf(record));
        }
        return true;
    });
    if (incomplete.empty() && !fFilters.empty()) {
        // A hidden row keeps the mark that was read last, and is written for it. Its values must be the current ones:
        // a correction may be the very thing that has hidden it. So may the user's taking the mark away, under a
        // filter on the marks; a mark that a hidden row never showed is still not taken.
        const TControlsPause pause(*UniQuery);
        UniQuery->setSQL(kSelectRows);
        UniQuery->Open();
        const CReadFields all(*UniQuery);
        ForEachRow([&](CProtokoll& record) {
            if (record.DoImport && !record.IsImported) {
                record.DoImport = all.DoImport->getAsBoolean();
            }
            if (record.DoImport && !record.IsImported && !ReadRow(record, all, dates)) {
                incomplete.push_back(NameOf(record));
            }
            return true;
        });
        Refresh();
    }
    if (!incomplete.empty()) {
        ShowWarning(Text(EIDS::ReviewRowIncomplete) + u" " +
                    TextWithList(EIDS::ReviewIncompleteRows, kIncompleteRowsText,
                                 ListRecords(incomplete, fTransfer->ReadSeveralFiles())));
    }
    return incomplete.empty();
}

bool TDLG_EditRecord::ReadRow(CProtokoll& record, const CReadFields& fields, TDateTexts& dates) const {
    const UnicodeString person = fields.TestPerson->getAsString();
    const TDateTime date = fields.TestDate->getAsDateTime();
    if ((person.IsEmpty() && fTestingLevel5) || (date == 0 && fTestingLevel6)) {
        return false;
    }
    record.TesterName = person.IsEmpty() ? fUnknownPersonText : person;
    // Made while the date is still the tester's text: the direct import makes the same number.
    record.DeviceNo = DeviceNoOf(record);
    const auto [text, isNew] = dates.try_emplace(std::bit_cast<std::uint64_t>(static_cast<double>(date)));
    if (isNew) {
        text->second = date < 1 ? TimeToStr(date) : DateTimeToStr(date);
    }
    record.TestDate = text->second;
    record.HazardClassId = fields.HazardClassId->getAsInteger();
    record.TestKind = fields.TestKind->getAsString();
    ReadReviewTexts(record, fields);
    return true;
}

void TDLG_EditRecord::ReadReviewTexts(CProtokoll& record, const CReadFields& fields) const {
    CReviewChoices& choices = record.Review.Edit();
    for (std::size_t index = 0; index < std::size(kReviewTexts); ++index) {
        choices.*kReviewTexts[index].first = fields.ReviewTexts[index]->getAsString();
    }
    for (std::size_t index = 0; index < kChosenColumnCount; ++index) {
        const CChosenColumn& column = kChosenColumns[index];
        const CChoice* choice = ChoiceOf(record.Pos, column.Field);
        const bool holds = choice && choice->Id != 0 && choice->Text == fields.Chosen[index]->getAsString();
        choices.*column.Id = holds ? choice->Id : 0;
    }
}

const TDLG_EditRecord::CChoice* TDLG_EditRecord::ChoiceOf(std::int32_t pos, std::u16string_view column) const {
    const auto chosen =
        std::ranges::find_if(kChosenColumns, [&](const CChosenColumn& entry) { return column == entry.Field; });
    if (chosen == std::end(kChosenColumns) || pos < 0 || pos >= std::ssize(fChoices)) {
        return nullptr;
    }
    return &fChoices[pos][chosen - std::begin(kChosenColumns)];
}

TDLG_EditRecord::CChoice* TDLG_EditRecord::ChoiceOf(std::int32_t pos, std::u16string_view column) {
    return const_cast<CChoice*>(std::as_const(*this).ChoiceOf(pos, column));
}

void TDLG_EditRecord::fM_ImportClick(TObject* sender) {
    fM_DataImportClick(sender);
}

void TDLG_EditRecord::fM_DataImportClick(TObject*) {
    if (!ReadBackRecords()) {
        return;
    }
    if (std::ranges::none_of(fRecords, IsToBeWritten)) {
        // Else the click would seem lost. Marking rows again would write nothing once every row is stored.
        const bool allWritten = !fRecords.empty() && std::ranges::all_of(fRecords, &CProtokoll::IsImported);
        return ShowInformation(Text(allWritten ? EIDS::ReviewAllWritten : EIDS::ReviewNothingToWrite));
    }
    // The progress dialog lets messages run, and a second click must not start a second write inside the first.
    setEnabled(false);
    std::optional<std::size_t> stored;
    std::optional<UnicodeString> failure;
    try {
        Progress().PrepareGridWrite(kProgressSteps);
        Progress().StartWithCursor();
        WriteMarkedRecords(stored);
    } catch (...) {
        failure = platform::CurrentExceptionMessage();
    }
    Progress().Finish();
    setEnabled(true);
    if (stored) {
        ShowInformation(ReplaceFirst(Text(EIDS::MsgReportsStored), u"%1", IntToStr(static_cast<int>(*stored))));
    }
    // After the commit the reports stand: what failed then is only what is left to do.
    if (failure && stored) {
        ShowWarning(TextWithList(EIDS::MsgStoredButNotMarked, kStoredButNotMarkedText, *failure));
    } else if (failure) {
        ShowError(*failure);
    }
    Refresh();
    FitColumnWidths();
}

void TDLG_EditRecord::WriteMarkedRecords(std::optional<std::size_t>& stored) {
    Progress().Step();
    std::vector<CProtokoll> marked;
    marked.reserve(std::ranges::count_if(fRecords, IsToBeWritten));
    for (const CProtokoll& record : fRecords) {
        if (IsToBeWritten(record)) {
            ApplyReview(marked.emplace_back(record));
            Progress().Step();
        }
    }
    if (marked.empty()) {
        return;
    }
    // The other rows' names count where one of them is held only cut short.
    std::vector<CProtokoll> others;
    for (const CProtokoll& record : fRecords) {
        if (record.ShortNames && !IsToBeWritten(record)) {
            others.push_back(record);
        }
    }
    fTransfer->SetOtherRecords(std::move(others));
    fTransfer->SetRecords(std::move(marked));
    if (!fTransfer->WriteToHost(fTaskKindId)) {
        return;
    }

    // The records first: whatever happens to the local table now, none of them is written twice. A record whose report
    // the database held already counts as written: the write has told how many there were.
    std::vector<std::int32_t> written = fTransfer->GetWrittenPositions();
    stored = written.size();
    std::ranges::copy(fTransfer->GetHeldPositions(), std::back_inserter(written));
    for (const std::int32_t pos : written) {
        CProtokoll& record = fRecords.at(pos);
        ApplyReview(record);
        record.IsImported = true;
    }
    UniConnection->ExecSQL(u"UPDATE RecordTable SET ISIMPORTED = 1" + WherePositions({written.begin(), written.end()}));
    CompleteFromHost();
    Progress().Step();
}
