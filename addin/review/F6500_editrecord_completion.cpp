// Filling the review columns without the user: from the host's devices, and for the preview.

#include <map>

#include "addin/review/F6500_editrecord.h"
#include "addin/review/F6500_review_columns.h"
#include "addin/transfer/F6500_db_transfer.h"

using namespace F6500;

namespace {

/// The user's corrections stand until their row is imported.
constexpr char16_t kWhereCompletable[] = u" WHERE POS = ? AND (ISIMPORTED OR NOT ISCORRECTED)";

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
    struct CCustomer {
        std::int64_t Id = kUnknownId;
        std::optional<UnicodeString> Acronym;
    };
    std::map<UnicodeString, CCustomer> customers;
    std::map<std::int64_t, CDevTypeTexts> types;
    RunBatch([&] {
        for (const CProtokoll& record : fRecords) {
            const auto [entry, isNew] = customers.try_emplace(record.Customer);
            CCustomer& customer = entry->second;
            if (const XQRO::GRef<XQRO::AwCCustomer> found =
                    isNew ? fTransfer->FindCustomerByName(record.Customer) : nullptr) {
                customer = {found->Get_CUST_ID(), CustomerText(found)};
            }

            const XQRO::GRef<XQRO::AwCDevice> device = fTransfer->FindDevice(record.DeviceNo, customer.Id);
            if (customer.Acronym) {
                CompleteCustomer(*customer.Acronym, record.Pos);
            } else if (AW::ARoObject* unknown = device ? fTransfer->FindCustomerById(customer.Id) : nullptr) {
                CompleteCustomer(CustomerText(unknown), record.Pos);
            }
            if (device) {
                const auto [type, isNewType] = types.try_emplace(device->Get_TYPE_ID());
                if (isNewType) {
                    type->second = CDevTypeTexts(device->GetRef1());
                }
                CompleteDevice(device, type->second, record.Pos);
            }
        }
    });
}

void TDLG_EditRecord::CompleteCustomer(const UnicodeString& acronym, std::int32_t pos) {
    static const UnicodeString kUpdate = UnicodeString(u"UPDATE RecordTable SET CUST_APP = ?") + kWhereCompletable;
    UniConnection->ExecSQL(kUpdate, {acronym, pos});
}

void TDLG_EditRecord::CompleteDevice(XQRO::GRef<XQRO::AwCDevice> device, const CDevTypeTexts& type, std::int32_t pos) {
    static const UnicodeString kUpdate =
        UnicodeString(
            u"UPDATE RecordTable SET DEV_NO_APP = ?, DEV_EXIST = 1, DEV_TYPE_APP = ?, DEV_TYPE_ID_APP = ?, "
            u"LOC_APP = ?, COST_APP = ?, DEV_EXIST_ICON = 'X', MANUFACTURER_APP = ?, DEV_KIND_APP = ?") +
        kWhereCompletable;
    UniConnection->ExecSQL(kUpdate,
                           {UnicodeString(device->Get_DEV_NO()), type.Name, type.Id, LocationText(device->GetRef4()),
                            CostCentreText(device->GetRef9()), type.Manufacturer, type.Kind, pos});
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
    std::map<UnicodeString, CDevTypeTexts> types;
    ForEachRow([&](CProtokoll& record) {
        if (record.IsImported) {
            return true;
        }
        // The read-back has taken the marked rows only, and the others may hold corrections too.
        ReadReviewTexts(record);
        FillIfEmpty(record.CustApp, record.Customer.IsEmpty() ? unknownCustomer : record.Customer);
        FillIfEmpty(record.LocApp, record.Location);
        FillIfEmpty(record.DevNoApp, record.DeviceNo);
        if (record.DevTypeApp.IsEmpty()) {
            const auto [entry, isNew] = types.try_emplace(record.DeviceType);
            if (isNew) {
                entry->second = PreviewDevType(*fTransfer, record.DeviceType);
            }
            record.DevTypeApp = entry->second.Name;
            record.DevTypeIdApp = entry->second.Id;
            record.ManufacturerApp = entry->second.Manufacturer;
            record.DevKindApp = entry->second.Kind;
        }
        UniConnection->ExecSQL(
            u"UPDATE RecordTable SET CUST_APP = ?, DEV_TYPE_APP = ?, DEV_TYPE_ID_APP = ?, MANUFACTURER_APP = ?, "
            u"DEV_KIND_APP = ?, LOC_APP = ?, DEV_NO_APP = ? WHERE POS = ?",
            {record.CustApp, record.DevTypeApp, record.DevTypeIdApp, record.ManufacturerApp, record.DevKindApp,
             record.LocApp, record.DevNoApp, record.Pos});
        return true;
    });
}
