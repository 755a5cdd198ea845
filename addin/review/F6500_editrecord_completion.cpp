// Filling the review columns without the user: from the host's devices, and for the preview.

#include "addin/host/F6500_host_records.h"
#include "addin/review/F6500_editrecord.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/review/F6500_row_batch.h"
#include "addin/transfer/F6500_db_transfer.h"

using namespace F6500;

namespace {

// Many rows are completed by one statement: their values form a table, which the update joins to the rows by POS. A
// row that the fill left out (a record without a date) is met by none, as by an update of its own.
constexpr char16_t kCustomerValues[] = u"WITH Found (CUST_APP, POS) AS (VALUES";
constexpr char16_t kCustomerRow[] = u"(?, ?)";
constexpr char16_t kDeviceValues[] =
    u"WITH Found (DEV_NO_APP, DEV_TYPE_APP, DEV_TYPE_ID_APP, LOC_APP, COST_APP, MANUFACTURER_APP, DEV_KIND_APP, "
    u"POS) AS (VALUES";
constexpr char16_t kDeviceRow[] = u"(?, ?, ?, ?, ?, ?, ?, ?)";
constexpr char16_t kBothValues[] =
    u"WITH Found (CUST_APP, DEV_NO_APP, DEV_TYPE_APP, DEV_TYPE_ID_APP, LOC_APP, COST_APP, MANUFACTURER_APP, "
    u"DEV_KIND_APP, POS) AS (VALUES";
constexpr char16_t kBothRow[] = u"(?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr char16_t kUpdateRows[] = u") UPDATE RecordTable SET ";
constexpr char16_t kSetCustomer[] = u"CUST_APP = Found.CUST_APP";
constexpr char16_t kSetDevice[] =
    u"DEV_NO_APP = Found.DEV_NO_APP, DEV_EXIST = 1, DEV_TYPE_APP = Found.DEV_TYPE_APP, "
    u"DEV_TYPE_ID_APP = Found.DEV_TYPE_ID_APP, LOC_APP = Found.LOC_APP, COST_APP = Found.COST_APP, "
    u"DEV_EXIST_ICON = 'X', MANUFACTURER_APP = Found.MANUFACTURER_APP, DEV_KIND_APP = Found.DEV_KIND_APP";
/// The user's corrections stand until their row is imported.
constexpr char16_t kWhereCompletable[] =
    u" FROM Found WHERE RecordTable.POS = Found.POS AND (RecordTable.ISIMPORTED OR NOT RecordTable.ISCORRECTED)";

struct CCustomer {
    std::int64_t Id;
    UnicodeString Acronym;
};

std::optional<CCustomer> Describe(XQRO::GRef<XQRO::AwCCustomer> customer) {
    return customer ? std::optional(CCustomer{customer->Get_CUST_ID(), CustomerText(customer)}) : std::nullopt;
}

void FillIfEmpty(UnicodeString& text, const UnicodeString& fallback) {
    if (text.IsEmpty()) {
        text = fallback;
    }
}

/// The device type that the write will give a record with this type text.
CDevTypeTexts PreviewDevType(CTransfer& transfer, const UnicodeString& name) {
    if (AW::ARoObject* known = name.IsEmpty() ? nullptr : transfer.FindDeviceTypeByName(name)) {
        CDevTypeTexts texts(known);
        texts.Name = name;
        return texts;
    }
    CDevTypeTexts texts(transfer.FindDeviceTypeById(kUnknownId));
    if (!name.IsEmpty()) {
        texts.Name = name;
        texts.Id = {};
    }
    return texts;
}

}  // namespace

