// Device types and devices. The error texts keep their established spelling.

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "addin/base/F6500_ini_file.h"
#include "addin/host/F6500_host_records.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "hostlink/AW_RO_Cursor.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {

using XQRO::AwCCostCentre;
using XQRO::AwCDevice;
using XQRO::AwCDevType;
using XQRO::AwCEmployee;
using XQRO::AwCTestReport;

namespace {

constexpr int kTypeManufacturerField = 3;
constexpr int kTypeNameField = 4;
constexpr int kTypeIntervalField = 208;
constexpr int kDeviceCustomerField = 4;
constexpr int kDeviceTypeField = 5;
constexpr int kDeviceNumberField = 8;
constexpr int kCostCentreNameField = 2;
constexpr int kEmployeeLastNameField = 2;
constexpr int kEmployeeNumberField = 5;
constexpr int kReportDeviceField = 1;

/// What `DeviceNoOf` puts before the date of a record that names no device.
constexpr char16_t kMadeDeviceNoStart[] = u"InvNr ";

/// For the record that brings a new type. The type itself gets the host's default.
constexpr int kNewTypeInterval = 12;

/// The types of records that name none, by protection class.
constexpr const char16_t* kPlaceholderTypeNames[] = {u"Unbekannt SK ?", u"Unbekannt SK 1", u"Unbekannt SK 2",
                                                     u"Unbekannt SK 3"};

int ProtectionClassOf(const CProtokoll& record) {
    const int number = record.ProtectionClass.ToIntDef(0);
    return number > 0 && number < std::ssize(kPlaceholderTypeNames) ? number : 0;
}

/// Whether `DeviceNoOf` may have made the number for the record. The review gives the date back as the user's text, so
/// the date between the two is not compared.
bool IsMadeNumberOf(const UnicodeString& deviceNo, const CProtokoll& record) {
    const std::u16string_view start = kMadeDeviceNoStart;
    return deviceNo.view().size() > start.size() + record.RecordId.view().size() &&
           deviceNo.view().starts_with(start) && deviceNo.view().ends_with((u"-" + record.RecordId).view());
}

}  // namespace

UnicodeString DeviceNoOf(const CProtokoll& record) {
    const bool needsNumber = record.DeviceNo.IsEmpty() && HasTests(record);
    return needsNumber ? kMadeDeviceNoStart + record.TestDate + u"-" + record.RecordId : record.DeviceNo;
}

UnicodeString MadeNumberDate(const CProtokoll& record) {
    const UnicodeString deviceNo = record.DeviceNo.IsEmpty() ? DeviceNoOf(record) : record.DeviceNo;
    if (!IsMadeNumberOf(deviceNo, record)) {
        return {};
    }
    const std::u16string_view start = kMadeDeviceNoStart;
    return Trim(UnicodeString(deviceNo.view().substr(
        start.size(), deviceNo.view().size() - start.size() - record.RecordId.view().size() - 1)));
}

namespace {

/// Whether the record is filed under a number that `DeviceNoOf` makes, on either road.
bool IsFiledUnderMadeNo(const CProtokoll& record) {
    return record.DeviceNo.IsEmpty() ? HasTests(record) : HoldsMadeDeviceNo(record);
}

/// As the host may compare device numbers: regardless of case, of blanks around them, or of what Windows-1252 cannot
/// hold.
UnicodeString AsHostCompares(const UnicodeString& deviceNo) {
    return AnsiUpperCase(Trim(UnicodeString(AnsiString(deviceNo))));
}

/// The item that older imports stored of the record's, cut short, where it differs from `deviceNo`, the whole one.
UnicodeString ShortItemOf(const CProtokoll& record, const UnicodeString& deviceNo) {
    if (!record.ShortNames) {
        return {};
    }
    const UnicodeString& cut = record.ShortNames->DeviceNo;
    return !cut.IsEmpty() && deviceNo.Length() > cut.Length() && deviceNo.view().starts_with(cut.view())
               ? cut
               : UnicodeString();
}

}  // namespace

bool HoldsMadeDeviceNo(const CProtokoll& record) {
    return IsMadeNumberOf(record.DeviceNo, record);
}

void CTransfer::LoadHostOptions() {
    if (std::exchange(fHostOptionsRead, true)) {
        return;
    }
    fCustomerLocations = IsHostOptionOn(u"CustomerLocations", false);
    // The host spells the key so.
    fDevTypeTestInterval = ReadHostOption(u"DevTpyeTestInterval", {}).ToIntDef(fDevTypeTestInterval);
    for (int i = 0; i < kHazardClassCount; ++i) {
        fTestInterval[i] = ReadHostOption(u"TestInterval" + IntToStr(i), {}).ToIntDef(0);
        fTestIntervalUnit[i] = ReadHostOption(u"TestIntervalUnit" + IntToStr(i), {}).ToIntDef(0);
    }
}

