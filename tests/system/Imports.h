#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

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

    /// Each record that the warning of refused records names, with the reason that it gives it: "5 (J1)" -> "line 4
    /// holds a second label". The records of one reason share it: "4 (A), 5 (J1) - line 4 holds a second label".
    std::map<std::string, std::string> RefusalReasons(const ProcessResult& run) const {
        const std::string head = "warning: " + host.Text(static_cast<int>(F6500::EIDS::MsgRecordsNotWritten));
        std::map<std::string, std::string> reasons;
        const std::size_t start = run.output.find(head);
        if (start == std::string::npos) {
            return reasons;
        }
        // The list ends with the sentence; the names in these tests hold no full stop before a blank.
        const std::size_t from = start + head.size();
        const std::string list = run.output.substr(from, run.output.find(". ", from) - from);
        constexpr std::string_view kDash = " \u2013 ";
        for (std::size_t group = 0; group < list.size();) {
            const std::size_t end = std::min(list.find("; ", group), list.size());
            const std::string_view text = std::string_view(list).substr(group, end - group);
            const std::size_t dash = text.rfind(kDash);
            const std::string reason(dash == text.npos ? "" : text.substr(dash + kDash.size()));
            const std::string_view names = text.substr(0, dash);
            for (std::size_t name = 0; name < names.size();) {
                const std::size_t comma = std::min(names.find(", ", name), names.size());
                reasons[std::string(names.substr(name, comma - name))] = reason;
                name = comma + 2;
            }
            group = end + 2;
        }
        return reasons;
    }

    /// "device number|final result" of each report.
    std::string Verdicts() const {
        return host.Query(
            "SELECT DEV_NO, FINAL_RSLT FROM TEST_REPORT LEFT JOIN C_DEVICE USING (DEV_ID) ORDER BY REPORT_ID");
    }

    /// Removes every report, so that an import of records that the host held already writes them again. The host
    /// numbers the next reports from 1 again.
    void ForgetReports() const {
        if (host.Exists("UserData/DB/host.db")) {
            host.Query("DELETE FROM TEST_RSLT; DELETE FROM TEST_REPORT_ITEM; DELETE FROM TEST_REPORT");
        }
    }

    static constexpr char kWorkshopVerdicts[] = "A-1001|0\nA-1002|0\nA-1003|3\nA-1004|0\nB-2001|0\nB-2002|3";

    StagedHost host;
};

/// The start block lines of two testers, for export files of either.
inline constexpr char kFirstTester[] = "MODEL 6500-02;SN 4711023";
inline constexpr char kSecondTester[] = "MODEL 6500-02;SN 4711587";

inline testing::AssertionResult Succeeded(const ProcessResult& run) {
    return testing::AssertionResult(run.exitCode == 0) << run;
}

inline testing::AssertionResult Failed(const ProcessResult& run) {
    return testing::AssertionResult(run.exitCode == 1) << run;
}

}  // namespace test
