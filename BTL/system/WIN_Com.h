#pragma once

#include <cstdint>

#include "BTL/system/WIN_ComPorts.h"
#include "BTL/system/WIN_ComValues.h"
#include "platform/rtl/Strings.h"
#include "platform/win/CommPort.h"

namespace WIN {

/// One setting of a handshake line.
enum EDCB : std::int32_t {
    kRtsDisable,
    kRtsEnable,
    kDcbUnchanged,
    kRtsToggle,
    kRtsHandshake,
    kDtrDisable,
    kDtrEnable,
    kDtrHandshake,
};

using COverlapped = OVERLAPPED;

/// A serial port with synchronous transfers. Nothing throws: an operation answers false and keeps the error code.
/// A time-out is no failure; it shows as `IsIncomplete`.
///
/// The port is open, closed, or parked by `Close(true)`, which opens it just for each `Read` and `Write`. Settings
/// made without a handle are kept for the next `Open`.
class CCom {
public:
    CCom(ECom port, std::uint32_t openFlags) : CCom(port, kBaud9600, openFlags) {}
    CCom(ECom port, EBaud baud, std::uint32_t openFlags);
    CCom(ECom port, const CComValues& values, std::uint32_t openFlags);

    /// Opens the port with the driver's own time-outs.
    bool Init(ECom port, EBaud baud, std::uint32_t openFlags);
    /// Takes the handle, and applies nothing.
    bool Create();
    /// Takes the handle, and applies everything stored.
    bool Open();
    /// True when there was a handle to close.
    bool Close(bool reopenOnDemand);

    /// A parked port counts as open.
    bool IsOpen() const { return handle_.IsOpen() || reopenOnDemand_; }
    bool IsUsable() const { return IsOpen() && lastError_ == 0; }
    bool Exists() const { return PortExists(port_); }
    const char* GetName() const { return Com2Name(port_); }
    AnsiString GetTypeName(bool withNumber) const { return GetPortTypeName(port_, withNumber); }
    /// Probes until a port is found, and from then on answers the same list.
    static void GetExistingPorts(CComNoList& ports);

    // A setter stores its value also when it answers false. A getter that answers false gives the stored value.
    bool SetValues(const CComValues& values);
    bool GetValues(CComValues& values);
    bool SetupComm(const CComBufferSize& sizes);
    bool SetDCB(const DCB& dcb);
    bool SetDCB(EDCB setting);
    bool GetDCB(DCB& dcb) const;
    bool SetTimeouts(const COMMTIMEOUTS* timeouts);
    bool GetTimeouts(COMMTIMEOUTS* timeouts) const;

    bool GetComStat(COMSTAT& status);
    bool GetComProp(COMMPROP& properties) const { return handle_.GetCommProperties(properties); }
    bool GetModemStatus(std::uint32_t& status) const { return handle_.GetCommModemStatus(status); }
    bool IsCTSOn() const { return IsModemLineOn(MS_CTS_ON); }
    bool IsDSROn() const { return IsModemLineOn(MS_DSR_ON); }
    bool IsRLSDOn() const { return IsModemLineOn(MS_RLSD_ON); }
    bool EscapeCommFunction(std::uint32_t code) { return handle_.EscapeCommFunction(code); }
    bool SetDTR(bool on) { return EscapeCommFunction(on ? SETDTR : CLRDTR); }
    bool SetRTS(bool on) { return EscapeCommFunction(on ? SETRTS : CLRRTS); }

    bool SetEvent(std::uint32_t mask) { return handle_.SetCommMask(mask); }
    bool ResetEvent() { return SetEvent(0); }
    bool WaitEvent(std::uint32_t& events);
    bool WaitEvent();

    /// `count` is the bytes to move, and afterwards the bytes moved.
    bool Write(const char* bytes, std::uint32_t& count);
    bool Read(char* buffer, std::uint32_t& count);
    bool Send(const char* bytes, std::uint32_t count) { return Write(bytes, count); }
    bool Receive(char* buffer, std::uint32_t count) { return Read(buffer, count); }
    bool WriteString(const AnsiString& text);
    /// The text holds just the bytes that came.
    bool ReadString(AnsiString& text, std::uint32_t count);

    bool BytesInQueues(std::uint32_t& in, std::uint32_t& out);
    std::uint32_t BytesInInQueue();
    std::uint32_t BytesInOutQueue();
    /// Drops the bytes that are queued now, so it also ends on a line that never stops sending.
    void ClearInQueue();

    bool ClearCommError(std::uint32_t& errors, COMSTAT& status);
    /// Does something only for a port that is set to abort on errors.
    bool ClearCommError();
    /// Forgets the stored error, if the thread has one.
    void ClearLastError();
    std::uint32_t GetError() const { return lastError_; }
    /// The last transfer moved fewer bytes than asked, and did not fail.
    bool IsIncomplete() const { return incomplete_; }

protected:
    bool DoSetValues();
    bool DoSetupComm();
    bool DoSetDCB();
    bool DoSetTimeouts();
    /// Stores the thread's last error.
    void HandleError();

private:
    friend class CComOpener;

    /// Passes the result on, and stores the error of a failure.
    bool Check(bool succeeded);
    bool IsModemLineOn(std::uint32_t line) const;
    bool RefreshStatus();
    void ForgetError();
    template <typename Operation>
    bool Transfer(std::uint32_t& count, Operation operation);

    std::uint32_t lastError_ = 0;
    bool incomplete_ = false;
    bool reopenOnDemand_ = false;
    ECom port_ = kNoCom;
    platform::CommPort handle_;
    COverlapped overlapped_;
    std::uint32_t openFlags_ = 0;
    CComValues values_;
    CComBufferSize queueSizes_;
    DCB dcb_;
    CCommTimeouts timeouts_;
    COMSTAT status_;
};

/// Keeps a parked port open for a scope. It leaves any other port, or none, alone.
class CComOpener {
public:
    explicit CComOpener(CCom* port);
    ~CComOpener();
    CComOpener(const CComOpener&) = delete;
    CComOpener& operator=(const CComOpener&) = delete;

private:
    CCom* port_ = nullptr;
};

}  // namespace WIN
