#pragma once

#include "tests/system/Imports.h"

namespace test {

/// An installation with the review grid switched on, whose host knows two customers and the appliance "D1" of "Acme".
class ReviewTest : public ImportTest {
protected:
    ReviewTest() {
        host.Set("Use Importinterface", "1");
        host.Set("Use task kinds", "0");
        host.Set("Display hint", "0");
        host.Set("Save department as location", "0");
        host.Run();
        host.Query(
            "INSERT INTO C_CUSTOMER VALUES (1, 'O''Neil WHERE :name %s', 'C1'), (2, 'Acme', 'C2');"
            "INSERT INTO C_MANUFACTURER VALUES (1, 'Maker'); INSERT INTO C_DEV_KIND VALUES (1, 'Tool');"
            "INSERT INTO C_DEV_TYPE (TYPE_ID, DEV_KIND_ID, MANUFACTURER_ID, TYPE_NAME) VALUES (1, 1, 1, 'Drill');"
            "INSERT INTO C_LOCATION VALUES (1, 'Hall');"
            "INSERT INTO C_DEVICE (DEV_ID, DEV_NO, CUST_ID, TYPE_ID, LOCATION_ID, COST_CENTRE_ID) "
            "VALUES (1, 'D1', 2, 1, 1, 2)");
    }

    /// The customer that a selection list offers first.
    static constexpr char kOddCustomer[] = "O'Neil WHERE :name %s";

    /// Three appliances of "Acme", of which the last has failed.
    static std::string ThreeRecords() {
        return ExportFile({Record("D1", "05-MAR-21", "VISUAL P"), Record("D2", "06-MAR-21", "VISUAL P"),
                           Record("D3", "07-MAR-21", "VISUAL F")});
    }

    /// Columns of the review's table, as the last review left them.
    std::string Rows(const std::string& columns) const {
        return host.Query("ATTACH '" + host.Native("UserData/Temp/F6500.db") + "' AS review; SELECT " + columns +
                          " FROM RecordTable");
    }

    /// "device number|customer" of each report.
    std::string Reports() const {
        return host.Query(
            "SELECT DEV_NO, F_ACRONYM FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) JOIN C_CUSTOMER USING (CUST_ID) "
            "ORDER BY REPORT_ID");
    }
};

}  // namespace test
