// The commands that set, clear and mark rows. They change the local table only.

#include <algorithm>

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/host/F6500_host_records.h"
#include "addin/review/F6500_dlg_lookup.h"
#include "addin/review/F6500_editrecord.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/review/F6500_row_batch.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin_base/AWE_FormCreator.h"
#include "hostlink/AW_LST.h"

using namespace F6500;

namespace {

constexpr const char16_t* kClearableColumns[] = {Column::kCustomer,   Column::kDeviceNo, Column::kTestPerson,
                                                 Column::kDeviceType, Column::kLocation, Column::kCostCentre,
                                                 Column::kHazardClass};

/// Sets the assigned values, and marks the rows corrected, which keeps the completion from setting them again. The
/// caller adds which rows.
UnicodeString CorrectionStatement(const CAssignments& assignments, TParamValues& values) {
    UnicodeString statement = u"UPDATE RecordTable SET " + UnicodeString(Column::kIsCorrected) + u" = 1";
    for (const CAssignment& assignment : assignments) {
        statement += u", " + assignment.Column + u" = ?";
        values.push_back(assignment.Value);
    }
    return statement;
}

bool Require(bool right, EIDS refusal) {
    if (!right) {
        ShowError(Text(refusal));
    }
    return right;
}

/// The host record with this id or, for 0, the one that the user picks from the host's list. Null for none.
template <class Finder>
auto Choose(CTransfer* transfer, Finder find, AW::EHostList list, std::int64_t id) {
    if (id == 0) {
        id = AW::CLST(list).ExecuteSelectLST();
    }
    return id == 0 ? nullptr : (transfer->*find)(id);
}

CAssignments ClearedColumn(const UnicodeString& column) {
    return column == Column::kDeviceType ? CDevTypeTexts().ToAssignments() : CAssignments{{column, UnicodeString()}};
}

}  // namespace

UnicodeString TDLG_EditRecord::WhereTarget(bool allRows) {
    if (allRows) {
        return {};
    }
    const std::vector<TBookmark> selection = DBGrid->getSelectedRows();
    if (selection.size() <= 1) {
        return WherePositions({fCurrentPos});
    }
    fCurrentPos = static_cast<std::int32_t>(selection.back());
    return WherePositions(selection);
}

void TDLG_EditRecord::Correct(const UnicodeString& where, const CAssignments& assignments) {
    TParamValues values;
    const UnicodeString statement = CorrectionStatement(assignments, values);
    // Before the statement, which may take rows out of the filters.
    const bool namesChoices = std::ranges::any_of(assignments, [](const CAssignment& assignment) {
        return std::ranges::any_of(kChosenColumns,
                                   [&](const CChosenColumn& column) { return assignment.Column == column.Field; });
    });
    // These two decide which device the row's report goes to.
    const bool namesDevice = std::ranges::any_of(assignments, [](const CAssignment& assignment) {
        return assignment.Column == Column::kCustomer || assignment.Column == Column::kDeviceNo;
    });
    // A stored row shows what its report was written with: a correction there would reach nothing.
    const UnicodeString joint = where.IsEmpty() ? u" WHERE " : where + u" AND ";
    const UnicodeString unstored = joint + u"NOT ISIMPORTED";
    const bool onlyStored = PositionsOf(unstored).empty() && !PositionsOf(joint + u"ISIMPORTED").empty();
    const std::vector<std::int32_t> positions =
        namesChoices || namesDevice ? PositionsOf(unstored) : std::vector<std::int32_t>();
    RunStatement(statement + unstored, values);
    NoteChoices(positions, assignments);
    if (namesDevice) {
        MarkExistingDevices(positions);
    }
    Refresh();
    FitColumnWidths();
    if (onlyStored) {
        ShowInformation(Text(EIDS::ReviewStoredRowsKept));
    }
}

