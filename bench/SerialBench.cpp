/*
 * Measures how fast the serial port class reads a block up to its end mark, and judges rate, CPU
 * time and growth with length. A second thread feeds a pseudo-terminal while the benchmark's own
 * thread reads, so the CPU figure leaves the sender out.
 */
#include <thread>

#include "addin_base/AWU_ComPort.h"
#include "addin_base/AWU_FileLogStream.h"
#include "bench/Ratio.h"
#include "tests/support/Folders.h"
#include "tests/support/SerialPorts.h"

namespace {

constexpr int kShortBlock = 20'000;
constexpr int kLongBlock = 10 * kShortBlock;
constexpr double kBytesPerSecondAt9600Baud = 960;
constexpr char kBlockEnd[] = "\r\n\r\n";
constexpr double kMicrosecondsPerSecond = 1e6;

/// One block from an unpaced pseudo-terminal, with the log on and the message queue run before each byte.
void ReadTill(benchmark::State& state) {
    const std::string line = "EARTH      0.08 OHM  P\r\n";
    std::string block;
    while (std::ssize(block) < state.range()) {
        block += line;
    }
    // After the line break of the last line this completes kBlockEnd, which therefore occurs only
    // at the very end. For 20,000 the block is 834 lines of 24 bytes and these two, 20,018 bytes
    // in all.
    block += "\r\n";

    const test::TempFolder folder;
    test::PseudoTerminal tester;
    AWU::CFileLogStream log(folder.Path("traffic.log"), AWU::kLogRtf);
    AWU::CComPort port(WIN::kCom1, &log);
    for (auto _ : state) {
        // Sending needs its own thread, as a terminal's buffer is smaller than the block. The
        // jthread joins at the end of each iteration, so two senders never overlap.
        const std::jthread sender([&] { tester.Send(block); });
        if (AnsiString text; !port.ReadTill(text, kBlockEnd, false) || text.view() != block) {
            state.SkipWithError("The block did not arrive unchanged");
        }
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(block));
}
BENCHMARK(ReadTill)->Arg(kShortBlock)->Arg(kLongBlock)->UseRealTime()->Unit(benchmark::kMillisecond);

double SecondsFor(int bytes) {
    return bench::Seconds("ReadTill/" + std::to_string(bytes));
}

const bench::Ratio rate("Serial: rate of reading, as a multiple of 9600 baud", bench::Bound::AtLeast, 50,
                        [] { return kLongBlock / SecondsFor(kLongBlock) / kBytesPerSecondAt9600Baud; });
const bench::Ratio cpu("Serial: CPU time of the reader per byte, with the log on, in microseconds",
                       bench::Bound::AtMost, 1, [] {
                           return kMicrosecondsPerSecond * bench::CpuSeconds("ReadTill/" + std::to_string(kLongBlock)) /
                                  kLongBlock;
                       });
// Linear reading would give about 10, quadratic about 100.
const bench::Ratio scaling("Serial: time for a block of ten times the length", bench::Bound::AtMost, 15,
                           [] { return SecondsFor(kLongBlock) / SecondsFor(kShortBlock); });

}  // namespace