void CTransfer::WriteDeviceTypes() {
    Explain(u"prepairing device type record", [&] {
        const int unknownInterval = GetUnknownTypeInterval();
        for (int i = 0; i < std::ssize(kPlaceholderTypeNames); ++i) {
            const auto found = FindDeviceType(kPlaceholderTypeNames[i]);
            const std::int64_t id = found ? found->Id : InsertDeviceType(kPlaceholderTypeNames[i], i);
            fPlaceholderTypeIds[i] = id != 0 ? id : kUnknownId;
        }
        CKnownTypes known;
        for (std::size_t i = 0; i < fRecords.size(); ++i) {
            const CTypeChoice type = ChooseDeviceType(fRecords[i], unknownInterval, known);
            fDeviceTypeIds.push_back(type.Id);
            fTestIntervals.push_back(type.Interval);
            if (type.Refused) {
                fTypesRefused.push_back(i);
            }
        }
    });
}

CTransfer::CTypeChoice CTransfer::ChooseDeviceType(const CProtokoll& record, int unknownInterval, CKnownTypes& known) {
    if (!record.Review->DevTypeApp.IsEmpty() && !record.Review->DevTypeIdApp.IsEmpty()) {
        const std::int64_t id = StrToInt64Def(record.Review->DevTypeIdApp, 0);
        const auto [interval, unasked] = known.IntervalsById.try_emplace(id, unknownInterval);
        if (unasked) {
            // Another user may have deleted it since: the device must not name a type that is not there.
            const auto type = Load<AwCDevType>(fDatabase, kIdField, id);
            if (!type) {
                RaiseChosenRecordGone(record.Review->DevTypeApp);
            }
            interval->second = type->Get_TEST_INTERVAL();
        }
        return {id, interval->second};
    }
    if (record.DeviceType.IsEmpty()) {
        return {HasTests(record) ? fPlaceholderTypeIds[ProtectionClassOf(record)] : 0, unknownInterval};
    }
    if (const auto found = known.ByName.find(record.DeviceType); found != known.ByName.end()) {
        return found->second;
    }
    if (const auto found = FindDeviceType(record.DeviceType)) {
        return known.ByName[record.DeviceType] = *found;
    }
    const std::int64_t id = InsertDeviceType(record.DeviceType, ProtectionClassOf(record));
    if (id == 0) {
        return {kUnknownId, unknownInterval, true};
    }
    // As a search would find it now. Only the record that brings it takes another interval.
    known.ByName[record.DeviceType] = {id, fDevTypeTestInterval};
    return {id, kNewTypeInterval};
}

std::optional<CTransfer::CTypeChoice> CTransfer::FindDeviceType(const UnicodeString& name) {
    return Explain(u"searching device type record", [&]() -> std::optional<CTypeChoice> {
        const GRef<AwCDevType> type = fDatabase.LoadRecord(AwCDevType::kClassId, AW::CRoKey(name) << kUnknownId,
                                                           AW::CRoFieldNos(kTypeNameField) << kTypeManufacturerField);
        return type ? std::optional(CTypeChoice{type->Get_TYPE_ID(), type->Get_TEST_INTERVAL()}) : std::nullopt;
    });
}

GRef<AwCDevType> CTransfer::FindDeviceTypeByName(const UnicodeString& name) {
    return Explain(u"searching device type record", [&] { return Load<AwCDevType>(fDatabase, kTypeNameField, name); });
}

GRef<AwCDevType> CTransfer::FindDeviceTypeById(std::int64_t id) {
    return LoadForDisplay<AwCDevType>(fDatabase, kIdField, id);
}

int CTransfer::GetUnknownTypeInterval() {
    return Explain(u"getting\n interval time of the unknown device type", [&] {
        const auto type = Load<AwCDevType>(fDatabase, kIdField, kUnknownId);
        return type ? type->GetInteger(kTypeIntervalField) : 0;
    });
}

std::int64_t CTransfer::InsertDeviceType(const UnicodeString& name, int protectionClass) {
    return Explain(u"inserting device type record", [&] {
        return Insert<AwCDevType>(fDatabase, [&](GRef<AwCDevType> type) {
            type->SetString(kTypeNameField, name);
            type->Set_DEV_KIND_ID(kUnknownId);
            type->Set_MANUFACTURER_ID(kUnknownId);
            type->Set_CLASS_EQUIP(protectionClass);
            type->Set_TEST_INTERVAL(fDevTypeTestInterval);
            for (int i = 0; i < kHazardClassCount; ++i) {
                type->Set_F_INTERVAL(i, fTestInterval[i]);
                type->Set_F_INTERVAL_UNIT(i, fTestIntervalUnit[i]);
            }
        });
    });
}