void TDLG_EditRecord::NoteChoices(const std::vector<std::int32_t>& positions, const CAssignments& assignments) {
    for (const CAssignment& assignment : assignments) {
        for (const std::int32_t pos : positions) {
            if (CChoice* choice = ChoiceOf(pos, assignment.Column.view())) {
                const auto* text = std::get_if<UnicodeString>(&assignment.Value);
                *choice =
                    assignment.HostId == 0 ? CChoice() : CChoice{assignment.HostId, text ? *text : UnicodeString()};
            }
        }
    }
}

bool TDLG_EditRecord::MayChangeRows() const {
    return Require(fTestingLevel6, EIDS::ReviewNoRightToChange);
}

bool TDLG_EditRecord::LocationIsDepartment() const {
    return fImportMode == EFileKind::FlkOnly && CINIFile().SaveDepartmentAsLocation;
}

bool TDLG_EditRecord::MayChangeLocations() const {
    if (LocationIsDepartment()) {
        ShowWarning(Text(EIDS::ReviewLocationIsDepartment));
        return false;
    }
    return MayChangeRows();
}

void TDLG_EditRecord::SetDevice(bool allRows, std::int64_t deviceId) {
    if (!MayChangeRows()) {
        return;
    }
    const XQRO::GRef<XQRO::AwCDevice> device =
        Choose(fTransfer, &CTransfer::FindDeviceById, AW::kListDevices, deviceId);
    if (!device) {
        return;
    }
    // Only the selected rows get the details, whatever was asked for.
    SetDeviceDetails(device);
    if (allRows) {
        Correct(WhereTarget(true), {{Column::kDeviceNo, DeviceNoText(device)}});
    }
}

// The row shows the chosen device as the host holds it. What the device lacks is cleared, as the completion does: a
// type, location or cost centre left from the device that the row showed before would be written to this one.
void TDLG_EditRecord::SetDeviceDetails(XQRO::GRef<XQRO::AwCDevice> device) {
    CAssignments details = CDevTypeTexts(device->GetRef1()).ToAssignments();
    if (const XQRO::GRef<XQRO::AwCCustomer> customer = fTransfer->FindCustomerById(device->Get_CUST_ID())) {
        details.push_back({Column::kCustomer, CustomerText(customer), customer->Get_CUST_ID()});
    }
    if (const auto location = device->GetRef4(); location && MayChangeLocations()) {
        details.push_back({Column::kLocation, LocationText(location), location->Get_LOCATION_ID()});
    } else if (!location && !LocationIsDepartment()) {
        details.push_back({Column::kLocation, UnicodeString()});
    }
    const auto costCentre = device->GetRef9();
    details.push_back({Column::kCostCentre, CostCentreText(costCentre),
                       costCentre ? costCentre->Get_COST_CENTRE_ID() : std::int64_t{0}});
    details.push_back({Column::kDeviceNo, DeviceNoText(device)});
    // In one statement, since each value may take a row out of the filter.
    Correct(WhereTarget(false), details);
}

void TDLG_EditRecord::SetDevType(bool allRows, std::int64_t typeId) {
    if (!MayChangeRows()) {
        return;
    }
    if (const auto type = Choose(fTransfer, &CTransfer::FindDeviceTypeById, AW::kListDeviceTypes, typeId)) {
        Correct(WhereTarget(allRows), CDevTypeTexts(type).ToAssignments());
    }
}

void TDLG_EditRecord::SetCustomer(bool allRows, std::int64_t customerId) {
    if (!MayChangeRows()) {
        return;
    }
    const auto customer = Choose(fTransfer, &CTransfer::FindCustomerById, AW::kListCustomers, customerId);
    if (!customer) {
        return;
    }
    CorrectCustomer(WhereTarget(allRows), {Column::kCustomer, CustomerText(customer), customer->Get_CUST_ID()});
}

void TDLG_EditRecord::CorrectCustomer(const UnicodeString& where, const CAssignment& customer) {
    // Before the statement, which may take rows out of the filters.
    const std::vector<CShownDevice> shown =
        ShownDevices(PositionsOf((where.IsEmpty() ? u" WHERE " : where + u" AND ") + u"NOT ISIMPORTED"));
    Correct(where, {customer});
    const auto* text = std::get_if<UnicodeString>(&customer.Value);
    FollowCustomer(shown, text ? *text : UnicodeString());
}

