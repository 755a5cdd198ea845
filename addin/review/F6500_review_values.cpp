#include "addin/review/F6500_review_values.h"

#include "addin/review/F6500_review_columns.h"
#include "hostlink/records/XQRO_Database.h"
#include "platform/rtl/SysUtils.h"

namespace F6500 {

CDevTypeTexts::CDevTypeTexts(XQRO::GRef<XQRO::AwCDevType> type) {
    if (!type) {
        return;
    }
    Name = type->Get_TYPE_NAME();
    Id = IntToStr(type->Get_TYPE_ID());
    if (const XQRO::GRef<XQRO::AwCManufacturer> manufacturer = type->GetRef1()) {
        Manufacturer = manufacturer->Get_F_ACRONYM();
    }
    if (const XQRO::GRef<XQRO::AwCDevKind> kind = type->GetRef0()) {
        Kind = kind->Get_DSCR();
    }
}

CAssignments CDevTypeTexts::ToAssignments() const {
    return {{Column::kDeviceType, Name},
            {Column::kDeviceTypeId, Id},
            {Column::kManufacturer, Manufacturer},
            {Column::kDeviceKind, Kind}};
}

UnicodeString CustomerText(XQRO::GRef<XQRO::AwCCustomer> customer) {
    return customer ? customer->Get_F_ACRONYM() : AnsiString();
}

UnicodeString LocationText(XQRO::GRef<XQRO::AwCLocation> location) {
    return location ? location->Get_LOCATION_NAME() : AnsiString();
}

UnicodeString CostCentreText(XQRO::GRef<XQRO::AwCCostCentre> costCentre) {
    return costCentre ? costCentre->Get_COST_CENTRE_NAME() : AnsiString();
}

UnicodeString EmployeeText(XQRO::GRef<XQRO::AwCEmployee> employee) {
    return employee ? employee->Get_F_LAST_NAME() : AnsiString();
}

UnicodeString GetHazardClassName(std::int64_t id) {
    constexpr std::int32_t kIdField = 0;
    try {
        XQRO::AwCDatabase database;
        const XQRO::GRef<XQRO::AwCLuHazardClass> hazardClass =
            database.LoadRecord(XQRO::kAwCLuHazardClass, AW::CRoKey(id), AW::CRoFieldNos(kIdField));
        return hazardClass ? hazardClass->Get_F_TEXT() : AnsiString();
    } catch (const Exception&) {
        return u"0";
    }
}

}  // namespace F6500
