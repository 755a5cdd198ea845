#pragma once

#include <string>

#include <benchmark/benchmark.h>

// Speed is judged by ratios between the benchmarks of one run, so that the verdict says little about the machine.
//
//     BENCHMARK(Parse)->Arg(1000)->Arg(10000);
//     const bench::Ratio scaling("Ten times the records", bench::Bound::AtMost, 12,
//                                [] { return bench::Seconds("Parse/10000") / bench::Seconds("Parse/1000"); });
namespace bench {

/// The real time of one iteration of a benchmark that has run: its name and arguments, without suffixes such as
/// "/real_time". The best of its repetitions counts. Not a number when it did not run, or failed.
double Seconds(const std::string& name);
/// The same for the time that the benchmark's own thread spent on a core.
double CpuSeconds(const std::string& name);

enum class Bound { AtLeast, AtMost };

/// A limit fails the run when it is missed. A goal is printed beside the limits, and says only how far off it is: it
/// is what the import is being brought to, not yet what it promises. A figure has no limit: it shows where the time
/// goes, beside the ratios that are judged.
enum class Weight { Limit, Goal, Figure };

/// A static object that adds one line to the table printed after the benchmarks.
struct Ratio {
    Ratio(const char* description, Bound bound, double limit, double (*compute)(), Weight weight = Weight::Limit);
    /// A figure.
    Ratio(const char* description, double (*compute)());
};

}  // namespace bench