XQRO::GRef<XQRO::AwCDevice> TDLG_EditRecord::RowDevice(std::int32_t pos, const UnicodeString& customer,
                                                       const UnicodeString& deviceNo,
                                                       GIdCache<UnicodeString>& customers) {
    const CProtokoll& record = fRecords.at(pos);
    // As the completion finds it, and as the write will: the chosen record, else one of the name.
    const CChoice* choice = ChoiceOf(pos, Column::kCustomer);
    const UnicodeString& name = customer.IsEmpty() ? record.Customer : customer;
    const std::int64_t customerId =
        choice && choice->Id != 0 && choice->Text == customer ? choice->Id : customers.Get(name, [&] {
            const XQRO::GRef<XQRO::AwCCustomer> found = fTransfer->FindCustomerByName(name);
            return found ? found->Get_CUST_ID() : kUnknownId;
        });
    return fTransfer->FindDeviceOf(record, deviceNo.IsEmpty() ? record.DeviceNo : deviceNo, customerId);
}

namespace {

/// What the grid shows of a host device, with the host ids of its location and cost centre. All empty for none.
struct CDeviceTexts {
    CDevTypeTexts Type;
    UnicodeString Location;
    std::int64_t LocationId = 0;
    UnicodeString CostCentre;
    std::int64_t CostCentreId = 0;
};

/// The rows of a run share few types, locations and cost centres.
class CDeviceTextFinder {
public:
    CDeviceTexts Of(XQRO::GRef<XQRO::AwCDevice> device) {
        CDeviceTexts texts;
        texts.Type = types_.Get(device->Get_TYPE_ID(), [&] { return CDevTypeTexts(device->GetRef1()); });
        texts.LocationId = device->Get_LOCATION_ID();
        texts.Location = locations_.Get(texts.LocationId, [&] { return LocationText(device->GetRef4()); });
        texts.CostCentreId = device->Get_COST_CENTRE_ID();
        texts.CostCentre = costCentres_.Get(texts.CostCentreId, [&] { return CostCentreText(device->GetRef9()); });
        return texts;
    }

private:
    GHostCache<std::int64_t, CDevTypeTexts> types_;
    GHostCache<std::int64_t, UnicodeString> locations_;
    GHostCache<std::int64_t, UnicodeString> costCentres_;
};

/// Empty, or as the device that the row showed has it: the completion or a chosen device put it there.
bool CameWithDevice(const UnicodeString& value, const std::optional<UnicodeString>& device) {
    return value.IsEmpty() || (device && value == *device);
}

}  // namespace

std::vector<TDLG_EditRecord::CShownDevice> TDLG_EditRecord::ShownDevices(const std::vector<std::int32_t>& positions) {
    std::vector<CShownDevice> shown;
    if (positions.empty()) {
        return shown;
    }
    TUniQuery rows(nullptr);
    rows.setConnection(UniConnection);
    rows.setSQL(u"SELECT POS, CUST_APP, DEV_NO_APP, DEV_TYPE_APP, LOC_APP, COST_APP FROM RecordTable" +
                WherePositions({positions.begin(), positions.end()}));
    rows.Open();
    GIdCache<UnicodeString> customers;
    CDeviceTextFinder finder;
    for (int recNo = 1; recNo <= rows.getRecordCount(); ++recNo) {
        const TRowPeek row(rows, recNo);
        CShownDevice& shownRow = shown.emplace_back();
        shownRow.Pos = rows.FieldByName(Column::kPos)->getAsInteger();
        shownRow.DeviceNo = rows.FieldByName(Column::kDeviceNo)->getAsString();
        shownRow.Type = rows.FieldByName(Column::kDeviceType)->getAsString();
        shownRow.Location = rows.FieldByName(Column::kLocation)->getAsString();
        shownRow.CostCentre = rows.FieldByName(Column::kCostCentre)->getAsString();
        if (const XQRO::GRef<XQRO::AwCDevice> device = RowDevice(
                shownRow.Pos, rows.FieldByName(Column::kCustomer)->getAsString(), shownRow.DeviceNo, customers)) {
            // Texts, not the record: the host may free its records before the customer is set.
            const CDeviceTexts texts = finder.Of(device);
            shownRow.DeviceType = texts.Type.Name;
            shownRow.DeviceLocation = texts.Location;
            shownRow.DeviceCostCentre = texts.CostCentre;
        }
    }
    return shown;
}

