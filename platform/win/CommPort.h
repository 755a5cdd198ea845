#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/win/CommTypes.h"

/// The settings that the port ("COM3") opens with. Fails when there is no such port; a busy port still exists.
bool GetDefaultCommConfig(std::string_view name, DCB& config);

namespace platform {

class SerialLine;

/// A handle to one serial port of the COM table, used by one thread.
///
/// An operation that fails answers false and sets the thread's last error; on a closed handle every operation fails.
/// A time-out is no failure: the transfer is just short. Once the line has hung up, what had arrived can still be
/// read, and after that every transfer fails. A pseudo-terminal has no parity and no modem lines: it remembers what
/// it was told.
class CommPort {
public:
    CommPort();
    ~CommPort();

    /// Opens `\\.\COM3` or "COM3" for this handle alone.
    bool Open(std::string_view name);
    void Close();
    bool IsOpen() const { return line_ != nullptr; }

    bool GetCommState(DCB& state) const;
    bool SetCommState(const DCB& state);
    bool GetCommTimeouts(COMMTIMEOUTS& timeouts) const;
    bool SetCommTimeouts(const COMMTIMEOUTS& timeouts);
    /// The sizes are a recommendation: the queues grow, and never drop a byte.
    bool SetupComm(std::uint32_t inQueueSize, std::uint32_t outQueueSize);
    bool GetCommProperties(COMMPROP& properties) const;

    bool ReadFile(std::span<char> buffer, std::uint32_t& bytesRead);
    bool WriteFile(std::span<const char> bytes, std::uint32_t& bytesWritten);

    /// Gives the fill of the queues. The driver here does not report framing or parity errors, so `errors` is 0.
    bool ClearCommError(std::uint32_t& errors, COMSTAT& status);
    bool GetCommModemStatus(std::uint32_t& status) const;
    bool EscapeCommFunction(std::uint32_t code);

    bool SetCommMask(std::uint32_t mask);
    /// Waits for an event of the mask. With `overlapped` it does not wait, and fails as pending until there is one.
    bool WaitCommEvent(std::uint32_t& events, OVERLAPPED* overlapped);

private:
    /// Runs the operation, which answers an error code, on the open line.
    template <typename Operation>
    bool Run(Operation operation) const;

    std::unique_ptr<SerialLine> line_;
};

}  // namespace platform
