/*
 * Runs the registered benchmarks, then prints a table of ratios between their times and turns both
 * into the exit code. Ratio objects, being static, put their targets on a shared list while
 * statics are initialized. During the runs the Recorder keeps the best times by benchmark name.
 * The compute functions are called only afterwards, in PrintRatios, because until then Seconds and
 * CpuSeconds have nothing to give them but NaN.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <sqlite3.h>

#include "bench/Ratio.h"
#include "tests/support/Folders.h"

namespace bench {
namespace {

struct Target {
    const char* description;
    Bound bound;
    double limit;
    double (*compute)();
    Weight weight;
};

// A static inside a function is made on first use, so a Ratio in another source file can register
// whichever file's statics are initialized first.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

std::map<std::string, double> gBestSeconds;
std::map<std::string, double> gBestCpuSeconds;

double Best(const std::map<std::string, double>& best, const std::string& name) {
    const auto found = best.find(name);
    return found == best.end() ? NAN : found->second;
}
bool gFailed = false;

class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            gFailed |= run.error_occurred;
            // With repetitions the library also reports aggregates such as the mean and median,
            // which must not compete for the best time.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const benchmark::BenchmarkName& name = run.run_name;
                // Only function name and arguments form the key, as in "ReadTill/20000"; parts
                // such as "/real_time" are left out, so callers of Seconds must leave them out
                // too.
                const std::string key = name.function_name + (name.args.empty() ? "" : "/" + name.args);
                const auto iterations = static_cast<double>(run.iterations);
                // The accumulated time covers all iterations, hence the division. On the first run
                // Seconds gives NaN, which fmin ignores in favour of the number.
                gBestSeconds[key] = std::fmin(Seconds(key), run.real_accumulated_time / iterations);
                gBestCpuSeconds[key] = std::fmin(CpuSeconds(key), run.cpu_accumulated_time / iterations);
            }
        }
    }
};

/// False when a ratio that was measured misses its limit.
bool PrintRatios() {
    bool allMet = true;
    std::printf("\n%-72s %9s  %s\n", "Ratio", "Measured", "Limit");
    for (const Target& target : Targets()) {
        const double ratio = target.compute();
        const bool atLeast = target.bound == Bound::AtLeast;
        // Comparisons with NaN are false, so a ratio whose benchmarks were filtered out does not
        // count as missed.
        const bool missed = atLeast ? ratio < target.limit : ratio > target.limit;
        if (target.weight == Weight::Figure) {
            std::printf("%-72s %9.2f  %s\n", target.description, ratio, std::isnan(ratio) ? "not run" : "figure");
            continue;
        }
        const bool goal = target.weight == Weight::Goal;
        const char* verdict = std::isnan(ratio) ? "not run"
                              : missed          ? (goal ? "goal, not yet met" : "MISSED")
                                                : (goal ? "goal, met" : "met");
        std::printf("%-72s %9.2f  %s %-5g %s\n", target.description, ratio, atLeast ? ">=" : "<=", target.limit,
                    verdict);
        allMet &= goal || !missed;
    }
    return allMet;
}

}  // namespace

double Seconds(const std::string& name) {
    return Best(gBestSeconds, name);
}

double CpuSeconds(const std::string& name) {
    return Best(gBestCpuSeconds, name);
}

Ratio::Ratio(const char* description, Bound bound, double limit, double (*compute)(), Weight weight) {
    Targets().push_back({description, bound, limit, compute, weight});
}

Ratio::Ratio(const char* description, double (*compute)()) {
    // Bound and limit only fill the struct here: PrintRatios prints a figure without reading a
    // verdict from them.
    Targets().push_back({description, Bound::AtMost, NAN, compute, Weight::Figure});
}

}  // namespace bench

int main(int argc, char** argv) {
    // The floors run SQLite in this process as the host runs it in its own: without the count of the memory that it
    // holds, which costs a lock and a sum at every allocation. It must be said before SQLite starts.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const test::TempFolder home;
    test::IsolateProcess(home);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    bench::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    // PrintRatios stands first so that the table appears even when a benchmark has failed.
    return bench::PrintRatios() && !bench::gFailed ? EXIT_SUCCESS : EXIT_FAILURE;
}