void CTransfer::SetAsideMadeNumbersNotOwn(const CINIFile& settings) {
    /// A made number at one customer: the host's id, or the name of a customer that this write will insert.
    using CKey = std::pair<UnicodeString, UnicodeString>;
    std::vector<std::optional<CKey>> keys(fRecords.size());
    std::vector<bool> notOwn(fRecords.size());
    std::map<CKey, std::vector<std::size_t>> runRecords;
    std::map<CKey, std::pair<UnicodeString, std::int64_t>> hostDevices;
    ExplainOnce(u"searching inventory record", [&] {
        GHostCache<UnicodeString, std::optional<std::int64_t>> customers;
        for (std::size_t i = 0; i < fRecords.size(); ++i) {
            const CProtokoll& record = fRecords[i];
            if (!IsFiledUnderMadeNo(record)) {
                continue;
            }
            if (Trim(record.RecordId).IsEmpty()) {
                notOwn[i] = true;
                continue;
            }
            // The customer as the customer step will find it, without inserting one.
            std::optional<std::int64_t> customerId;
            if (record.Review->CustIdApp != 0) {
                customerId = record.Review->CustIdApp;
            } else if (record.Customer.IsEmpty()) {
                customerId = GetDefaultCustomer(settings);
            } else {
                customerId = customers.Get(record.Customer, [&]() -> std::optional<std::int64_t> {
                    const auto customer = FindCustomerByName(record.Customer);
                    return customer ? std::optional(customer->Get_CUST_ID()) : std::nullopt;
                });
            }
            const UnicodeString deviceNo = DeviceNoOf(record);
            const CKey key{AsHostCompares(deviceNo),
                           customerId ? u"#" + IntToStr(*customerId) : u"=" + record.Customer};
            keys[i] = key;
            runRecords[key].push_back(i);
            if (customerId) {
                hostDevices.try_emplace(key, deviceNo, *customerId);
            }
        }
        // The number is the record's own where it is the only one of this write under it, and the device that the
        // host files under it holds no other record: copies of one record are one record by now, so two records are
        // two appliances, as after a memory clear, or the tests of two testers.
        for (const auto& [key, indices] : runRecords) {
            bool own = indices.size() == 1;
            if (const auto known = hostDevices.find(key); own && known != hostDevices.end()) {
                if (const GRef<AwCDevice> device = FindDevice(known->second.first, known->second.second)) {
                    own = HoldsOnlyRecord(device->Get_DEV_ID(), fRecords[indices.front()], fTestDates[indices.front()],
                                          true);
                }
            }
            for (const std::size_t i : indices) {
                notOwn[i] = !own;
            }
        }
    });

    std::size_t kept = 0;
    for (std::size_t i = 0; i < fRecords.size(); ++i) {
        if (notOwn[i]) {
            MarkDamaged(fRecords[i], EFlaw::MadeDeviceNoShared);
            fRefused.push_back(NameOf(fRecords[i]));
            continue;
        }
        if (kept != i) {
            fRecords[kept] = std::move(fRecords[i]);
            fTestDates[kept] = fTestDates[i];
        }
        ++kept;
    }
    fRecords.resize(kept);
    fTestDates.resize(kept);
}

