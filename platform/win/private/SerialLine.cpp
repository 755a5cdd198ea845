#include "platform/win/private/SerialLine.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

#include <QFileInfo>

#include "platform/win/Clock.h"
#include "platform/win/LastError.h"

namespace platform {
namespace {

constexpr std::int64_t kNever = INT64_MAX;
/// Beyond this, unread bytes wait in the driver, so that a flood cannot fill the memory.
constexpr qint64 kMaxBufferedBytes = 1 << 20;
/// The modem lines cannot be waited for; they are looked at this often.
constexpr int kModemPollMs = 20;
/// Waking up costs far more than reading a byte. While fewer bytes than this come at a time, they get time to gather,
/// as they do in a USB adapter.
constexpr qint64 kTrickleBytes = 64;
constexpr std::int64_t kGatherMs = 16;
/// The name of a closed pseudo-terminal is given out anew at once, while its last user may still hold the lock on it.
constexpr int kPseudoTerminalTries = 10;
constexpr std::chrono::milliseconds kReopenPause(25);

constexpr QSerialPort::Parity kParities[] = {QSerialPort::NoParity, QSerialPort::OddParity, QSerialPort::EvenParity,
                                             QSerialPort::MarkParity, QSerialPort::SpaceParity};

struct ModemLine {
    QSerialPort::PinoutSignal pin;
    std::uint32_t status;
    std::uint32_t event;
};

constexpr ModemLine kModemLines[] = {
    {QSerialPort::ClearToSendSignal, MS_CTS_ON, EV_CTS},
    {QSerialPort::DataSetReadySignal, MS_DSR_ON, EV_DSR},
    {QSerialPort::RingIndicatorSignal, MS_RING_ON, EV_RING},
    {QSerialPort::DataCarrierDetectSignal, MS_RLSD_ON, EV_RLSD},
};

std::int64_t TotalDeadline(std::uint32_t constant, std::uint32_t multiplier, std::size_t count) {
    if (constant == 0 && multiplier == 0) {
        return kNever;
    }
    return ClockMilliseconds() + constant + std::int64_t{multiplier} * static_cast<std::int64_t>(count);
}

/// The real time until the deadline, as Qt's waits take it.
int WaitTime(std::int64_t deadline) {
    if (deadline == kNever) {
        return -1;
    }
    const std::int64_t left = std::max<std::int64_t>(deadline - ClockMilliseconds(), 0);
    return static_cast<int>(std::min<std::int64_t>(ToRealMilliseconds(left), INT_MAX));
}

/// Whether the device behind the descriptor has gone or failed, rather than merely having nothing to read.
bool HasHungUp(int descriptor) {
    pollfd line{descriptor, POLLIN, 0};
    return poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool IsValid(const DCB& state) {
    return state.BaudRate > 0 && state.BaudRate <= INT_MAX && state.ByteSize >= QSerialPort::Data5 &&
           state.ByteSize <= QSerialPort::Data8 && state.Parity <= SPACEPARITY && state.StopBits <= TWOSTOPBITS &&
           state.fDtrControl <= DTR_CONTROL_HANDSHAKE && state.fRtsControl <= RTS_CONTROL_TOGGLE;
}

}  // namespace

SerialLine::SerialLine() {
    port_.setReadBufferSize(kMaxBufferedBytes);
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](auto error) { OnError(error); });
    QObject::connect(&port_, &QSerialPort::readyRead, [this] { bytesArrived_ = true; });
}

SerialLine::Error SerialLine::Open(const std::string& device) {
    // The lock is taken by name, so every link to one device must lead to the same name.
    const QString path = QFileInfo(QString::fromStdString(device)).canonicalFilePath();
    isPseudoTerminal_ = path.startsWith(u"/dev/pts/");
    port_.setPortName(path);
    for (int tries = isPseudoTerminal_ ? kPseudoTerminalTries : 1; tries > 0; --tries) {
        if (port_.open(QIODevice::ReadWrite)) {
            return ERROR_SUCCESS;
        }
        if (tries > 1) {
            std::this_thread::sleep_for(kReopenPause);
        }
    }
    return port_.error() == QSerialPort::PermissionError       ? ERROR_ACCESS_DENIED
           : port_.error() == QSerialPort::DeviceNotFoundError ? ERROR_FILE_NOT_FOUND
                                                               : ERROR_GEN_FAILURE;
}

