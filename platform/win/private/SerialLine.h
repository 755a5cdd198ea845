#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <QBuffer>
#include <QSerialPort>

#include "platform/win/CommTypes.h"

namespace platform {

/// One device under the Windows time-out rules. The operations answer an error code, 0 for success.
class SerialLine {
public:
    using Error = std::uint32_t;

    SerialLine();

    Error Open(const std::string& device);

    const DCB& State() const { return state_; }
    Error SetState(const DCB& state);

    Error Read(std::span<char> buffer, std::uint32_t& bytesRead);
    Error Write(std::span<const char> bytes, std::uint32_t& bytesWritten);

    Error GetQueues(COMSTAT& status);
    Error GetModemStatus(std::uint32_t& status);
    Error Escape(std::uint32_t code);

    /// Events count from this call on.
    void SetEventMask(std::uint32_t mask);
    /// Without `block`, `events` is 0 when there is none yet.
    Error WaitForEvent(std::uint32_t& events, bool block);

    COMMTIMEOUTS timeouts;
    COMMPROP queueSizes;

private:
    void OnError(QSerialPort::SerialPortError error);
    bool ApplyToDevice(const DCB& state);
    QIODevice& Input();
    std::uint32_t TakeEvents();

    DCB state_;
    bool isPseudoTerminal_ = false;
    bool trickles_ = false;  // The last wait brought only a few bytes.
    bool hungUp_ = false;
    QBuffer lastBytes_;  // What had arrived when the line hung up.

    std::uint32_t eventMask_ = 0;
    std::uint32_t knownModemStatus_ = 0;
    bool bytesArrived_ = false;

    QSerialPort port_;  // Last, because closing it can still signal an error.
};

}  // namespace platform
