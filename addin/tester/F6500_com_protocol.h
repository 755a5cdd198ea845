#pragma once

#include <functional>
#include <string>
#include <utility>

#include "addin/tester/F6500_com_messages.h"

namespace F6500 {

/// One exchange with the tester. A step that raises keeps nothing of it.
class CProtocol {
public:
    virtual bool Execute(AWU::CComPort& port) = 0;

protected:
    ~CProtocol() = default;
};

/// A step that receives one message, and keeps the last one that came.
template <class Message>
class GReceiveProtocol : public CProtocol {
public:
    bool Execute(AWU::CComPort& port) override {
        Message message;
        const bool complete = message.Receive(port);
        message_ = std::move(message);
        return complete;
    }

    const UnicodeString& GetText() const { return message_.GetText(); }

protected:
    Message message_;
};

class CDeviceSBProtocol final : public GReceiveProtocol<CStartBlockMsg> {
public:
    const AnsiString& GetRecordsBegun() const { return message_.GetRecordsBegun(); }
};

class CDeviceDataProtocol final : public CProtocol {
public:
    /// `begun`: what the start block's step gave as the records' first line (`CDeviceSBProtocol::GetRecordsBegun`).
    explicit CDeviceDataProtocol(AnsiString begun = {}) : begun_(std::move(begun)) {}

    bool Execute(AWU::CComPort& port) override {
        CDeviceDataMsg message(begun_);
        const bool complete = message.Receive(port);
        message_ = std::move(message);
        return complete;
    }

    const UnicodeString& GetText() const { return message_.GetText(); }
    const std::vector<CProtokoll>& GetRecords() const { return message_.GetRecords(); }
    const std::string& GetTail() const { return message_.GetTail(); }

private:
    AnsiString begun_;
    CDeviceDataMsg message_;
};

/// False when no complete line came in time.
class CProtocolGetResponse final : public GReceiveProtocol<CTesterResponse> {};

class CProtocolDoCommand final : public CProtocol {
public:
    explicit CProtocolDoCommand(int command) : command_(command) {}

    bool Execute(AWU::CComPort& port) override;

private:
    int command_;
};

/// Makes the tester send its records. It waits the setting "Pause" between the codes, with messages handled, and asks
/// `cancelled` during each wait: once that answers true, it sends no further code and returns false.
class CStartTransferProtocol final : public CProtocol {
public:
    CStartTransferProtocol() = default;
    explicit CStartTransferProtocol(std::function<bool()> cancelled) : cancelled_(std::move(cancelled)) {}

    bool Execute(AWU::CComPort& port) override;
    bool WasCancelled() const { return wasCancelled_; }

private:
    /// False when it was cancelled.
    bool Wait(std::uint32_t milliseconds);

    std::function<bool()> cancelled_;
    bool wasCancelled_ = false;
};

}  // namespace F6500