// A row that shows what the former customer's device holds shows what the device of its number that the new customer
// holds has, or, where there is none, the record's own texts: the write would otherwise give the new customer's device
// a type, location and cost centre that neither it nor the record holds. A value that the user put in a cell stays.
void TDLG_EditRecord::FollowCustomer(const std::vector<CShownDevice>& shown, const UnicodeString& customer) {
    std::vector<std::pair<std::int32_t, CAssignments>> changes;
    GIdCache<UnicodeString> customers;
    CDeviceTextFinder finder;
    for (const CShownDevice& row : shown) {
        CDeviceTexts found;
        if (const XQRO::GRef<XQRO::AwCDevice> device = RowDevice(row.Pos, customer, row.DeviceNo, customers)) {
            found = finder.Of(device);
        }
        CAssignments assignments;
        if (CameWithDevice(row.Type, row.DeviceType)) {
            assignments = found.Type.ToAssignments();
        }
        if (!LocationIsDepartment() && CameWithDevice(row.Location, row.DeviceLocation)) {
            assignments.push_back({Column::kLocation, found.Location, found.Location.IsEmpty() ? 0 : found.LocationId});
        }
        if (CameWithDevice(row.CostCentre, row.DeviceCostCentre)) {
            assignments.push_back(
                {Column::kCostCentre, found.CostCentre, found.CostCentre.IsEmpty() ? 0 : found.CostCentreId});
        }
        if (!assignments.empty()) {
            changes.emplace_back(row.Pos, std::move(assignments));
        }
    }
    if (changes.empty()) {
        return;
    }
    // By position, without the filters: the customer just set may have taken the row out of them.
    RunBatch([&] {
        for (const auto& [pos, assignments] : changes) {
            TParamValues values;
            const UnicodeString statement = CorrectionStatement(assignments, values);
            UniConnection->ExecSQL(statement + WherePositions({pos}), values);
            NoteChoices({pos}, assignments);
        }
    });
    Refresh();
    FitColumnWidths();
}

void TDLG_EditRecord::SetTestPerson(bool allRows, std::int64_t employeeId) {
    if (!Require(fTestingLevel5, EIDS::ReviewNoRightToSetPerson)) {
        return;
    }
    if (const auto employee = Choose(fTransfer, &CTransfer::FindEmployeeById, AW::kListEmployees, employeeId)) {
        Correct(WhereTarget(allRows), {{Column::kTestPerson, EmployeeText(employee)}});
    }
}

void TDLG_EditRecord::SetLocation(bool allRows, std::int64_t locationId) {
    if (!MayChangeLocations()) {
        return;
    }
    if (const auto location = Choose(fTransfer, &CTransfer::FindLocationById, AW::kListLocations, locationId)) {
        Correct(WhereTarget(allRows), {{Column::kLocation, LocationText(location), location->Get_LOCATION_ID()}});
    }
}

void TDLG_EditRecord::SetCostCentre(bool allRows, std::int64_t costCentreId) {
    if (!MayChangeRows()) {
        return;
    }
    if (const auto costCentre = Choose(fTransfer, &CTransfer::FindCostCentreById, AW::kListCostCentres, costCentreId)) {
        Correct(WhereTarget(allRows),
                {{Column::kCostCentre, CostCentreText(costCentre), costCentre->Get_COST_CENTRE_ID()}});
    }
}

void TDLG_EditRecord::SetHazardClass(bool allRows, std::int64_t hazardClassId) {
    if (!MayChangeRows() || (hazardClassId == 0 && !AWE::GAuto_FormPtr<TDLG_HazardClass>()->Execute(hazardClassId))) {
        return;
    }
    const UnicodeString name = hazardClassId < 0 ? UnicodeString() : GetHazardClassName(hazardClassId);
    if (!name.IsEmpty()) {
        Correct(WhereTarget(allRows), {{Column::kHazardClassId, hazardClassId}, {Column::kHazardClass, name}});
    }
}

