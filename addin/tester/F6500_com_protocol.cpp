/*
 * Sends commands to the tester, either a single one or the timed series that starts a transfer.
 * The series pauses before each code after the first, and a cancel seen in a pause ends it.
 */
#include "addin/tester/F6500_com_protocol.h"

#include <algorithm>

#include "addin/base/F6500_ini_file.h"
#include "platform/vcl/Application.h"
#include "platform/win/Clock.h"

namespace F6500 {
namespace {

/// How long the user's Cancel may go unseen during a pause, in milliseconds.
constexpr std::int64_t kWaitSlice = 50;

}  // namespace

bool CProtocolDoCommand::Execute(AWU::CComPort& port) {
    return CPCSetMsg(command_).Send(port);
}

bool CStartTransferProtocol::Execute(AWU::CComPort& port) {
    const std::uint32_t pause = CINIFile().GetPause();
    wasCancelled_ = false;
    bool sent = CPCSetMsg(kCommandWakeUp).Send(port);
    for (const int command : {kCommandTransfer, kCommandEnter, kCommandEnter, kCommandEnter}) {
        if (!Wait(pause)) {
            return false;
        }
        // A failed send does not stop the series; the remaining codes still go out, and the result
        // is false.
        sent &= CPCSetMsg(command).Send(port);
    }
    return sent;
}

bool CStartTransferProtocol::Wait(std::uint32_t milliseconds) {
    const std::int64_t end = platform::ClockMilliseconds() + milliseconds;
    // A pause of 120 is slept as about 50, 50 and 20. Time spent on messages counts towards it, as
    // the end is fixed beforehand.
    for (std::int64_t left = milliseconds; left > 0; left = end - platform::ClockMilliseconds()) {
        Sleep(static_cast<std::uint32_t>(std::min<std::int64_t>(left, kWaitSlice)));
        Application->ProcessMessages();
        if (cancelled_ && cancelled_()) {
            wasCancelled_ = true;
            return false;
        }
    }
    return true;
}

}  // namespace F6500