void TDLG_EditRecord::CompleteFromHost() {
    GHostCache<UnicodeString, std::optional<CCustomer>> customers;
    GHostCache<std::int64_t, CDevTypeTexts> types;
    GHostCache<std::int64_t, UnicodeString> locations;
    GHostCache<std::int64_t, UnicodeString> costCentres;
    CRowBatch customerRows(*UniConnection, kCustomerValues, kCustomerRow,
                           kUpdateRows + UnicodeString(kSetCustomer) + kWhereCompletable);
    CRowBatch deviceRows(*UniConnection, kDeviceValues, kDeviceRow,
                         kUpdateRows + UnicodeString(kSetDevice) + kWhereCompletable);
    // A found device comes with its customer nearly always: one row of values writes both.
    CRowBatch bothRows(*UniConnection, kBothValues, kBothRow,
                       kUpdateRows + UnicodeString(kSetCustomer) + u", " + kSetDevice + kWhereCompletable);
    const auto completeRows = [&] {
        // As the write meets names that the host holds only cut short: it takes those entries. Where another name of
        // the run is cut alike, the entry may be either's, and the write names the row until the user gives it its
        // entry; whatever the completion filled in would stand for that choice, so it leaves such a row alone.
        const std::vector<CTransfer::CNamesStoredShort> shortNames = fTransfer->FindNamesStoredShort(fRecords);
        for (std::size_t i = 0; i < fRecords.size(); ++i) {
            const CProtokoll& record = fRecords[i];
            if (shortNames[i].IsAmbiguous()) {
                continue;
            }
            const UnicodeString& name =
                shortNames[i].Taken.Customer.IsEmpty() ? record.Customer : shortNames[i].Taken.Customer;
            std::optional<CCustomer> customer =
                customers.Get(name, [&] { return Describe(fTransfer->FindCustomerByName(name)); });
            const auto device = fTransfer->FindDeviceOf(record, record.DeviceNo, customer ? customer->Id : kUnknownId);
            if (device && !customer) {
                customer = Describe(fTransfer->FindCustomerById(kUnknownId));
            }
            if (customer) {
                NoteFound(record.Pos, Column::kCustomer, customer->Acronym, customer->Id);
            }
            if (!device) {
                if (customer) {
                    customerRows.AddRow(customer->Acronym, record.Pos);
                }
                continue;
            }
            const std::int64_t locationId = device->Get_LOCATION_ID();
            const std::int64_t costCentreId = device->Get_COST_CENTRE_ID();
            const CDevTypeTexts& type =
                types.Get(device->Get_TYPE_ID(), [&] { return CDevTypeTexts(device->GetRef1()); });
            const UnicodeString& location = locations.Get(locationId, [&] { return LocationText(device->GetRef4()); });
            const UnicodeString& costCentre =
                costCentres.Get(costCentreId, [&] { return CostCentreText(device->GetRef9()); });
            if (customer) {
                bothRows.AddRow(customer->Acronym, DeviceNoText(device), type.Name, type.Id, location, costCentre,
                                type.Manufacturer, type.Kind, record.Pos);
            } else {
                deviceRows.AddRow(DeviceNoText(device), type.Name, type.Id, location, costCentre, type.Manufacturer,
                                  type.Kind, record.Pos);
            }
            // The device's own, which a search by name might not find again among namesakes.
            NoteFound(record.Pos, Column::kLocation, location, locationId);
            NoteFound(record.Pos, Column::kCostCentre, costCentre, costCentreId);
        }
    };
    const auto flush = [&] {
        for (CRowBatch* rows : {&customerRows, &deviceRows, &bothRows}) {
            rows->Flush();
        }
    };
    RunBatch([&] {
        ReadInOneTransaction(fTransfer->fDatabase, [&] {
            try {
                completeRows();
            } catch (...) {
                // The rows before the error stay completed, as they would have been each by itself.
                try {
                    flush();
                } catch (...) {
                    // The first error says what went wrong.
                }
                throw;
            }
            flush();
        });
    });
}

void TDLG_EditRecord::NoteFound(std::int32_t pos, const char16_t* column, const UnicodeString& text,
                                std::int64_t hostId) {
    CChoice* choice = ChoiceOf(pos, column);
    // The user's choice stands; the completion has left its cell alone, too.
    if (hostId != 0 && !text.IsEmpty() && choice && choice->Id == 0) {
        *choice = {hostId, text};
    }
}

void TDLG_EditRecord::fM_DataPerviewAfterImportClick(TObject*) {
    if (!ReadBackRecords()) {
        return;
    }
    try {
        RunBatch([this] { PreviewRows(); });
    } catch (...) {
        Refresh();
        throw;
    }
    Refresh();
    FitColumnWidths();
}

void TDLG_EditRecord::PreviewRows() {
    const UnicodeString unknownCustomer = CustomerText(fTransfer->FindCustomerById(kUnknownId));
    GHostCache<UnicodeString, CDevTypeTexts> types;
    const CReadFields fields(*UniQuery);
    // What the preview fills in stands for the user's choice, so it shows the entries that the write would take for
    // names that the host holds only cut short, and leaves the names of a row that the write would name for them.
    const std::vector<CTransfer::CNamesStoredShort> shortNames = fTransfer->FindNamesStoredShort(fRecords);
    ForEachRow([&](CProtokoll& record) {
        if (record.IsImported) {
            return true;
        }
        // The read-back has taken the marked rows only, and the others may hold corrections too.
        ReadReviewTexts(record, fields);
        CReviewChoices& choices = record.Review.Edit();
        const CTransfer::CNamesStoredShort& stored = shortNames.at(static_cast<std::size_t>(&record - fRecords.data()));
        if (!stored.IsAmbiguous()) {
            const UnicodeString& customer = stored.Taken.Customer.IsEmpty() ? record.Customer : stored.Taken.Customer;
            const UnicodeString& location = stored.Taken.Location.IsEmpty() ? record.Location : stored.Taken.Location;
            FillIfEmpty(choices.CustApp, customer.IsEmpty() ? unknownCustomer : customer);
            FillIfEmpty(choices.LocApp, location);
        }
        FillIfEmpty(choices.DevNoApp, record.DeviceNo);
        if (choices.DevTypeApp.IsEmpty()) {
            const CDevTypeTexts& type =
                types.Get(record.DeviceType, [&] { return PreviewDevType(*fTransfer, record.DeviceType); });
            choices.DevTypeApp = type.Name;
            choices.DevTypeIdApp = type.Id;
            choices.ManufacturerApp = type.Manufacturer;
            choices.DevKindApp = type.Kind;
        }
        UniConnection->ExecSQL(
            u"UPDATE RecordTable SET CUST_APP = ?, DEV_TYPE_APP = ?, DEV_TYPE_ID_APP = ?, MANUFACTURER_APP = ?, "
            u"DEV_KIND_APP = ?, LOC_APP = ?, DEV_NO_APP = ? WHERE POS = ?",
            {choices.CustApp, choices.DevTypeApp, choices.DevTypeIdApp, choices.ManufacturerApp, choices.DevKindApp,
             choices.LocApp, choices.DevNoApp, record.Pos});
        return true;
    });
}
