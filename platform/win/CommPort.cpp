/*
 * Offers the serial calls of Windows on top of a SerialLine that the handle owns. Each operation
 * on the line goes through Run, which refuses a closed handle and has Report turn an error code
 * into the answer and the last error. Open finds the device in the COM table and keeps the line
 * only once it has opened.
 */
#include "platform/win/CommPort.h"

#include "platform/vcl/private/Qt.h"
#include "platform/win/ComTable.h"
#include "platform/win/LastError.h"
#include "platform/win/private/SerialLine.h"

namespace {

constexpr std::string_view kDevicePrefix = R"(\\.\)";

bool Report(std::uint32_t error) {
    if (error != ERROR_SUCCESS) {
        // Success leaves the last error as it was, so it has a meaning only after a call that
        // answered false.
        SetLastError(error);
    }
    return error == ERROR_SUCCESS;
}

}  // namespace

bool GetDefaultCommConfig(std::string_view name, DCB& config) {
    config = {};
    return Report(platform::FindComDevice(name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
}

namespace platform {

// Constructor and destructor are defined here because the header only declares SerialLine, and
// `unique_ptr` needs the full type to delete it.
CommPort::CommPort() = default;
CommPort::~CommPort() = default;

template <typename Operation>
bool CommPort::Run(Operation operation) const {
    if (!line_) {
        return Report(ERROR_INVALID_HANDLE);
    }
    // An operation without a result cannot fail once the line is open.
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        return true;
    } else {
        return Report(operation());
    }
}

bool CommPort::Open(std::string_view name) {
    // Releases the former line first, so that the same port can be opened again. If opening then
    // fails, the handle stays closed.
    Close();
    const auto device = FindComDevice(name.substr(name.starts_with(kDevicePrefix) ? kDevicePrefix.size() : 0));
    if (!device) {
        return Report(ERROR_FILE_NOT_FOUND);
    }
    EnsureQt();
    auto line = std::make_unique<SerialLine>();
    if (!Report(line->Open(*device))) {
        return false;
    }
    line_ = std::move(line);
    return true;
}

void CommPort::Close() {
    line_.reset();
}

bool CommPort::GetCommState(DCB& state) const {
    return Run([&] { state = line_->State(); });
}

bool CommPort::SetCommState(const DCB& state) {
    return Run([&] { return line_->SetState(state); });
}

bool CommPort::GetCommTimeouts(COMMTIMEOUTS& timeouts) const {
    return Run([&] { timeouts = line_->timeouts; });
}

bool CommPort::SetCommTimeouts(const COMMTIMEOUTS& timeouts) {
    return Run([&] { line_->timeouts = timeouts; });
}

bool CommPort::SetupComm(std::uint32_t inQueueSize, std::uint32_t outQueueSize) {
    // The receive queue is the "in" size and the transmit queue the "out" size; GetCommProperties
    // gives both back.
    return Run([&] { line_->queueSizes = {.dwCurrentTxQueue = outQueueSize, .dwCurrentRxQueue = inQueueSize}; });
}

bool CommPort::GetCommProperties(COMMPROP& properties) const {
    return Run([&] { properties = line_->queueSizes; });
}

bool CommPort::ReadFile(std::span<char> buffer, std::uint32_t& bytesRead) {
    // Set before Run, so that the count is 0 on a closed handle too.
    bytesRead = 0;
    return Run([&] { return line_->Read(buffer, bytesRead); });
}

bool CommPort::WriteFile(std::span<const char> bytes, std::uint32_t& bytesWritten) {
    bytesWritten = 0;
    return Run([&] { return line_->Write(bytes, bytesWritten); });
}

bool CommPort::ClearCommError(std::uint32_t& errors, COMSTAT& status) {
    errors = 0;
    return Run([&] { return line_->GetQueues(status); });
}

bool CommPort::GetCommModemStatus(std::uint32_t& status) const {
    return Run([&] { return line_->GetModemStatus(status); });
}

bool CommPort::EscapeCommFunction(std::uint32_t code) {
    return Run([&] { return line_->Escape(code); });
}

bool CommPort::SetCommMask(std::uint32_t mask) {
    return Run([&] { line_->SetEventMask(mask); });
}

bool CommPort::WaitCommEvent(std::uint32_t& events, OVERLAPPED* overlapped) {
    // The second argument tells the line whether to block, which it does only without
    // `overlapped`. If this fails, `overlapped` is left untouched.
    if (!Run([&] { return line_->WaitForEvent(events, overlapped == nullptr); })) {
        return false;
    }
    if (overlapped) {
        overlapped->pending = events == 0;
    }
    // No event yet is answered as false with ERROR_IO_PENDING, which callers must tell apart from
    // a real failure.
    return Report(events == 0 ? ERROR_IO_PENDING : ERROR_SUCCESS);
}

}  // namespace platform
