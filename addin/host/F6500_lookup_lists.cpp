/*
 * Fills a lookup box from one of a fixed set of host tables. The list's enum value picks a static
 * description, from which both the box's columns and the host query are built. The opened rows
 * then reach the box through the caller's data source.
 */
#include "addin/host/F6500_lookup_lists.h"

#include <optional>
#include <vector>

#include "addin/base/F6500_messages.h"
#include "hostlink/records/XQRO_Database.h"
#include "platform/vcl/LookupComboBox.h"

namespace F6500 {
namespace {

struct CListColumn {
    const char16_t* Field;
    // Without a value the column gets an empty heading, as for the test kinds.
    std::optional<EIDS> Caption;
};

struct CListQuery {
    const char16_t* Table;
    const char16_t* Key;
    std::vector<CListColumn> Columns;
};

const CListQuery& QueryOf(ELookupList list) {
    using enum EIDS;
    // In the order of ELookupList.
    static const CListQuery kQueries[] = {
        {u"C_CUSTOMER", u"CUST_ID", {{u"CUST_NO", ListCustomerNo}, {u"F_ACRONYM", ListCustomer}}},
        {u"C_DEVICE", u"DEV_ID", {{u"DEV_NO", ListDeviceNo}, {u"LT_DEV_KIND", ListDeviceKind}}},
        {u"C_DEV_TYPE",
         u"TYPE_ID",
         {{u"TYPE_NAME", ListDeviceType}, {u"L_DEV_KIND", ListDeviceKind}, {u"L_MANUFACTURER", ListManufacturer}}},
        {u"C_LOCATION", u"LOCATION_ID", {{u"LOCATION_NAME", ListLocation}}},
        {u"TE_EMPLOYEE", u"K_ID", {{u"F_LAST_NAME", ListLastName}, {u"F_NO", ListEmployeeNo}}},
        {u"COST_CENTRE", u"COST_CENTRE_ID", {{u"COST_CENTRE_NAME", ColumnCostCentre}}},
        {u"LU_HAZARD_CLASS", u"K_ID", {{u"F_TEXT", HazardClass}}},
        {u"LU_TEST_KIND", u"LU_NO", {{u"TEXT", std::nullopt}}},
    };
    // The enum value is the row index: CostCentres is 5 and takes the sixth row, so both orders
    // must change together.
    return kQueries[static_cast<int>(list)];
}

}  // namespace

void LoadLookupList(ELookupList list, TcxLookupComboBox& box, TDataSource& source) {
    const CListQuery& query = QueryOf(list);
    box.setVisible(true);
    // Otherwise a box loaded twice would keep the earlier list's columns.
    box.ClearListColumns();
    // The key is fetched too, though it is no visible column: Devices gives "DEV_ID, DEV_NO,
    // LT_DEV_KIND".
    UnicodeString fields = query.Key;
    for (const CListColumn& column : query.Columns) {
        fields += UnicodeString(u", ") + column.Field;
        box.AddListColumn(column.Field, column.Caption ? Text(*column.Caption) : UnicodeString());
    }
    TDataSet* rows = XQRO::AwCDatabase().CreateVirtualQuery(query.Key, fields, query.Table);
    if (rows) {
        rows->Open();
    }
    // A null query is passed on as well, which detaches the rows of an earlier list.
    source.setDataSet(rows);
    box.setKeyFieldNames(query.Key);
    box.setListSource(&source);
}

}  // namespace F6500
