// Filling the review columns without the user: from the host's devices, and for the preview.

#include "addin/host/F6500_host_records.h"
#include "addin/review/F6500_editrecord.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/transfer/F6500_db_transfer.h"

using namespace F6500;

namespace {

constexpr char16_t kUpdateCustomer[] = u"UPDATE RecordTable SET CUST_APP = ?";
constexpr char16_t kDeviceColumns[] =
    u"DEV_NO_APP = ?, DEV_EXIST = 1, DEV_TYPE_APP = ?, DEV_TYPE_ID_APP = ?, LOC_APP = ?, COST_APP = ?, "
    u"DEV_EXIST_ICON = 'X', MANUFACTURER_APP = ?, DEV_KIND_APP = ?";
/// The user's corrections stand until their row is imported.
constexpr char16_t kWhereCompletable[] = u" WHERE POS = ? AND (ISIMPORTED OR NOT ISCORRECTED)";

struct CCustomer {
    std::int64_t Id;
    UnicodeString Acronym;
};

std::optional<CCustomer> Describe(XQRO::GRef<XQRO::AwCCustomer> customer) {
    return customer ? std::optional(CCustomer{customer->Get_CUST_ID(), CustomerText(customer)}) : std::nullopt;
}

/// A value of a row, whose text is not copied until it is set.
class CRowValue {
public:
    CRowValue(const UnicodeString& text) : text_(&text) {}
    CRowValue(std::int32_t number) : number_(number) {}

    void SetTo(TFieldValue& value) const {
        if (!text_) {
            value = number_;
        } else if (auto* text = std::get_if<UnicodeString>(&value)) {
            *text = *text_;
        } else {
            value = *text_;
        }
    }

private:
    const UnicodeString* text_ = nullptr;
    std::int64_t number_ = 0;
};

/// Sets a row's values over those of the row before, so that its texts keep their room.
void SetValues(TParamValues& values, std::initializer_list<CRowValue> row) {
    values.resize(row.size());
    auto value = values.begin();
    for (const CRowValue& next : row) {
        next.SetTo(*value++);
    }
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
    const UnicodeString updateCustomer = UnicodeString(kUpdateCustomer) + kWhereCompletable;
    const UnicodeString updateDevice = u"UPDATE RecordTable SET " + UnicodeString(kDeviceColumns) + kWhereCompletable;
    // A found device comes with its customer nearly always: one statement writes both into the row.
    const UnicodeString updateBoth = UnicodeString(kUpdateCustomer) + u", " + kDeviceColumns + kWhereCompletable;
    // Kept from row to row, with the room of its texts.
    TParamValues values;
    RunBatch([&] {
        ReadInOneTransaction(fTransfer->fDatabase, [&] {
            for (const CProtokoll& record : fRecords) {
                std::optional<CCustomer> customer = customers.Get(
                    record.Customer, [&] { return Describe(fTransfer->FindCustomerByName(record.Customer)); });
                const auto device = fTransfer->FindDevice(record.DeviceNo, customer ? customer->Id : kUnknownId);
                if (device && !customer) {
                    customer = Describe(fTransfer->FindCustomerById(kUnknownId));
                }
                if (customer) {
                    NoteFound(record.Pos, Column::kCustomer, customer->Acronym, customer->Id);
                }
                if (!device) {
                    if (customer) {
                        SetValues(values, {customer->Acronym, record.Pos});
                        UniConnection->ExecSQL(updateCustomer, values);
                    }
                    continue;
                }
                const std::int64_t locationId = device->Get_LOCATION_ID();
                const std::int64_t costCentreId = device->Get_COST_CENTRE_ID();
                const CDevTypeTexts& type =
                    types.Get(device->Get_TYPE_ID(), [&] { return CDevTypeTexts(device->GetRef1()); });
                const UnicodeString& location =
                    locations.Get(locationId, [&] { return LocationText(device->GetRef4()); });
                const UnicodeString& costCentre =
                    costCentres.Get(costCentreId, [&] { return CostCentreText(device->GetRef9()); });
                if (customer) {
                    SetValues(values, {customer->Acronym, DeviceNoText(device), type.Name, type.Id, location,
                                       costCentre, type.Manufacturer, type.Kind, record.Pos});
                } else {
                    SetValues(values, {DeviceNoText(device), type.Name, type.Id, location, costCentre,
                                       type.Manufacturer, type.Kind, record.Pos});
                }
                UniConnection->ExecSQL(customer ? updateBoth : updateDevice, values);
                // The device's own, which a search by name might not find again among namesakes.
                NoteFound(record.Pos, Column::kLocation, location, locationId);
                NoteFound(record.Pos, Column::kCostCentre, costCentre, costCentreId);
            }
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
    ForEachRow([&](CProtokoll& record) {
        if (record.IsImported) {
            return true;
        }
        // The read-back has taken the marked rows only, and the others may hold corrections too.
        ReadReviewTexts(record, fields);
        CReviewChoices& choices = record.Review.Edit();
        FillIfEmpty(choices.CustApp, record.Customer.IsEmpty() ? unknownCustomer : record.Customer);
        FillIfEmpty(choices.LocApp, record.Location);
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
