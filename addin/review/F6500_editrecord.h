#pragma once

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>

#include "addin/parser/F6500_record.h"
#include "addin/review/F6500_filter.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/review/F6500_review_values.h"
#include "platform/db/Connection.h"
#include "platform/vcl/DBGrid.h"
#include "platform/vcl/Forms.h"

class TcxLookupComboBox;
class TMenuItem;

namespace F6500 {
class CTransfer;
enum class ELookupList;
template <class Key, class Answer>
class GHostCache;
}  // namespace F6500

/// The review grid. It keeps one row for each record of a run in a local table, where the user corrects, filters and
/// marks them, and hands the marked ones to the transfer as often as the user asks. One form serves one review.
class TDLG_EditRecord : public TForm {
public:
    DECLARE_CLASS();
    explicit TDLG_EditRecord(TComponent* owner);

    /// Runs the review modally; the transfer's progress dialog must be published. When the table cannot be made, it
    /// says so and does not open. True for the modal result OK, which none of its controls gives.
    bool Execute(F6500::CTransfer* transfer, F6500::EFileKind importMode, std::int64_t taskKindId,
                 std::vector<F6500::CProtokoll> records);

private:
    /// What a menu entry does to all rows that pass the filters, or to the selected ones.
    using TRowCommand = void (*)(TDLG_EditRecord& review, bool allRows);

    static constexpr char16_t kSelectRows[] = u"SELECT * FROM RecordTable";

