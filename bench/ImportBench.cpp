#include <cmath>

#include "bench/Ratio.h"
#include "bench/Records.h"
#include "tests/support/SerialPorts.h"

namespace {

constexpr int kFewRecords = 1'000;
constexpr int kManyRecords = 10'000;
constexpr int kPacedRecords = 40;
constexpr double kBytesPerSecondAt9600Baud = 960;
constexpr int kRepetitions = 3;

double gPeakMegabytes = NAN;
double gPacedCpuSeconds = NAN;

/// Times one run of the host, which must write this many reports.
test::ProcessResult TimeImport(benchmark::State& state, const test::StagedHost& host, const test::Arguments& arguments,
                               int reports) {
    host.Run();
    test::ProcessResult run;
    for (auto _ : state) {
        run = host.Run(arguments);
    }
    if (host.Query("SELECT count(*) FROM TEST_REPORT") != std::to_string(reports)) {
        state.SkipWithError(run.output.c_str());
    }
    return run;
}

void ImportFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const test::StagedHost host;
    host.Write("many.flk", bench::ManyRecords(count));
    const auto run = TimeImport(state, host, {"--command", "201", "--file", host.Native("many.flk")}, count);
    gPeakMegabytes = std::fmax(gPeakMegabytes, run.peakMegabytes);
}

/// Opens the records in the review grid, marks them all, and imports them.
void ImportThroughReview(benchmark::State& state) {
    const test::StagedHost host;
    host.Set("Use Importinterface", "1");
    host.Write("many.flk", bench::ManyRecords(kManyRecords));
    TimeImport(state, host,
               {"--command", "201", "--file", host.Native("many.flk"), "--do", "fUmSetCheckImportForAllDev", "--do",
                "fM_DataImport", "--do", "fM_Close"},
               kManyRecords);
}

void LoadDump(benchmark::State& state) {
    const test::StagedHost host;
    host.Import(bench::ManyRecords(kManyRecords));
    host.Write("dump.sql", test::Process({"sqlite3", host.Native("UserData/DB/host.db"), ".dump"}).Wait().output);
    for (auto _ : state) {
        const auto run = test::Process({"sqlite3", host.Native("copy.db"), ".read " + host.Native("dump.sql")}).Wait();
        if (run.exitCode != 0) {
            state.SkipWithError(run.output.c_str());
        }
    }
}

/// With an argument of 0 the tester sends as fast as it can, which shows what the import costs beside the line.
void ImportFromTester(benchmark::State& state) {
    const test::StagedHost host;
    host.Write("tester.flk", bench::ManyRecords(kPacedRecords));
    test::Arguments tester = {"--records", host.Native("tester.flk")};
    const bool paced = state.range(0) != 0;
    if (paced) {
        tester.push_back("--paced");
    }
    const test::TesterSim sim(tester);
    const auto run = TimeImport(state, host, {"--port", sim.PortOption(), "--command", "200"}, kPacedRecords);
    if (paced) {
        gPacedCpuSeconds = run.cpuSeconds;
    }
}

/// A second iteration would find the data of the first.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(ImportFile)->Arg(kFewRecords)->Arg(kManyRecords)->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(ImportThroughReview)->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(LoadDump)->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(ImportFromTester)->Arg(0)->Arg(9600)->Apply(Once);

using bench::Bound;
using bench::Seconds;

double FileSeconds(int records) {
    return Seconds("ImportFile/" + std::to_string(records));
}

double LineSeconds() {
    return static_cast<double>(bench::ManyRecords(kPacedRecords).size()) / kBytesPerSecondAt9600Baud;
}

const bench::Ratio againstSqlite("Import: 10,000 records, against SQLite loading their dump", Bound::AtMost, 4,
                                 [] { return FileSeconds(kManyRecords) / Seconds("LoadDump"); });
const bench::Ratio memory("Import: 10,000 records, peak memory in MB", Bound::AtMost, 300,
                          [] { return gPeakMegabytes; });
const bench::Ratio scaling("Import: time for ten times the records", Bound::AtMost, 12,
                           [] { return FileSeconds(kManyRecords) / FileSeconds(kFewRecords); });
const bench::Ratio review("Review grid: 10,000 records, against their direct import", Bound::AtMost, 2,
                          [] { return Seconds("ImportThroughReview") / FileSeconds(kManyRecords); });
const bench::Ratio delay("Import at 9600 baud: time spent on the line, in % of the least possible", Bound::AtMost, 105,
                         [] {
                             return 100 * (Seconds("ImportFromTester/9600") - Seconds("ImportFromTester/0")) /
                                    LineSeconds();
                         });
const bench::Ratio load("Import at 9600 baud: load in % of a core", Bound::AtMost, 10,
                        [] { return 100 * gPacedCpuSeconds / Seconds("ImportFromTester/9600"); });

}  // namespace
