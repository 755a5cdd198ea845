#pragma once

#include "addin/base/F6500_ids.h"
#include "tests/support/Testing.h"
#include "tests/system/harness/StagedHost.h"

namespace test {

/// What the tests of the imports share.
class ImportTest : public testing::Test {
protected:
    /// The lines of a record for `ExportFile`.
    static std::string Record(const std::string& item, const std::string& date, const std::string& tests) {
        return "DATE " + date + ";ITEM " + item + ";SITE Acme;USER Ann;" + tests;
    }

    /// Whether the run showed this message in a box of this kind, with `insert` at its first placeholder.
    testing::AssertionResult Shows(const ProcessResult& run, const std::string& kind, F6500::EIDS id,
                                   const std::string& insert = "") const {
        const std::string line = kind + ": " + host.Text(static_cast<int>(id)) + insert;
        return testing::AssertionResult(run.output.find(line) != std::string::npos) << line << " in " << run;
    }

    /// "device number|final result" of each report.
    std::string Verdicts() const {
        return host.Query(
            "SELECT DEV_NO, FINAL_RSLT FROM TEST_REPORT LEFT JOIN C_DEVICE USING (DEV_ID) ORDER BY REPORT_ID");
    }

    static constexpr char kWorkshopVerdicts[] = "A-1001|0\nA-1002|0\nA-1003|3\nA-1004|0\nB-2001|0\nB-2002|3";

    StagedHost host;
};

inline testing::AssertionResult Succeeded(const ProcessResult& run) {
    return testing::AssertionResult(run.exitCode == 0) << run;
}

inline testing::AssertionResult Failed(const ProcessResult& run) {
    return testing::AssertionResult(run.exitCode == 1) << run;
}

}  // namespace test
