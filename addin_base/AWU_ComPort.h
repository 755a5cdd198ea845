#pragma once

#include <climits>

#include "BTL/system/WIN_Com.h"
#include "platform/rtl/Exceptions.h"

namespace AWU {

class CFileLogStream;

/// The tester sent nothing in time.
class CTimeoutException : public Exception {
public:
    using Exception::Exception;
};

/// A read failed: the port is not open, or the line is gone.
class CPortException : public Exception {
public:
    explicit CPortException(std::int32_t errorCode) : Exception(u"PortError"), errorCode_(errorCode) {}

    std::int32_t GetErrorCode() const { return errorCode_; }

private:
    std::int32_t errorCode_;
};

/// A serial port that logs its traffic. Every read raises `CTimeoutException` on silence and `CPortException` on a
/// failure, and then leaves its text as it was. `ReadIt` and `ReadTill` let the message queue run before each byte,
/// and log what they read in one piece when they end or fail, as the log would show it byte by byte.
class CComPort : public WIN::CCom {
public:
    /// Tries to open the port; `IsOpen` tells. The log may be null, and must outlive the port.
    CComPort(WIN::ECom port, CFileLogStream* log);

    /// A read gives up after 1.1 seconds.
    void SetDefaultTimeouts();
    /// Makes `ReadTill` answer false after this many bytes without its terminator. At first there is no limit.
    void SetReadLimit(int bytes) { readLimit_ = bytes; }

    bool Read(char& byte, std::uint32_t& count);
    bool ReadIt(AnsiString& text, int count);
    /// With `cut` the text is without the terminator.
    bool ReadTill(AnsiString& text, const AnsiString& terminator, bool cut);
    /// True when every byte went out. The log shows the text in either case.
    bool Write(const AnsiString& text);

    /// Marks in the log the direction of the traffic that follows.
    void WriteLog(bool toTester);
    void EndLogLine();

private:
    /// Reads one byte and does not log it. A failure logs `pending` before itself.
    void Receive(char& byte, std::uint32_t& count, const AnsiString& pending);
    char PumpAndReceive(const AnsiString& pending);
    void LogReceived(const AnsiString& text);
    void LogTimeout(const AnsiString& detail);

    CFileLogStream* log_;
    int readLimit_ = INT_MAX;
};

}  // namespace AWU