// A dead device stays readable for ever and would keep the event loop spinning, so it is closed at once.
// A read that finds nothing is reported as a read error too, with whatever error came last: the event loop may hand
// on a notice that bytes arrived after a nested wait has taken them, as while a modal dialog waits for the tester.
// The line is gone only when the device says so.
void SerialLine::OnError(QSerialPort::SerialPortError error) {
    const bool readError = error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
    const bool fatal = error == QSerialPort::WriteError || readError;
    if (!fatal || hungUp_ || !port_.isOpen()) {
        return;
    }
    if (readError && !HasHungUp(static_cast<int>(port_.handle()))) {
        port_.clearError();
        return;
    }
    hungUp_ = true;
    lastBytes_.setData(port_.readAll());
    lastBytes_.open(QIODevice::ReadOnly);
    port_.close();
}

QIODevice& SerialLine::Input() {
    return hungUp_ ? static_cast<QIODevice&>(lastBytes_) : port_;
}

SerialLine::Error SerialLine::SetState(const DCB& state) {
    if (!IsValid(state)) {
        return ERROR_INVALID_PARAMETER;
    }
    if (hungUp_) {
        return ERROR_IO_DEVICE;
    }
    if (!isPseudoTerminal_ && !ApplyToDevice(state)) {
        ApplyToDevice(state_);
        return ERROR_NOT_SUPPORTED;
    }
    state_ = state;
    return ERROR_SUCCESS;
}