void CTransfer::WriteDevices(const CINIFile& settings) {
    /// The device of a record; a new one also by its index in `fNewDevices`.
    struct CDeviceChoice {
        std::int64_t Id = 0;
        std::optional<std::size_t> New;
    };
    fNewDevices.clear();
    fNewDeviceOf.clear();
    // Searches must see the devices that this write inserted before them wherever the host might find one for another.
    const bool insertAtOnce = DeviceNumbersMayMeet();
    std::map<std::int64_t, std::size_t> insertedAtOnce;
    const auto findOrAdd = [&](const UnicodeString& deviceNo, std::size_t index) -> CDeviceChoice {
        if (const GRef<AwCDevice> device = FindDevice(deviceNo, fCustomerIds[index])) {
            const std::int64_t id = device->Get_DEV_ID();
            const auto inserted = insertedAtOnce.find(id);
            return {id, inserted != insertedAtOnce.end() ? std::optional(inserted->second) : std::nullopt};
        }
        if (!HasTableRight1(HostClass::kDevice, fDatabase)) {
            return {ReportRefusal(0), std::nullopt};
        }
        // Two items that the cut shortens alike are two appliances, so the device keeps the whole item; but the old
        // device may be this appliance's, and must not stay due unseen.
        if (const UnicodeString cut = ShortItemOf(fRecords[index], deviceNo);
            !cut.IsEmpty() && FindDevice(cut, fCustomerIds[index])) {
            fItemsBesideShort.push_back(u"\"" + deviceNo + u"\" / \"" + cut + u"\"");
        }
        CNewDevice& device = fNewDevices.emplace_back(CNewDevice{deviceNo, fCustomerIds[index], {}});
        Explain(u"insering inventory record", [&] { TakeFieldsOf(index, device.Fields); });
        if (!insertAtOnce) {
            return {0, fNewDevices.size() - 1};
        }
        if (const std::int64_t id = InsertDevice(device); id != 0) {
            insertedAtOnce[id] = fNewDevices.size() - 1;
        }
        return {device.Id, fNewDevices.size() - 1};
    };
    ExplainOnce(u"prepairing inventory record", [&] {
        const bool update = settings.UpdateDeviceData && HasTableRight2(HostClass::kDevice, fDatabase);
        fMayNotChangeDevices = settings.UpdateDeviceData && !update;
        GHostCache<std::pair<UnicodeString, std::int64_t>, CDeviceChoice> choices;
        GIdCache<std::int64_t> chosenCostCentres;
        for (std::size_t i = 0; i < fRecords.size(); ++i) {
            if (const std::int64_t chosen = fRecords[i].Review->CostIdApp; chosen != 0) {
                chosenCostCentres.Get(
                    chosen, [&] { return StillThere<AwCCostCentre>(fDatabase, chosen, fRecords[i].Review->CostApp); });
            }
            const std::pair key{DeviceNoOf(fRecords[i]), fCustomerIds[i]};
            const UnicodeString& deviceNo = key.first;
            const CDeviceChoice choice =
                deviceNo.IsEmpty() ? CDeviceChoice{} : choices.Get(key, [&] { return findOrAdd(deviceNo, i); });
            fDeviceIds.push_back(choice.Id);
            fNewDeviceOf.push_back(choice.New);
            if (choice.New && !fNewDevices[*choice.New].Inserted) {
                // Not yet in the host: what the device would have been updated with is what it is inserted with.
                CNewDevice& device = fNewDevices[*choice.New];
                if (update) {
                    Explain(u"updating inventory record", [&] { TakeFieldsOf(i, device.Fields); });
                } else if (fReviewed) {
                    NoteCorrectionsNotWritten(device.Fields, i);
                }
            } else if (choice.Id != 0 && update) {
                UpdateDevice(choice.Id, i);
            } else if (choice.Id != 0 && fReviewed) {
                const auto device = Load<AwCDevice>(fDatabase, kIdField, choice.Id);
                if (device) {
                    NoteCorrectionsNotWritten(
                        {device->Get_TYPE_ID(), device->Get_LOCATION_ID(), device->Get_COST_CENTRE_ID(),
                         device->Get_K_DEPARTMENT_ID(), device->Get_F_HAZARD_CLASS()},
                        i);
                }
            }
        }
    });
}

bool CTransfer::DeviceNumbersMayMeet() const {
    std::map<std::pair<UnicodeString, std::int64_t>, UnicodeString> numbers;
    for (std::size_t i = 0; i < fRecords.size(); ++i) {
        const UnicodeString deviceNo = DeviceNoOf(fRecords[i]);
        if (deviceNo.IsEmpty()) {
            continue;
        }
        const auto [known, first] = numbers.try_emplace({AsHostCompares(deviceNo), fCustomerIds[i]}, deviceNo);
        if (!first && known->second != deviceNo) {
            return true;
        }
    }
    return false;
}

void CTransfer::TakeFieldsOf(std::size_t index, CDeviceFields& fields) {
    fields.TypeId = fDeviceTypeIds[index];
    fields.LocationId = fLocationIds[index];
    if (const std::int64_t costCentre = CostCentreIdOf(fRecords[index]); costCentre != 0) {
        fields.CostCentreId = costCentre;
    }
    fields.DepartmentId = fDepartmentIds[index];
    fields.HazardClass = static_cast<std::int32_t>(fRecords[index].HazardClassId);
}

GRef<AwCDevice> CTransfer::FindDevice(const UnicodeString& deviceNo, std::int64_t customerId) {
    return Explain(u"searching inventory record", [&] {
        return fDatabase.LoadRecord(AwCDevice::kClassId, AW::CRoKey(deviceNo) << customerId,
                                    AW::CRoFieldNos(kDeviceNumberField) << kDeviceCustomerField);
    });
}

