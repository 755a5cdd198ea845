#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "bench/Ratio.h"
#include "bench/Records.h"
#include "tests/support/SerialPorts.h"

namespace {

constexpr int kFewRecords = 1'000;
constexpr int kManyRecords = 10'000;
constexpr int kMostRecords = 100'000;
constexpr int kPacedRecords = 40;
constexpr double kBytesPerSecondAt9600Baud = 960;
constexpr double kBytesPerKilobyte = 1024;
constexpr int kRepetitions = 3;
constexpr char kDatabase[] = "UserData/DB/host.db";
/// The review's empty table as installed, and the working copy that a review fills.
constexpr char kReviewTemplate[] = "AddIns/TESMARO/F6500.DB";
constexpr char kReviewCopy[] = "UserData/Temp/F6500.db";
/// So fast that the pauses of the progress dialog, the only waits of an import from a file, take no time.
constexpr char kUnpausedClockSpeed[] = "1000000";
constexpr char kStatementsLabel[] = "statements run: ";

/// The least of the repetitions, by the number of records.
std::map<int, double> gPeakMegabytes;
std::map<int, double> gStatements;
double gPacedCpuSeconds = NAN;
/// By whether the start checked the database.
std::map<int, double> gStartMegabytes;

void KeepLeast(std::map<int, double>& least, int records, double value) {
    const auto [known, added] = least.emplace(records, value);
    known->second = std::fmin(known->second, value);
}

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

/// With an argument of 0 the clock runs at its own speed; with 1 the progress dialog's pauses take no time.
void ImportFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    test::StagedHost host;
    if (state.range(1) != 0) {
        host.environment["TESMARO_CLOCK_SPEED"] = kUnpausedClockSpeed;
    }
    host.environment["TESMARO_COUNT_STATEMENTS"] = "1";
    host.Write("many.flk", bench::ManyRecords(count));
    const auto run = TimeImport(state, host, {"--command", "201", "--file", host.Native("many.flk")}, count);
    if (state.range(1) == 0) {
        KeepLeast(gPeakMegabytes, count, run.peakMegabytes);
        if (const auto at = run.output.rfind(kStatementsLabel); at != std::string::npos) {
            KeepLeast(gStatements, count, std::stod(run.output.substr(at + std::size(kStatementsLabel) - 1)));
        }
    }
}

/// Opens the records in the review grid, marks them all, and imports them.
test::Arguments ThroughReview(const test::StagedHost& host) {
    host.Set("Use Importinterface", "1");
    host.Write("many.flk", bench::ManyRecords(kManyRecords));
    return {"--command",     "201",  "--file",  host.Native("many.flk"), "--do", "fUmSetCheckImportForAllDev", "--do",
            "fM_DataImport", "--do", "fM_Close"};
}

/// The argument as for ImportFile.
void ImportThroughReview(benchmark::State& state) {
    test::StagedHost host;
    if (state.range(0) != 0) {
        host.environment["TESMARO_CLOCK_SPEED"] = kUnpausedClockSpeed;
    }
    TimeImport(state, host, ThroughReview(host), kManyRecords);
}

void LoadDump(benchmark::State& state) {
    const test::StagedHost host;
    host.Import(bench::ManyRecords(kManyRecords));
    host.Write("dump.sql", test::Process({"sqlite3", host.Native(kDatabase), ".dump"}).Wait().output);
    for (auto _ : state) {
        const auto run = test::Process({"sqlite3", host.Native("copy.db"), ".read " + host.Native("dump.sql")}).Wait();
        if (run.exitCode != 0) {
            state.SkipWithError(run.output.c_str());
        }
    }
}

// The least that writing the rows of an import can cost: each row bound to a prepared insert, all in one transaction.

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct FreeValue {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// The rows that one table gained.
struct TableRows {
    std::string table;
    int columns = 0;
    std::vector<std::unique_ptr<sqlite3_value, FreeValue>> values;  ///< Row by row.
};

/// As the host and the review open their databases: each connection is used by one thread, which SQLite then need
/// not guard against others.
Database Open(const std::string& path) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Database owned(database);
    if (code != SQLITE_OK) {
        throw std::runtime_error(path + ": " + sqlite3_errstr(code));
    }
    return owned;
}

Statement Prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(database));
    }
    return Statement(statement);
}

void Execute(sqlite3* database, const std::string& sql) {
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(database));
    }
}

/// What `after` holds beyond `before`, table by table.
std::vector<TableRows> AddedRows(const std::string& before, const std::string& after) {
    const Database database = Open(after);
    Execute(database.get(), "ATTACH '" + before + "' AS before");
    std::vector<TableRows> added;
    // A table without rowids holds counters, which an import updates but does not add to.
    const Statement tables = Prepare(database.get(),
                                     "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' AND "
                                     "NOT wr AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (sqlite3_step(tables.get()) == SQLITE_ROW) {
        TableRows rows;
        rows.table = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        const Statement select = Prepare(database.get(), "SELECT * FROM main.\"" + rows.table +
                                                             "\" WHERE rowid NOT IN (SELECT rowid FROM before.\"" +
                                                             rows.table + "\") ORDER BY rowid");
        rows.columns = sqlite3_column_count(select.get());
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            for (int i = 0; i < rows.columns; ++i) {
                rows.values.emplace_back(sqlite3_value_dup(sqlite3_column_value(select.get(), i)));
            }
        }
        if (!rows.values.empty()) {
            added.push_back(std::move(rows));
        }
    }
    return added;
}

