/*
 * Turns host records into the texts that the review grid shows. The text functions each read one
 * named field through FullText, which yields an empty text for a null record. CDevTypeTexts
 * gathers a device type with its manufacturer and kind, and ToAssignments spreads the result over
 * the row's columns.
 */
#include "addin/review/F6500_review_values.h"

#include "addin/review/F6500_review_columns.h"
#include "hostlink/records/XQRO_Database.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {
namespace {

/// The whole text of a column: the record classes' own getters give it in Windows-1252, where "Ωmega" is "?mega",
/// and a name that is not the host's own is neither found again nor kept.
UnicodeString FullText(const AW::ARoObject* record, const char16_t* column) {
    return record ? record->GetString(record->GetFieldNo(column)) : UnicodeString();
}

}  // namespace

CDevTypeTexts::CDevTypeTexts(XQRO::GRef<XQRO::AwCDevType> type) {
    if (!type) {
        return;
    }
    Name = FullText(type, u"TYPE_NAME");
    Id = IntToStr(type->Get_TYPE_ID());
    // Manufacturer and kind are records of their own; if either reference is null, just its text
    // stays empty.
    if (const XQRO::GRef<XQRO::AwCManufacturer> manufacturer = type->GetRef1()) {
        Manufacturer = FullText(manufacturer, u"F_ACRONYM");
    }
    if (const XQRO::GRef<XQRO::AwCDevKind> kind = type->GetRef0()) {
        Kind = FullText(kind, u"DSCR");
    }
}

// Sets all four columns together, so that a new type also replaces the former one's manufacturer
// and kind, if need be with empty texts.
CAssignments CDevTypeTexts::ToAssignments() const {
    return {{Column::kDeviceType, Name},
            {Column::kDeviceTypeId, Id},
            {Column::kManufacturer, Manufacturer},
            {Column::kDeviceKind, Kind}};
}

UnicodeString CustomerText(XQRO::GRef<XQRO::AwCCustomer> customer) {
    return FullText(customer, u"F_ACRONYM");
}

UnicodeString LocationText(XQRO::GRef<XQRO::AwCLocation> location) {
    return FullText(location, u"LOCATION_NAME");
}

UnicodeString CostCentreText(XQRO::GRef<XQRO::AwCCostCentre> costCentre) {
    return FullText(costCentre, u"COST_CENTRE_NAME");
}

UnicodeString EmployeeText(XQRO::GRef<XQRO::AwCEmployee> employee) {
    return FullText(employee, u"F_LAST_NAME");
}

UnicodeString DeviceNoText(XQRO::GRef<XQRO::AwCDevice> device) {
    return FullText(device, u"DEV_NO");
}

UnicodeString GetHazardClassName(std::int64_t id) {
    constexpr std::int32_t kIdField = 0;
    // Covers the load and the reading of the text: an exception from either gives "0", while a
    // record that is not found gives an empty text.
    try {
        XQRO::AwCDatabase database;
        const XQRO::GRef<XQRO::AwCLuHazardClass> hazardClass =
            database.LoadRecord(XQRO::kAwCLuHazardClass, AW::CRoKey(id), AW::CRoFieldNos(kIdField));
        return FullText(hazardClass, u"F_TEXT");
    } catch (const Exception&) {
        return u"0";
    }
}

}  // namespace F6500