void TDLG_EditRecord::SetTestKind(bool allRows, UnicodeString testKind) {
    if (MayChangeRows() && (!testKind.IsEmpty() || AWE::GAuto_FormPtr<TDLG_TestKind>()->Execute(testKind))) {
        Correct(WhereTarget(allRows), {{Column::kTestKind, testKind}});
    }
}

void TDLG_EditRecord::ChooseTestPerson(bool allRows) {
    if (Require(fTestingLevel5, EIDS::ReviewNoRightToChoosePerson)) {
        SetTestPerson(allRows, 0);
    }
}

void TDLG_EditRecord::ChooseHazardClass(bool allRows) {
    if (fTestingLevel6) {
        SetHazardClass(allRows, 0);
    } else {
        ShowInformation(Text(EIDS::ReviewNoRightToSetHazardClass));
    }
}

// The mark must follow the row: a report that would make a new device must not seem to go to a known one, and a
// device chosen from the host is known whatever the tester printed.
void TDLG_EditRecord::MarkExistingDevices(const std::vector<std::int32_t>& positions) {
    if (positions.empty()) {
        return;
    }
    TUniQuery rows(nullptr);
    rows.setConnection(UniConnection);
    rows.setSQL(u"SELECT POS, CUST_APP, DEV_NO_APP FROM RecordTable" +
                WherePositions({positions.begin(), positions.end()}));
    rows.Open();
    GIdCache<UnicodeString> customers;
    std::vector<std::pair<std::int32_t, bool>> known;
    for (int recNo = 1; recNo <= rows.getRecordCount(); ++recNo) {
        const TRowPeek row(rows, recNo);
        const std::int32_t pos = rows.FieldByName(Column::kPos)->getAsInteger();
        known.emplace_back(pos, RowDevice(pos, rows.FieldByName(Column::kCustomer)->getAsString(),
                                          rows.FieldByName(Column::kDeviceNo)->getAsString(), customers) != nullptr);
    }
    RunBatch([&] {
        for (const auto& [pos, isKnown] : known) {
            UniConnection->ExecSQL(u"UPDATE RecordTable SET DEV_EXIST = ?, DEV_EXIST_ICON = ? WHERE POS = ?",
                                   {isKnown, UnicodeString(isKnown ? u"X" : u"?"), pos});
        }
    });
}

void TDLG_EditRecord::MarkForImport(bool allRows) {
    RunStatement(u"UPDATE RecordTable SET DOIMPORT = 1" + WhereTarget(allRows));
    Refresh();
}

bool TDLG_EditRecord::MayClear() const {
    return std::ranges::any_of(kClearableColumns, [this](const char16_t* column) { return fCurrentField == column; }) &&
           MayChangeRows();
}

void TDLG_EditRecord::ClearCurrentColumn(const UnicodeString& where) {
    if (fCurrentField == Column::kCustomer) {
        // The row's report goes to the record's own customer again, and to its device.
        CorrectCustomer(where, {Column::kCustomer, UnicodeString()});
    } else {
        Correct(where, ClearedColumn(fCurrentField));
    }
}

void TDLG_EditRecord::fDeleteClomnClick(TObject*) {
    if (MayClear()) {
        ClearCurrentColumn(WhereTarget(true));
    }
}

void TDLG_EditRecord::fDeleteCelleClick(TObject*) {
    if (MayClear()) {
        ClearCurrentColumn(WherePositions({fCurrentPos}));
    }
}

void TDLG_EditRecord::fDeleteLineClick(TObject*) {
    if (MayClear()) {
        CAssignments cleared = ClearedColumn(Column::kDeviceType);
        for (const char16_t* column : {Column::kCustomer, Column::kDeviceNo, Column::kLocation, Column::kCostCentre}) {
            cleared.push_back({column, UnicodeString()});
        }
        Correct(WherePositions({fCurrentPos}), cleared);
    }
}