bool SerialLine::ApplyToDevice(const DCB& state) {
    if (state.StopBits == ONE5STOPBITS || state.fDtrControl == DTR_CONTROL_HANDSHAKE ||
        state.fRtsControl == RTS_CONTROL_TOGGLE) {
        return false;
    }
    const bool handshake = state.fRtsControl == RTS_CONTROL_HANDSHAKE;
    // Opening has raised DTR and RTS. They are touched only on a change, since some adapters do not have them.
    return port_.setBaudRate(static_cast<qint32>(state.BaudRate)) &&
           port_.setDataBits(static_cast<QSerialPort::DataBits>(state.ByteSize)) &&
           port_.setParity(kParities[state.Parity]) &&
           port_.setStopBits(state.StopBits == TWOSTOPBITS ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
           port_.setFlowControl(handshake ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl) &&
           (state.fDtrControl == state_.fDtrControl ||
            port_.setDataTerminalReady(state.fDtrControl == DTR_CONTROL_ENABLE)) &&
           (state.fRtsControl == state_.fRtsControl || handshake ||
            port_.setRequestToSend(state.fRtsControl == RTS_CONTROL_ENABLE));
}

SerialLine::Error SerialLine::Read(std::span<char> buffer, std::uint32_t& bytesRead) {
    const std::uint32_t interval = timeouts.ReadIntervalTimeout;
    std::int64_t total =
        TotalDeadline(timeouts.ReadTotalTimeoutConstant, timeouts.ReadTotalTimeoutMultiplier, buffer.size());
    if (total == kNever && interval == COMMTIMEOUTS::kReturnAtOnce) {
        total = ClockMilliseconds();
    }
    std::int64_t deadline = total;
    for (bool lastRound = false;;) {
        const auto rest = buffer.subspan(bytesRead);
        if (const qint64 count = Input().read(rest.data(), std::ssize(rest)); count > 0) {
            bytesRead += static_cast<std::uint32_t>(count);
            deadline = interval == 0 ? total : std::min(total, ClockMilliseconds() + interval);
        }
        if (hungUp_) {
            return bytesRead > 0 ? ERROR_SUCCESS : ERROR_IO_DEVICE;
        }
        if (bytesRead == buffer.size() || lastRound) {
            return ERROR_SUCCESS;
        }
        if (trickles_) {
            Sleep(static_cast<std::uint32_t>(std::clamp<std::int64_t>(deadline - ClockMilliseconds(), 0, kGatherMs)));
        }
        // The device is asked once more after the deadline: a stalled process must not take that for silence.
        const int wait = WaitTime(deadline);
        const bool arrived = port_.waitForReadyRead(wait);
        trickles_ = arrived && port_.bytesAvailable() < kTrickleBytes;
        lastRound = !arrived && wait == 0;
    }
}

SerialLine::Error SerialLine::Write(std::span<const char> bytes, std::uint32_t& bytesWritten) {
    const std::int64_t deadline =
        TotalDeadline(timeouts.WriteTotalTimeoutConstant, timeouts.WriteTotalTimeoutMultiplier, bytes.size());
    if (hungUp_ || port_.write(bytes.data(), std::ssize(bytes)) < 0) {
        return ERROR_IO_DEVICE;
    }
    for (bool lastRound = false; !hungUp_ && port_.bytesToWrite() > 0 && !lastRound;) {
        const int wait = WaitTime(deadline);
        port_.waitForBytesWritten(wait);
        lastRound = wait == 0;
    }
    if (hungUp_) {
        return ERROR_IO_DEVICE;
    }
    bytesWritten = static_cast<std::uint32_t>(std::ssize(bytes) - port_.bytesToWrite());
    if (bytesWritten < bytes.size()) {
        // What was reported as not written must not go out later.
        port_.clear(QSerialPort::Output);
    }
    return ERROR_SUCCESS;
}

SerialLine::Error SerialLine::GetQueues(COMSTAT& status) {
    while (!hungUp_ && port_.waitForReadyRead(0) && port_.bytesAvailable() < queueSizes.dwCurrentRxQueue) {
    }
    // A write leaves nothing behind in the output queue.
    status = {static_cast<std::uint32_t>(Input().bytesAvailable()), 0};
    return hungUp_ && status.cbInQue == 0 ? ERROR_IO_DEVICE : ERROR_SUCCESS;
}

SerialLine::Error SerialLine::GetModemStatus(std::uint32_t& status) {
    status = 0;
    if (!hungUp_ && !isPseudoTerminal_) {
        const QSerialPort::PinoutSignals pins = port_.pinoutSignals();
        for (const ModemLine& line : kModemLines) {
            status |= pins.testFlag(line.pin) ? line.status : 0;
        }
    }
    return hungUp_ ? ERROR_IO_DEVICE : ERROR_SUCCESS;
}

SerialLine::Error SerialLine::Escape(std::uint32_t code) {
    const bool on = code == SETRTS || code == SETDTR || code == SETBREAK;
    const auto setLine = code == SETRTS || code == CLRRTS       ? &QSerialPort::setRequestToSend
                         : code == SETDTR || code == CLRDTR     ? &QSerialPort::setDataTerminalReady
                         : code == SETBREAK || code == CLRBREAK ? &QSerialPort::setBreakEnabled
                                                                : nullptr;
    if (!setLine) {
        return ERROR_INVALID_PARAMETER;
    }
    return !hungUp_ && (isPseudoTerminal_ || (port_.*setLine)(on)) ? ERROR_SUCCESS : ERROR_IO_DEVICE;
}

void SerialLine::SetEventMask(std::uint32_t mask) {
    eventMask_ = mask;
    TakeEvents();
}

std::uint32_t SerialLine::TakeEvents() {
    std::uint32_t events = std::exchange(bytesArrived_, false) ? EV_RXCHAR : 0;
    const std::uint32_t before = knownModemStatus_;
    GetModemStatus(knownModemStatus_);
    for (const ModemLine& line : kModemLines) {
        events |= (before ^ knownModemStatus_) & line.status ? line.event : 0;
    }
    return events & eventMask_;
}

SerialLine::Error SerialLine::WaitForEvent(std::uint32_t& events, bool block) {
    if (eventMask_ == 0) {
        return ERROR_INVALID_PARAMETER;
    }
    for (int wait = 0; !hungUp_; wait = kModemPollMs) {
        port_.waitForReadyRead(wait);
        events = TakeEvents();
        if (events != 0 || !block) {
            return ERROR_SUCCESS;
        }
    }
    return ERROR_IO_DEVICE;
}

}  // namespace platform
