/*
 * Sets up the tester's serial line with fixed settings and a read limit of one block, and lets the
 * caller switch between a long read time that grows with the step and a short fixed one.
 */
#include "addin/tester/F6500_com_port.h"

#include "addin/parser/F6500_record.h"

namespace F6500 {
namespace {

// Milliseconds.
constexpr std::uint32_t kPerByte = 100;
constexpr std::uint32_t kWriteTime = 5000;
constexpr std::uint32_t kLongInterval = 200;
constexpr std::uint32_t kLongReadTime = 10000;
constexpr std::uint32_t kReadTimePerStep = 1000;
constexpr std::uint32_t kShortInterval = 100;
constexpr std::uint32_t kShortReadTime = 1500;

}  // namespace

CCom_Port::CCom_Port(WIN::ECom port, AWU::CFileLogStream* log, int step) : CComPort(port, log) {
    SetValues({WIN::kBaud9600, WIN::kBits8, WIN::kParityNone, WIN::kStopBits1});
    SetReadTimeouts(step);
    SetReadLimit(kMaxBlockLength);
}

void CCom_Port::SetReadTimeouts(int step) {
    // Step 3 gives 10000 + 1000 * 3 = 13000 milliseconds, to which the time per byte is added.
    const WIN::CCommTimeouts timeouts(kLongInterval, kPerByte, kLongReadTime + kReadTimePerStep * step, kPerByte,
                                      kWriteTime);
    SetTimeouts(&timeouts);
}

bool CCom_Port::SetShortTimeouts() {
    const WIN::CCommTimeouts timeouts(kShortInterval, kPerByte, kShortReadTime, kPerByte, kWriteTime);
    return SetTimeouts(&timeouts);
}

}  // namespace F6500
