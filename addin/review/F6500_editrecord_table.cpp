// The review's local table: its working copy, the fill, and the statements that run on it.

#include "BTL/forms/BTL_HourGlassCursor.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/host/F6500_host_records.h"
#include "addin/parser/F6500_dates.h"
#include "addin/parser/F6500_text.h"
#include "addin/review/F6500_editrecord.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/review/F6500_row_batch.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_SystemErrors.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"

using namespace F6500;

namespace {

constexpr char16_t kTemplateName[] = u"F6500.DB";
constexpr char16_t kWorkingCopyName[] = u"F6500.db";
/// The files beside a database in which SQLite keeps what a session has not finished.
constexpr const char16_t* kJournalSuffixes[] = {u"-journal", u"-wal", u"-shm"};

/// Carries the list when the id file lacks the text or its placeholder.
constexpr char16_t kUndatedText[] =
    u"These records have no readable date and cannot be imported: %1. Look these tests up on the tester before you "
    u"clear its memory: some of them may have failed.";

/// Carries the template when the id file lacks the text or its placeholder.
constexpr char16_t kOtherTemplateText[] =
    u"The template %1 does not fit this version of the add-in. Install the add-in again.";

// Every column that a row starts with is given: a template's defaults must not mark a row as imported or to import.
constexpr char16_t kInsertRows[] =
    u"INSERT INTO RecordTable (POS, CUST_TESTDEV, DEV_NO_TESTDEV, TESTPERSON, TESTDATE, RESULT, DEV_EXIST, "
    u"DEV_TYPE_TESTDEV, LOC_TESTDEV, DOIMPORT, DEV_EXIST_ICON, ISIMPORTED, HAZARD_CLASS_ID, HAZARD_CLASS_NAME, "
    u"TEST_KIND) VALUES";
constexpr char16_t kInsertedRow[] = u"(?, ?, ?, ?, ?, ?, 0, ?, ?, 0, '?', 0, 0, ?, ?)";

/// Carry the file, and the cause, when the id file lacks the text or its placeholders.
constexpr char16_t kTemplateUnreadableText[] =
    u"The template %1 cannot be read (%2). Check that you may read it, or install the add-in again.";
constexpr char16_t kWorkingCopyNotWrittenText[] =
    u"The working copy %1 cannot be written (%2). Make room on the disk, or check that you may write there, then "
    u"import again.";
constexpr char16_t kTemplateDamagedText[] =
    u"The template %1 is damaged, or it is no database. Install the add-in again.";

UnicodeString TemplatePath() {
    return AWU::gAddIn->GetAddInPath() + kTemplateName;
}

/// The text of this id with the file, as the user finds it, and the cause put in.
UnicodeString FileText(EIDS id, const char16_t* builtIn, const UnicodeString& path, const UnicodeString& cause = {}) {
    UnicodeString text = Text(id);
    if (!text.Contains(u"%1") || (!cause.IsEmpty() && !text.Contains(u"%2"))) {
        text = builtIn;
    }
    // The path goes in last, since it may itself hold "%2".
    return StringReplace(StringReplace(text, u"%2", cause), u"%1", platform::ShownPath(path));
}

/// The system's error code where the file cannot be read whole, else 0.
std::uint32_t ReadError(const UnicodeString& path) {
    try {
        TFileStream file(path, fmOpenRead | fmShareDenyNone);
        char buffer[4096];
        while (file.Read(buffer, sizeof buffer) > 0) {
        }
        return 0;
    } catch (const EStreamError&) {
        return GetLastError();
    }
}

/// Raises a fault of the working copy, or of the template that it copies, in the user's words where they have it.
void RaiseInUsersWords(const EDatabaseError& error, const UnicodeString& workingCopy) {
    switch (error.getFault()) {
        case EDatabaseFault::Damaged:
            throw Exception(FileText(EIDS::ReviewTemplateDamaged, kTemplateDamagedText, TemplatePath()));
        case EDatabaseFault::DiskFull:
            throw Exception(FileText(EIDS::ReviewWorkingCopyNotWritten, kWorkingCopyNotWrittenText, workingCopy,
                                     AWU::CauseOf(ERROR_DISK_FULL)));
        case EDatabaseFault::InputOutput:
            throw Exception(FileText(EIDS::ReviewWorkingCopyNotWritten, kWorkingCopyNotWrittenText, workingCopy,
                                     AWU::CauseOf(ERROR_IO_DEVICE)));
        default: break;
    }
}

/// The columns that the review reads or writes besides those that the grid shows.
constexpr const char16_t* kUnshownColumns[] = {Column::kPos, Column::kDeviceTypeId, Column::kDeviceExists,
                                               Column::kIsImported, Column::kIsCorrected};

}  // namespace

