#pragma once

#include <string>

#include "tests/system/harness/StagedHost.h"

namespace bench {

/// An export file of records with seven values each: a device for each record, 20 customers, 200 types, 5% failures.
inline std::string ManyRecords(int count) {
    std::vector<std::string> records;
    for (int i = 0; i < count; ++i) {
        records.push_back("DATE 05-MAR-25;ITEM D-" + std::to_string(i) + ";SITE Customer " + std::to_string(i % 20) +
                          ";USER Ann;TYPE1 Type " + std::to_string(i % 200) + ";DEPT1 Room " + std::to_string(i % 50) +
                          ";VISUAL P;EARTH " + (i % 20 == 0 ? "1.87 OHM F" : "0.08 OHM P") +
                          ";LIMIT 0.30 OHM;INS 500V;INS 1 >299 MOHM P;LIMIT 1.00 MOHM;SUBST 1 0.21 mA P;LIMIT 3.50 mA;"
                          "POWER 1980 VA P;LIMIT 2200 VA;LOAD 8.6 A P;LIMIT 10.0 A;FUNCTION P");
    }
    return test::ExportFile(records);
}

}  // namespace bench
