#include "BTL/system/WIN_Com.h"

#include <utility>

#include "platform/win/LastError.h"

namespace WIN {

CCom::CCom(ECom port, EBaud baud, std::uint32_t openFlags) {
    if (!Init(port, baud, openFlags)) {
        Close(false);
    }
}

CCom::CCom(ECom port, const CComValues& values, std::uint32_t openFlags) : CCom(port, values.Baud, openFlags) {
    SetValues(values);
}

bool CCom::Init(ECom port, EBaud baud, std::uint32_t openFlags) {
    reopenOnDemand_ = false;
    port_ = port;
    openFlags_ = openFlags;
    values_.Baud = baud;
    return Check(Create() && handle_.GetCommState(dcb_) && handle_.GetCommTimeouts(timeouts_)) && DoSetValues() &&
           DoSetupComm();
}

bool CCom::Create() {
    ForgetError();
    handle_.Open(std::string(R"(\\.\)") + GetName());
    return IsOpen();
}

bool CCom::Open() {
    reopenOnDemand_ = false;
    return Check(Create()) && DoSetValues() && DoSetupComm() && DoSetTimeouts();
}

bool CCom::Close(bool reopenOnDemand) {
    reopenOnDemand_ = reopenOnDemand;
    const bool wasHeld = handle_.IsOpen();
    handle_.Close();
    return wasHeld;
}

void CCom::GetExistingPorts(CComNoList& ports) {
    static CComNoList existing;
    if (existing.size() == 0) {
        GetExistingComPorts(kLastCom, existing);
    }
    ports = existing;
}

bool CCom::DoSetValues() {
    if (!Check(handle_.GetCommState(dcb_))) {
        return false;
    }
    values_.ApplyTo(dcb_);
    return DoSetDCB();
}

bool CCom::DoSetupComm() {
    return Check(handle_.SetupComm(queueSizes_.InQueue, queueSizes_.OutQueue));
}

bool CCom::DoSetDCB() {
    return Check(handle_.SetCommState(dcb_));
}

bool CCom::DoSetTimeouts() {
    return Check(handle_.SetCommTimeouts(timeouts_));
}

bool CCom::SetValues(const CComValues& values) {
    values_ = values;
    return IsOpen() && DoSetValues();
}

bool CCom::GetValues(CComValues& values) {
    const bool read = handle_.GetCommState(dcb_);
    if (read) {
        values_ = CComValues::FromDCB(dcb_);
    }
    values = values_;
    return read;
}

bool CCom::SetupComm(const CComBufferSize& sizes) {
    queueSizes_ = sizes;
    return IsOpen() && DoSetupComm();
}

bool CCom::SetDCB(const DCB& dcb) {
    dcb_ = dcb;
    return IsOpen() && DoSetDCB();
}

bool CCom::SetDCB(EDCB setting) {
    if (!Check(handle_.GetCommState(dcb_))) {
        return false;
    }
    switch (setting) {
        case kRtsDisable: dcb_.fRtsControl = RTS_CONTROL_DISABLE; break;
        case kRtsEnable: dcb_.fRtsControl = RTS_CONTROL_ENABLE; break;
        case kRtsToggle: dcb_.fRtsControl = RTS_CONTROL_TOGGLE; break;
        case kRtsHandshake: dcb_.fRtsControl = RTS_CONTROL_HANDSHAKE; break;
        case kDtrDisable: dcb_.fDtrControl = DTR_CONTROL_DISABLE; break;
        case kDtrEnable: dcb_.fDtrControl = DTR_CONTROL_ENABLE; break;
        case kDtrHandshake: dcb_.fDtrControl = DTR_CONTROL_HANDSHAKE; break;
        default: break;
    }
    return DoSetDCB();
}

bool CCom::GetDCB(DCB& dcb) const {
    dcb = dcb_;
    return handle_.GetCommState(dcb);
}

bool CCom::SetTimeouts(const COMMTIMEOUTS* timeouts) {
    if (!timeouts) {
        return false;
    }
    timeouts_ = *timeouts;
    return IsOpen() && DoSetTimeouts();
}

bool CCom::GetTimeouts(COMMTIMEOUTS* timeouts) const {
    if (!timeouts) {
        return false;
    }
    *timeouts = timeouts_;
    return handle_.GetCommTimeouts(*timeouts);
}

bool CCom::GetComStat(COMSTAT& status) {
    const bool read = RefreshStatus();
    status = status_;
    return read;
}

bool CCom::IsModemLineOn(std::uint32_t line) const {
    std::uint32_t status = 0;
    return GetModemStatus(status) && (status & line) != 0;
}

bool CCom::WaitEvent(std::uint32_t& events) {
    events = 0;
    return handle_.WaitCommEvent(events, openFlags_ & FILE_FLAG_OVERLAPPED ? &overlapped_ : nullptr);
}

bool CCom::WaitEvent() {
    std::uint32_t events = 0;
    return WaitEvent(events);
}

template <typename Operation>
bool CCom::Transfer(std::uint32_t& count, Operation operation) {
    const CComOpener opener(this);
    const std::uint32_t wanted = std::exchange(count, 0);
    bool succeeded = false;
    if (IsOpen()) {
        ClearCommError();
        succeeded = Check(operation(wanted));
    }
    // A failure also clears the flag, or it would pass for the time-out of an earlier transfer.
    incomplete_ = succeeded && count != wanted;
    return succeeded;
}

bool CCom::Write(const char* bytes, std::uint32_t& count) {
    return Transfer(count, [&](std::size_t wanted) { return handle_.WriteFile({bytes, wanted}, count); });
}

bool CCom::Read(char* buffer, std::uint32_t& count) {
    return Transfer(count, [&](std::size_t wanted) { return handle_.ReadFile({buffer, wanted}, count); });
}

bool CCom::WriteString(const AnsiString& text) {
    return Send(text.data(), static_cast<std::uint32_t>(text.Length()));
}

bool CCom::ReadString(AnsiString& text, std::uint32_t count) {
    std::string bytes(count, '\0');
    const bool succeeded = Read(bytes.data(), count);
    bytes.resize(count);
    text = AnsiString(std::move(bytes));
    return succeeded;
}

bool CCom::RefreshStatus() {
    std::uint32_t errors = 0;
    return handle_.ClearCommError(errors, status_);
}

bool CCom::BytesInQueues(std::uint32_t& in, std::uint32_t& out) {
    const bool read = RefreshStatus();
    in = status_.cbInQue;
    out = status_.cbOutQue;
    return read;
}

std::uint32_t CCom::BytesInInQueue() {
    return RefreshStatus() ? status_.cbInQue : 0;
}

std::uint32_t CCom::BytesInOutQueue() {
    return RefreshStatus() ? status_.cbOutQue : 0;
}

void CCom::ClearInQueue() {
    if (const std::uint32_t count = BytesInInQueue()) {
        AnsiString dropped;
        ReadString(dropped, count);
    }
}

bool CCom::ClearCommError(std::uint32_t& errors, COMSTAT& status) {
    return Check(handle_.ClearCommError(errors, status));
}

bool CCom::ClearCommError() {
    if (!dcb_.fAbortOnError) {
        return true;
    }
    ForgetError();
    return Check(RefreshStatus());
}

void CCom::ClearLastError() {
    if (GetLastError() != ERROR_SUCCESS) {
        RefreshStatus();
        ForgetError();
    }
}

void CCom::HandleError() {
    const std::uint32_t code = GetLastError();
    lastError_ = code == ERROR_SUCCESS && !IsOpen() ? ERROR_INVALID_HANDLE : code;
    if (handle_.IsOpen()) {
        RefreshStatus();
    }
}

bool CCom::Check(bool succeeded) {
    if (!succeeded) {
        HandleError();
    }
    return succeeded;
}

void CCom::ForgetError() {
    lastError_ = ERROR_SUCCESS;
    incomplete_ = false;
}

CComOpener::CComOpener(CCom* port) {
    if (port && port->reopenOnDemand_ && !port->handle_.IsOpen()) {
        port_ = port;
        port->Open();
    }
}

CComOpener::~CComOpener() {
    if (port_) {
        port_->Close(true);
    }
}

}  // namespace WIN