void InsertRows(sqlite3* database, const std::vector<TableRows>& added) {
    Execute(database, "BEGIN IMMEDIATE");
    for (const TableRows& rows : added) {
        std::string marks;
        for (int i = 0; i < rows.columns; ++i) {
            marks += i == 0 ? "?" : ", ?";
        }
        const Statement insert = Prepare(database, "INSERT INTO \"" + rows.table + "\" VALUES (" + marks + ")");
        for (std::size_t first = 0; first < rows.values.size(); first += rows.columns) {
            sqlite3_reset(insert.get());
            for (int i = 0; i < rows.columns; ++i) {
                sqlite3_bind_value(insert.get(), i + 1, rows.values[first + i].get());
            }
            if (sqlite3_step(insert.get()) != SQLITE_DONE) {
                throw std::runtime_error(rows.table + ": " + sqlite3_errmsg(database));
            }
        }
    }
    Execute(database, "COMMIT");
}

/// Into a database as the host makes it, with the same room for changes as the host gives it.
void InsertPrepared(benchmark::State& state) {
    const test::StagedHost host;
    host.Run();
    std::filesystem::copy_file(host.Native(kDatabase), host.Native("empty.db"));
    host.Import(bench::ManyRecords(kManyRecords));
    try {
        const std::vector<TableRows> added = AddedRows(host.Native("empty.db"), host.Native(kDatabase));
        for (auto _ : state) {
            const Database database = Open(host.Native("empty.db"));
            Execute(database.get(), "PRAGMA cache_size = -32768");
            InsertRows(database.get(), added);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

/// The least that filling the review's local table can cost: the rows that a review of the records left there, each
/// bound to a prepared insert into an empty copy of the installed table, in one transaction, with the review's
/// settings.
void FillReviewTable(benchmark::State& state) {
    const test::StagedHost host;
    host.Run(ThroughReview(host));
    try {
        const std::vector<TableRows> added = AddedRows(host.Native(kReviewTemplate), host.Native(kReviewCopy));
        if (added.empty()) {
            throw std::runtime_error(std::string(kReviewCopy) + " holds no rows");
        }
        std::filesystem::copy_file(host.Native(kReviewTemplate), host.Native("fill.db"));
        for (auto _ : state) {
            const Database database = Open(host.Native("fill.db"));
            for (const char* setting :
                 {"PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = OFF", "PRAGMA cache_size = -16384"}) {
                Execute(database.get(), setting);
            }
            InsertRows(database.get(), added);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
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
/// A host whose database holds the reports of 100,000 records, made once for every benchmark that starts on it.
const test::StagedHost& LargeDatabaseHost() {
    static const std::unique_ptr<test::StagedHost> host = [] {
        auto made = std::make_unique<test::StagedHost>();
        made->environment["TESMARO_CLOCK_SPEED"] = kUnpausedClockSpeed;
        made->Import(bench::ManyRecords(kMostRecords));
        return made;
    }();
    return *host;
}

/// A start of the host without a command, on the large database. With an argument of 1 the file is checked, as after
/// a change by another program; with 0 it is as the last check and the host's own writes left it.
void StartOnLargeDatabase(benchmark::State& state) {
    const test::StagedHost& host = LargeDatabaseHost();
    const std::string checkedState = host.Native(kDatabase) + "-checked";
    host.Run();
    for (auto _ : state) {
        if (state.range(0) != 0) {
            state.PauseTiming();
            std::filesystem::remove(checkedState);
            state.ResumeTiming();
        }
        const test::ProcessResult run = host.Run();
        if (run.exitCode != 0 || !std::filesystem::exists(checkedState)) {
            state.SkipWithError(run.output.c_str());
        }
        KeepLeast(gStartMegabytes, static_cast<int>(state.range(0)), run.peakMegabytes);
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The floors run between the imports, so that a change in the machine's load meets both.
BENCHMARK(ImportFile)
    ->Args({kFewRecords, 0})
    ->Args({kManyRecords, 0})
    ->Args({kManyRecords, 1})
    ->Apply(Once)
    ->Repetitions(kRepetitions);
BENCHMARK(InsertPrepared)->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(LoadDump)->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(ImportThroughReview)->Arg(0)->Arg(1)->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(FillReviewTable)->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(ImportFile)->Args({kMostRecords, 0})->Apply(Once)->Repetitions(kRepetitions);
BENCHMARK(ImportFromTester)->Arg(0)->Arg(9600)->Apply(Once);
BENCHMARK(StartOnLargeDatabase)->Arg(0)->Arg(1)->Apply(Once)->Repetitions(kRepetitions);

using bench::Bound;
using bench::Seconds;
using bench::Weight;

double FileSeconds(int records) {
    return Seconds("ImportFile/" + std::to_string(records) + "/0");
}

double UnpausedFileSeconds() {
    return Seconds("ImportFile/" + std::to_string(kManyRecords) + "/1");
}

constexpr double kMillisecondsPerSecond = 1000;

double Found(const std::map<int, double>& values, int records) {
    const auto found = values.find(records);
    return found == values.end() ? NAN : found->second;
}

double LineSeconds() {
    return static_cast<double>(bench::ManyRecords(kPacedRecords).size()) / kBytesPerSecondAt9600Baud;
}

const bench::Ratio againstInserts(
    "Import: 10,000 records, against prepared inserts of their rows", Bound::AtMost, 2.5,
    [] { return FileSeconds(kManyRecords) / Seconds("InsertPrepared"); }, Weight::Goal);
const bench::Ratio againstInsertsUnpaused("Import: the same, without the pauses of the progress dialog",
                                          [] { return UnpausedFileSeconds() / Seconds("InsertPrepared"); });
const bench::Ratio againstSqlite("Import: 10,000 records, against SQLite loading their dump", Bound::AtMost, 4,
                                 [] { return FileSeconds(kManyRecords) / Seconds("LoadDump"); });
// A run also looks up, once each, the device types, customers and locations that its records name; a file of 1,000
// records names as many of them as one of 10,000, so the difference is what each record costs.
const bench::Ratio statements("Import: SQL statements per record beyond those of 1,000 records", Bound::AtMost, 18, [] {
    return (Found(gStatements, kManyRecords) - Found(gStatements, kFewRecords)) / (kManyRecords - kFewRecords);
});
const bench::Ratio memory("Import: 10,000 records, peak memory in MB", Bound::AtMost, 300,
                          [] { return Found(gPeakMegabytes, kManyRecords); });
const bench::Ratio memoryPerRecord("Import: peak memory per record beyond that of 1,000 records, in KB", Bound::AtMost,
                                   2, [] {
                                       const double megabytes =
                                           Found(gPeakMegabytes, kManyRecords) - Found(gPeakMegabytes, kFewRecords);
                                       return megabytes * kBytesPerKilobyte / (kManyRecords - kFewRecords);
                                   });
const bench::Ratio scaling("Import: time for ten times the records", Bound::AtMost, 12,
                           [] { return FileSeconds(kManyRecords) / FileSeconds(kFewRecords); });
const bench::Ratio perRecord("Import: time per record at 100,000 records, against that at 10,000", Bound::AtMost, 1.2,
                             [] {
                                 return FileSeconds(kMostRecords) / kMostRecords /
                                        (FileSeconds(kManyRecords) / kManyRecords);
                             });
double ReviewRatio() {
    return Seconds("ImportThroughReview/0") / FileSeconds(kManyRecords);
}

const bench::Ratio review("Review grid: 10,000 records, against their direct import", Bound::AtMost, 2, ReviewRatio);
const bench::Ratio reviewGoal("Review grid: the same, against the goal", Bound::AtMost, 1.25, ReviewRatio,
                              Weight::Goal);
// What the review's goal leaves to the grid, beside the direct import: the road through it pauses longer and fills
// the local table before the grid's own passes complete, refresh, fit and read back its rows. The passes are what the
// road takes without pauses beyond the direct import without them and the fill. The pauses themselves are not
// printed: as the difference of two imports, each of which varies by a third from one repeat to the next, they would
// say little.
const bench::Ratio fill("Review grid: prepared inserts of the rows of its local table, in ms",
                        [] { return kMillisecondsPerSecond * Seconds("FillReviewTable"); });
const bench::Ratio passes("Review grid: own passes beyond pauses and fill, against direct import", [] {
    return (Seconds("ImportThroughReview/1") - UnpausedFileSeconds() - Seconds("FillReviewTable")) /
           FileSeconds(kManyRecords);
});
const bench::Ratio delay("Import at 9600 baud: time spent on the line, in % of the least possible", Bound::AtMost, 105,
                         [] {
                             return 100 * (Seconds("ImportFromTester/9600") - Seconds("ImportFromTester/0")) /
                                    LineSeconds();
                         });
const bench::Ratio load("Import at 9600 baud: load in % of a core", Bound::AtMost, 10,
                        [] { return 100 * gPacedCpuSeconds / Seconds("ImportFromTester/9600"); });

const bench::Ratio startChecked("Start on 100,000 reports, checking the database, in ms",
                                [] { return kMillisecondsPerSecond * Seconds("StartOnLargeDatabase/1"); });
const bench::Ratio startUnchecked("Start on 100,000 reports, as the last check left them, in ms",
                                  [] { return kMillisecondsPerSecond * Seconds("StartOnLargeDatabase/0"); });
const bench::Ratio startCheckedMemory("Start on 100,000 reports, checking the database, peak memory in MB",
                                      [] { return Found(gStartMegabytes, 1); });
const bench::Ratio startUncheckedMemory("Start on 100,000 reports, as the last check left them, peak memory in MB",
                                        [] { return Found(gStartMegabytes, 0); });

}  // namespace