    // F6500_editrecord.cpp: the form and its menus
    void BuildGrid();
    void BuildMenus();
    void AddRowCommand(TMenuItem* parent, const UnicodeString& name, F6500::EIDS caption, TRowCommand command,
                       bool allRows);
    void RowCommandClick(TObject* sender);
    void EditFilters(F6500::EFilterMode mode);
    void FiltersChanged();
    void fFilterClick(TObject* sender);
    void fDeleteFilterClick(TObject* sender);
    void fDeleteallFilterClick(TObject* sender);
    void fM_ColClick(TObject* sender);
    void fM_CloseClick(TObject* sender);
    /// Names the records that the review has not stored, and lets the user stay to store them.
    void FormCloseQuery(TObject* sender, bool& canClose);
    void fM_HelpClick(TObject* sender);
    void FormKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);

    // F6500_editrecord_table.cpp
    static UnicodeString PrepareWorkingCopy();
    void OpenReviewTable();
    void RefuseOtherTemplate();
    void RefuseFilledTemplate();
    void FillRecordTable();
    UnicodeString ResolveTestPerson(const UnicodeString& testerText) const;
    UnicodeString GetResultText(const F6500::CProtokoll& record) const;
    /// Runs many statements in one transaction, for speed only: after an error, what was done stays done.
    void RunBatch(const std::function<void()>& work);
    /// A statement holds no text of the user's, the tester's or the host's: those are bound.
    UnicodeString WithFilters(UnicodeString statement) const;
    /// Runs a statement on the rows that pass the filters.
    void RunStatement(const UnicodeString& statement, const TParamValues& params = {});
    void Refresh();
    /// Visits the record of each row in the grid until `visit` answers false, and returns the last answer.
    bool ForEachRow(const std::function<bool(F6500::CProtokoll&)>& visit);
    /// Of the row that is current, being visited or being drawn.
    std::int32_t RowPos() const;
    UnicodeString RowText(const UnicodeString& column) const;
    bool RowFlag(const UnicodeString& column) const;
    /// The rows that a statement with this WHERE clause and the filters reaches.
    std::vector<std::int32_t> PositionsOf(const UnicodeString& where);

    // F6500_editrecord_completion.cpp
    void CompleteFromHost();
    /// Notes the host record behind a value that the completion found, unless the user has chosen one for the cell.
    void NoteFound(std::int32_t pos, const char16_t* column, const UnicodeString& text, std::int64_t hostId);
    void fM_DataPerviewAfterImportClick(TObject* sender);
    void PreviewRows();

    // F6500_editrecord_import.cpp
    /// Copies the marked rows into their records. False when the user must or wants to stop.
    bool ReadBackRecords();
    /// The text of each date that has been read, by the bits of its value: the rows of a run share few dates.
    using TDateTexts = std::unordered_map<std::uint64_t, UnicodeString>;
    /// The fields that reading a row back takes, found once for all rows of the open query.
    struct CReadFields {
        explicit CReadFields(TDataSet& rows);

        const TField* DoImport;
        const TField* TestPerson;
        const TField* TestDate;
        const TField* HazardClassId;
        const TField* TestKind;
        /// In the order of the review texts that the read-back copies.
        std::vector<const TField*> ReviewTexts;
        /// In the order of the columns whose records are written by their ids.
        std::array<const TField*, F6500::kChosenColumnCount> Chosen;
    };
    /// False for a row that lacks something which the user is entitled to supply.
    bool ReadRow(F6500::CProtokoll& record, const CReadFields& fields, TDateTexts& dates) const;
    void ReadReviewTexts(F6500::CProtokoll& record, const CReadFields& fields) const;
    void fM_ImportClick(TObject* sender);
    void fM_DataImportClick(TObject* sender);
    /// `stored` gets the number of reports once the host has committed them.
    void WriteMarkedRecords(std::optional<std::size_t>& stored);

    // F6500_editrecord_commands.cpp. An id of 0 or an empty text lets the user choose.
    void SetDevice(bool allRows, std::int64_t deviceId);
    void SetDevType(bool allRows, std::int64_t typeId);
    void SetCustomer(bool allRows, std::int64_t customerId);
    void SetTestPerson(bool allRows, std::int64_t employeeId);
    void SetLocation(bool allRows, std::int64_t locationId);
    void SetCostCentre(bool allRows, std::int64_t costCentreId);
    void SetHazardClass(bool allRows, std::int64_t hazardClassId);
    void SetTestKind(bool allRows, UnicodeString testKind);
    /// The main menu's forms of two commands, which word their refusals differently.
    void ChooseTestPerson(bool allRows);
    void ChooseHazardClass(bool allRows);
    /// Gives the selected rows all that the host knows of the device.
    void SetDeviceDetails(XQRO::GRef<XQRO::AwCDevice> device);
    /// The device that a row's report goes to, as the write will find it; null for a new one.
    XQRO::GRef<XQRO::AwCDevice> RowDevice(std::int32_t pos, const UnicodeString& customer,
                                          const UnicodeString& deviceNo,
                                          F6500::GHostCache<UnicodeString, std::int64_t>& customers);
    /// What a row shows of its device, and what the device of the host that it names holds.
    struct CShownDevice {
        std::int32_t Pos = 0;
        UnicodeString DeviceNo;
        UnicodeString Type;
        UnicodeString Location;
        UnicodeString CostCentre;
        /// The device's own texts, when the row's report goes to a device of the host.
        std::optional<UnicodeString> DeviceType;
        std::optional<UnicodeString> DeviceLocation;
        std::optional<UnicodeString> DeviceCostCentre;
    };
    std::vector<CShownDevice> ShownDevices(const std::vector<std::int32_t>& positions);
    /// Sets the customer of the rows, and what they show of their devices with it.
    void CorrectCustomer(const UnicodeString& where, const F6500::CAssignment& customer);
    /// Gives the rows of a changed customer the device columns of the device that the customer holds.
    void FollowCustomer(const std::vector<CShownDevice>& shown, const UnicodeString& customer);
    void ClearCurrentColumn(const UnicodeString& where);
    /// Marks whether the write finds the device of each of these rows in the host.
    void MarkExistingDevices(const std::vector<std::int32_t>& positions);
    void MarkForImport(bool allRows);
    void fDeleteClomnClick(TObject* sender);
    void fDeleteLineClick(TObject* sender);
    void fDeleteCelleClick(TObject* sender);
    /// The last row of a multi-selection becomes the current one.
    UnicodeString WhereTarget(bool allRows);
    void Correct(const UnicodeString& where, const F6500::CAssignments& assignments);
    /// Notes, or forgets, the host records that the assignments name in these rows.
    void NoteChoices(const std::vector<std::int32_t>& positions, const F6500::CAssignments& assignments);
    /// These tell the user why not.
    bool MayChangeRows() const;
    /// The import keeps the department in the location, which no command changes.
    bool LocationIsDepartment() const;
    bool MayChangeLocations() const;
    bool MayClear() const;

    // F6500_editrecord_grid.cpp
    void DBGridColEnter(TColumn* column);
    void DBGridOnCellClick(TColumn* column);
    void DBGridDbClick(TObject* sender);
    void DBGridOnDrawColumnCell(TObject* sender, const TRect& rect, int dataCol, TColumn* column, TGridDrawState state);
    void ToggleImportMark();
    void PrepareLookupBox(F6500::ELookupList list);
    void PlaceLookupBox();
    void HideLookupBox();
    void ComboBoxChange(TObject* sender);
    void ComboBoxOnExit(TObject* sender);
    /// Widens each column whose texts need more room than they have ever needed.
    void FitColumnWidths();

    TUniConnection* UniConnection;
    TUniQuery* UniQuery;
    TDBGrid* DBGrid;
    TcxLookupComboBox* cxLookupComboBox;
    TDataSource* DataSourceComboBox;
    TMenuItem* fDeleteFilter;
    TMenuItem* fDeleteallFilter;

    /// The record at index i belongs to the row whose POS is i.
    std::vector<F6500::CProtokoll> fRecords;
    std::deque<F6500::CFilter> fFilters;
    /// The host record behind a cell, which the user chose or the completion found, and the text that it put there.
    /// An id of 0 is no choice.
    struct CChoice {
        std::int64_t Id = 0;
        UnicodeString Text;
    };
    /// The choice of a row's cell in one of the columns that name a host record by its id; null for other columns.
    CChoice* ChoiceOf(std::int32_t pos, std::u16string_view column);
    const CChoice* ChoiceOf(std::int32_t pos, std::u16string_view column) const;
    /// By POS, then in the order of the columns whose records are written by their ids. A choice holds only while its
    /// cell shows its text.
    std::vector<std::array<CChoice, F6500::kChosenColumnCount>> fChoices;
    F6500::CTransfer* fTransfer = nullptr;
    std::int64_t fTaskKindId = 0;
    F6500::EFileKind fImportMode{};
    /// The cell that the user went to last.
    std::int32_t fCurrentPos = 0;
    UnicodeString fCurrentField;
    const bool fTestingLevel5;  ///< The right to name the test person.
    const bool fTestingLevel6;  ///< The right to change the other values.
    bool fLoginNameAsTester = false;
    const UnicodeString fNotPassedText;
    const UnicodeString fUnknownPersonText;

    /// By the tag of their menu entry.
    std::vector<std::pair<TRowCommand, bool>> fRowCommands;
    std::vector<int> fFittedWidths;
    std::unordered_map<UnicodeString, int> fTextWidths;
};

extern TDLG_EditRecord* DLG_EditRecord;