UnicodeString TDLG_EditRecord::PrepareWorkingCopy() {
    const UnicodeString workingCopy = ExtractFilePath(AWU::gAddIn->GetDataFileName()) + kWorkingCopyName;
    const UnicodeString original = TemplatePath();
    // What an earlier review left belongs to a table that is replaced now. A journal of a session that broke off would
    // be played into the fresh copy, and a copy that was made read-only could not be replaced.
    for (const char16_t* suffix : kJournalSuffixes) {
        if (FileExists(workingCopy + suffix)) {
            DeleteFile(workingCopy + suffix);
        }
    }
    if (FileExists(workingCopy) && (FileGetAttr(workingCopy) & faReadOnly) != 0) {
        FileSetAttr(workingCopy, faArchive);
    }
    // An installed template may be read-only, and its copy would be so too.
    if (!CopyFile(original, workingCopy, false) || FileSetAttr(workingCopy, faArchive) != 0) {
        // A full disk under Temp is no fault of the template's.
        const std::uint32_t copyError = GetLastError();
        const bool there = FileExists(original) || DirectoryExists(original);
        if (const std::uint32_t error = there ? ReadError(original) : ERROR_FILE_NOT_FOUND; error != 0) {
            throw Exception(
                FileText(EIDS::ReviewTemplateUnreadable, kTemplateUnreadableText, original, AWU::CauseOf(error)));
        }
        throw Exception(FileText(EIDS::ReviewWorkingCopyNotWritten, kWorkingCopyNotWrittenText, workingCopy,
                                 AWU::CauseOf(copyError)));
    }
    return workingCopy;
}

void TDLG_EditRecord::OpenReviewTable() {
    UniConnection->Disconnect();
    UniConnection->setProviderName(u"SQLite");
    const UnicodeString workingCopy = PrepareWorkingCopy();
    UniConnection->setDatabase(workingCopy);
    UniConnection->setSpecificOption(u"ClientLibrary", AWU::gAddIn->GetAddInPath() + u"sqlite3.dll");
    try {
        UniConnection->Connect();
        // The rows are of no use after a crash, and a journal left on disk would be played into the next working
        // copy. Without one, this review also goes on in its own file when a second host replaces the working copy.
        UniConnection->ExecSQL(u"PRAGMA journal_mode = MEMORY");
        UniConnection->ExecSQL(u"PRAGMA synchronous = OFF");
        UniConnection->ExecSQL(u"PRAGMA cache_size = -16384");
        RefuseOtherTemplate();
        RefuseFilledTemplate();
        FillRecordTable();
    } catch (const EDatabaseError& error) {
        // SQLite's own words name neither the file nor what to do.
        RaiseInUsersWords(error, workingCopy);
        throw;
    }
    CompleteFromHost();
    Refresh();
    FitColumnWidths();
}

/// A template of another version may lack a column, which the grid cannot show, or have a row key other than POS, by
/// which the commands find their rows.
void TDLG_EditRecord::RefuseOtherTemplate() {
    const TControlsPause pause(*UniQuery);
    UniQuery->setSQL(u"SELECT name, pk, upper(type) = 'INTEGER' AS whole FROM pragma_table_info('RecordTable')");
    UniQuery->Open();
    std::unordered_map<UnicodeString, bool> keys;
    int keyCount = 0;
    for (int recNo = 1; recNo <= UniQuery->getRecordCount(); ++recNo) {
        const TRowPeek row(*UniQuery, recNo);
        const bool key = UniQuery->FieldByName(u"pk")->getAsInteger() > 0;
        keyCount += key ? 1 : 0;
        keys.emplace(UniQuery->FieldByName(u"name")->getAsString().UpperCase(),
                     key && UniQuery->FieldByName(u"whole")->getAsBoolean());
    }
    UniQuery->Close();
    std::vector<const char16_t*> needed(std::begin(kUnshownColumns), std::end(kUnshownColumns));
    for (const CGridColumn& column : kGridColumns) {
        needed.push_back(column.Field);
    }
    // Without the table, the list of its columns would say less than its name.
    UnicodeString unfit = keys.empty() ? u"RecordTable" : u"";
    for (const char16_t* column : keys.empty() ? std::vector<const char16_t*>() : needed) {
        const auto found = keys.find(UnicodeString(column));
        const bool fits =
            found != keys.end() && (column != std::u16string_view(Column::kPos) || (found->second && keyCount == 1));
        if (!fits) {
            unfit += (unfit.IsEmpty() ? u"" : u", ") + UnicodeString(column);
        }
    }
    if (!unfit.IsEmpty()) {
        throw Exception(TextWithList(EIDS::ReviewTemplateOtherVersion, kOtherTemplateText,
                                     platform::ShownPath(TemplatePath()) + u" (" + unfit + u")"));
    }
}

/// A row of the template would be written as a record that no tester sent, or would stand for a record that is not
/// there.
void TDLG_EditRecord::RefuseFilledTemplate() {
    const TControlsPause pause(*UniQuery);
    UniQuery->setSQL(u"SELECT POS FROM RecordTable LIMIT 1");
    UniQuery->Open();
    const bool empty = UniQuery->getEof();
    UniQuery->Close();
    if (!empty) {
        throw Exception(
            ReplaceFirst(Text(EIDS::MsgReviewTemplateNotEmpty), u"%1", platform::ShownPath(TemplatePath())));
    }
}

