#pragma once

#include <optional>

#include "addin/base/F6500_ids.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/host/F6500_lookup_lists.h"
#include "addin/parser/F6500_record.h"
#include "platform/vcl/Types.h"

namespace F6500 {

/// The columns of `RecordTable`, which data/F6500.sql declares and explains.
namespace Column {
inline constexpr char16_t kPos[] = u"POS";
inline constexpr char16_t kTesterCustomer[] = u"CUST_TESTDEV";
inline constexpr char16_t kTesterDeviceNo[] = u"DEV_NO_TESTDEV";
inline constexpr char16_t kTesterDeviceType[] = u"DEV_TYPE_TESTDEV";
inline constexpr char16_t kTesterLocation[] = u"LOC_TESTDEV";
inline constexpr char16_t kTestDate[] = u"TESTDATE";
inline constexpr char16_t kResult[] = u"RESULT";
inline constexpr char16_t kCustomer[] = u"CUST_APP";
inline constexpr char16_t kDeviceNo[] = u"DEV_NO_APP";
inline constexpr char16_t kDeviceType[] = u"DEV_TYPE_APP";
inline constexpr char16_t kDeviceTypeId[] = u"DEV_TYPE_ID_APP";
inline constexpr char16_t kManufacturer[] = u"MANUFACTURER_APP";
inline constexpr char16_t kDeviceKind[] = u"DEV_KIND_APP";
inline constexpr char16_t kLocation[] = u"LOC_APP";
inline constexpr char16_t kCostCentre[] = u"COST_APP";
inline constexpr char16_t kTestPerson[] = u"TESTPERSON";
inline constexpr char16_t kHazardClassId[] = u"HAZARD_CLASS_ID";
inline constexpr char16_t kHazardClass[] = u"HAZARD_CLASS_NAME";
inline constexpr char16_t kTestKind[] = u"TEST_KIND";
inline constexpr char16_t kDeviceExists[] = u"DEV_EXIST";
inline constexpr char16_t kDeviceExistsIcon[] = u"DEV_EXIST_ICON";
inline constexpr char16_t kDoImport[] = u"DOIMPORT";
inline constexpr char16_t kIsImported[] = u"ISIMPORTED";
/// Set by a correction, which the completion then leaves as it is.
inline constexpr char16_t kIsCorrected[] = u"ISCORRECTED";
}  // namespace Column

/// The columns whose chosen host record the import writes by its id, and the record's field for that id.
struct CChosenColumn {
    const char16_t* Field;
    std::int64_t CReviewChoices::*Id;
};
inline constexpr CChosenColumn kChosenColumns[] = {
    {Column::kCustomer, &CReviewChoices::CustIdApp},
    {Column::kLocation, &CReviewChoices::LocIdApp},
    {Column::kCostCentre, &CReviewChoices::CostIdApp},
};
inline constexpr std::size_t kChosenColumnCount = std::size(kChosenColumns);

struct CGridColumn {
    const char16_t* Field;
    std::optional<EIDS> Title;
    /// The setting that shows it. A column without one is always hidden.
    std::optional<EColumnFlag> Visibility;
    TColor Color = clWindow;
    /// What the user picks from to edit a cell in place.
    std::optional<ELookupList> Lookup{};
};

/// From left to right. Five columns are stored under another column's flag; stored settings rely on that.
inline constexpr CGridColumn kGridColumns[] = {
    {Column::kDoImport, EIDS::ColumnDoImport, EColumnFlag::DOIMPORT},
    {Column::kDeviceExistsIcon, EIDS::ColumnDeviceExists, EColumnFlag::DEV_EXIST_ICON},
    {Column::kTesterCustomer, EIDS::ColumnTesterCustomer, EColumnFlag::CUST_TESTDEV, cl3DLight},
    {Column::kTesterDeviceNo, EIDS::ColumnTesterDeviceNo, EColumnFlag::DEV_NO_TESTDEV, cl3DLight},
    {Column::kTesterDeviceType, EIDS::ColumnTesterDeviceType, EColumnFlag::DEV_TYPE_TESTDEV, cl3DLight},
    {Column::kTesterLocation, EIDS::ColumnTesterLocation, EColumnFlag::LOC_TESTDEV, cl3DLight},
    {Column::kCustomer, EIDS::ColumnCustomer, EColumnFlag::CUST_APP, clWindow, ELookupList::Customers},
    {Column::kDeviceNo, EIDS::ColumnDeviceNo, EColumnFlag::DEV_NO_APP, clWindow, ELookupList::Devices},
    {Column::kDeviceType, EIDS::ColumnDeviceType, EColumnFlag::DEV_TYPE_APP, clWindow, ELookupList::DevTypes},
    {Column::kDeviceKind, EIDS::ColumnDeviceKind, EColumnFlag::LOC_APP, clInactiveCaption},
    {Column::kManufacturer, EIDS::ColumnManufacturer, EColumnFlag::MANUFACTURER_APP, clInactiveCaption},
    {Column::kLocation, EIDS::ColumnLocation, EColumnFlag::DEV_KIND_APP, clWindow, ELookupList::Locations},
    {Column::kTestPerson, EIDS::ColumnTestPerson, EColumnFlag::COST_APP, clWindow, ELookupList::Employees},
    {Column::kTestDate, EIDS::ColumnTestDate, EColumnFlag::TESTPERSON},
    {Column::kResult, EIDS::ColumnResult, EColumnFlag::RESULT, cl3DLight},
    {Column::kCostCentre, EIDS::ColumnCostCentre, EColumnFlag::TESTDATE, clWindow, ELookupList::CostCentres},
    {Column::kHazardClassId, std::nullopt, std::nullopt},
    {Column::kHazardClass, EIDS::HazardClass, EColumnFlag::HAZARD_CLASS, clWindow, ELookupList::HazardClasses},
    {Column::kTestKind, EIDS::TestKindLabel, EColumnFlag::TEST_KIND, clWindow, ELookupList::TestKinds},
};

/// Null for a field that the grid does not show.
inline const CGridColumn* FindGridColumn(const UnicodeString& field) {
    for (const CGridColumn& column : kGridColumns) {
        if (field == column.Field) {
            return &column;
        }
    }
    return nullptr;
}

}  // namespace F6500