GRef<AwCDevice> CTransfer::FindDeviceOf(const CProtokoll& record, const UnicodeString& deviceNo,
                                        std::int64_t customerId) {
    const GRef<AwCDevice> device = FindDevice(deviceNo, customerId);
    if (!device || !IsMadeNumberOf(deviceNo, record)) {
        return device;
    }
    // The review has not yet asked for the test person.
    return HoldsOnlyRecord(device->Get_DEV_ID(), record, ReadTestDate(record), false) ? device : nullptr;
}

GRef<AwCDevice> CTransfer::FindDeviceById(std::int64_t id) {
    return LoadForDisplay<AwCDevice>(fDatabase, kIdField, id);
}

std::int64_t CTransfer::InsertDevice(CNewDevice& device) {
    if (std::exchange(device.Inserted, true)) {
        return device.Id;
    }
    device.Id = ReportRefusal(Explain(u"insering inventory record", [&] {
        return Insert<AwCDevice>(fDatabase, [&](GRef<AwCDevice> record) {
            record->SetString(kDeviceNumberField, device.DeviceNo);
            record->Set_SERIAL_NO("___");
            record->Set_CUST_ID(device.CustomerId);
            record->Set_TYPE_ID(device.Fields.TypeId);
            record->Set_K_DEPARTMENT_ID(device.Fields.DepartmentId);
            record->Set_LOCATION_ID(device.Fields.LocationId);
            record->Set_COST_CENTRE_ID(device.Fields.CostCentreId);
            record->Set_F_HAZARD_CLASS(device.Fields.HazardClass);
        });
    }));
    return device.Id;
}

void CTransfer::UpdateDevice(std::int64_t deviceId, std::size_t index) {
    Explain(u"updating inventory record", [&] {
        const auto device = Load<AwCDevice>(fDatabase, kIdField, deviceId);
        if (!device) {
            return;
        }
        const CDeviceFields before{device->Get_TYPE_ID(), device->Get_LOCATION_ID(), device->Get_COST_CENTRE_ID(),
                                   device->Get_K_DEPARTMENT_ID(), device->Get_F_HAZARD_CLASS()};
        CDeviceFields after = before;
        TakeFieldsOf(index, after);
        if (after != before) {
            device->Set_TYPE_ID(after.TypeId);
            device->Set_LOCATION_ID(after.LocationId);
            device->Set_COST_CENTRE_ID(after.CostCentreId);
            device->Set_K_DEPARTMENT_ID(after.DepartmentId);
            device->Set_F_HAZARD_CLASS(after.HazardClass);
            SaveChange(fDatabase, HostClass::kDevice, device);
        }
    });
}

int CTransfer::GetDeviceTestInterval(std::int64_t deviceId) {
    return Explain(u"getting inventory test interval", [&] {
        const auto device = Load<AwCDevice>(fDatabase, kIdField, deviceId);
        const auto type = device ? Load<AwCDevType>(fDatabase, kIdField, device->GetInt64(kDeviceTypeField)) : nullptr;
        return type ? type->GetInteger(kTypeIntervalField) : GetUnknownTypeInterval();
    });
}

std::int64_t CTransfer::FindCostCentreId(const UnicodeString& name) {
    const auto costCentre =
        name.IsEmpty() ? GRef<AwCCostCentre>() : Load<AwCCostCentre>(fDatabase, kCostCentreNameField, name);
    return costCentre ? costCentre->Get_COST_CENTRE_ID() : 0;
}

std::int64_t CTransfer::CostCentreIdOf(const CProtokoll& record) {
    return record.Review->CostIdApp != 0 ? record.Review->CostIdApp : FindCostCentreId(record.Review->CostApp);
}

GRef<AwCCostCentre> CTransfer::FindCostCentreById(std::int64_t id) {
    return LoadForDisplay<AwCCostCentre>(fDatabase, kIdField, id);
}

GRef<AwCEmployee> CTransfer::FindEmployeeById(std::int64_t id) {
    return LoadForDisplay<AwCEmployee>(fDatabase, kIdField, id);
}

GRef<AwCEmployee> CTransfer::FindEmployeeByName(const UnicodeString& name) {
    const auto employee = LoadForDisplay<AwCEmployee>(fDatabase, kEmployeeLastNameField, name);
    return employee ? employee : LoadForDisplay<AwCEmployee>(fDatabase, kEmployeeNumberField, name);
}

}  // namespace F6500