void TDLG_EditRecord::FillRecordTable() {
    const UnicodeString hazardClass = GetHazardClassName(0);
    const UnicodeString testKind = CINIFile().DefaultTestKind;
    GHostCache<UnicodeString, UnicodeString> persons;
    // The records of a run share few date texts. Null for a text that gives no date.
    std::unordered_map<UnicodeString, TFieldValue> dates;
    std::vector<CRecordName> undated;
    CRowBatch rows(*UniConnection, kInsertRows, kInsertedRow);
    RunBatch([&] {
        for (std::int32_t pos = 0; pos < std::ssize(fRecords); ++pos) {
            CProtokoll& record = fRecords[pos];
            record.Pos = pos;
            const auto [stored, isNew] = dates.try_emplace(record.TestDate);
            if (isNew) {
                const TDateTime date = ParseDateTime(record.TestDate);
                stored->second = date == 0 ? TFieldValue() : platform::ToFieldValue(date);
            }
            if (std::holds_alternative<std::monostate>(stored->second)) {
                undated.push_back(NameOf(record));
                continue;
            }
            const UnicodeString& person =
                persons.Get(record.TesterName, [&] { return ResolveTestPerson(record.TesterName); });
            rows.AddRow(pos, record.Customer, record.DeviceNo, person, stored->second, GetResultText(record),
                        record.DeviceType, record.Location, hazardClass, testKind);
        }
        rows.Flush();
    });
    if (!undated.empty()) {
        ShowWarning(TextWithList(EIDS::ReviewRecordsWithoutDate, kUndatedText,
                                 ListRecords(undated, fTransfer->ReadSeveralFiles())));
    }
}

UnicodeString TDLG_EditRecord::ResolveTestPerson(const UnicodeString& testerText) const {
    if (testerText.IsEmpty()) {
        return fLoginNameAsTester ? AWU::gAddIn->GetTesterName() : testerText;
    }
    AW::ARoObject* employee = fTransfer->FindEmployeeByName(testerText);
    return employee ? EmployeeText(employee) : testerText;
}

UnicodeString TDLG_EditRecord::GetResultText(const CProtokoll& record) const {
    // A record without tests gets no report, so it has passed nothing.
    return HasPassed(record) && HasTests(record) ? u"OK" : fNotPassedText;
}

void TDLG_EditRecord::RunBatch(const std::function<void()>& work) {
    const BTL::CHourGlassCursorSQLWait cursor;
    UniConnection->StartTransaction();
    try {
        work();
    } catch (...) {
        if (UniConnection->getInTransaction()) {
            UniConnection->Commit();
        }
        throw;
    }
    UniConnection->Commit();
}

UnicodeString TDLG_EditRecord::WithFilters(UnicodeString statement) const {
    const char16_t* joint = statement.Contains(u"WHERE") ? u" AND " : u" WHERE ";
    for (const CFilter& filter : fFilters) {
        statement += std::exchange(joint, u" AND ") + filter.Expression;
    }
    return statement;
}

void TDLG_EditRecord::RunStatement(const UnicodeString& statement, const TParamValues& params) {
    UniConnection->ExecSQL(WithFilters(statement), params);
}

void TDLG_EditRecord::Refresh() {
    HideLookupBox();
    const TControlsPause pause(*UniQuery);
    UniQuery->setSQL(WithFilters(kSelectRows));
    UniQuery->Open();
    // A row's bookmark is its POS.
    if (UniQuery->BookmarkValid(fCurrentPos)) {
        UniQuery->GotoBookmark(fCurrentPos);
    }
}

std::int32_t TDLG_EditRecord::RowPos() const {
    return UniQuery->FieldByName(Column::kPos)->getAsInteger();
}

UnicodeString TDLG_EditRecord::RowText(const UnicodeString& column) const {
    return UniQuery->FieldByName(column)->getAsString();
}

bool TDLG_EditRecord::RowFlag(const UnicodeString& column) const {
    return UniQuery->FieldByName(column)->getAsBoolean();
}

bool TDLG_EditRecord::ForEachRow(const std::function<bool(CProtokoll&)>& visit) {
    const BTL::CHourGlassCursorSQLWait cursor;
    for (int recNo = 1; recNo <= UniQuery->getRecordCount(); ++recNo) {
        const TRowPeek row(*UniQuery, recNo);
        if (!visit(fRecords.at(RowPos()))) {
            return false;
        }
    }
    return true;
}

std::vector<std::int32_t> TDLG_EditRecord::PositionsOf(const UnicodeString& where) {
    TUniQuery rows(nullptr);
    rows.setConnection(UniConnection);
    rows.setSQL(WithFilters(u"SELECT POS FROM RecordTable" + where));
    rows.Open();
    std::vector<std::int32_t> positions;
    for (int recNo = 1; recNo <= rows.getRecordCount(); ++recNo) {
        const TRowPeek row(rows, recNo);
        positions.push_back(rows.FieldByName(Column::kPos)->getAsInteger());
    }
    return positions;
}
