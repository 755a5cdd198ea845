#include "addin_base/AWU_ComPort.h"

#include "addin_base/AWU_FileLogStream.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Application.h"

namespace AWU {
namespace {

constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr WIN::CComValues kDefaultValues = {WIN::kBaud9600, WIN::kBits8, WIN::kParityOdd, WIN::kStopBits1};
constexpr COMMTIMEOUTS kDefaultTimeouts = {
    .ReadIntervalTimeout = 500,
    .ReadTotalTimeoutMultiplier = 100,
    .ReadTotalTimeoutConstant = 1000,
    .WriteTotalTimeoutMultiplier = 100,
    .WriteTotalTimeoutConstant = 200,
};
constexpr char kTimeoutKind[] = "CommTimeout";

}  // namespace

CComPort::CComPort(WIN::ECom port, CFileLogStream* log) : CCom(port, FILE_ATTRIBUTE_NORMAL), log_(log) {
    SetValues(kDefaultValues);
    SetDefaultTimeouts();
    if (log_) {
        log_->WriteStatusLine(AnsiString(FormatDateTime(u"yyyy-mm-dd hh:nn:ss", Now())),
                              AnsiString(GetName()) + " (" + GetTypeName(true) + ")", Exists(), IsUsable(),
                              kDefaultValues, IsCTSOn());
    }
}

void CComPort::SetDefaultTimeouts() {
    SetTimeouts(&kDefaultTimeouts);
}

bool CComPort::Read(char& byte, std::uint32_t& count) {
    Receive(byte, count, {});
    LogReceived(AnsiString(byte));
    return true;
}

void CComPort::Receive(char& byte, std::uint32_t& count, const AnsiString& pending) {
    count = 1;
    const bool succeeded = CCom::Read(&byte, count);
    const bool incomplete = IsIncomplete();
    if ((incomplete || !succeeded) && !pending.IsEmpty()) {
        LogReceived(pending);
    }
    if (incomplete) {
        LogTimeout(AnsiString(kTimeoutKind) + " -- Timeout: reading CHAR");
        throw CTimeoutException("Setted kind of timeout: " + AnsiString(kTimeoutKind) +
                                "\rTimeout sublocation: reading Char");
    }
    if (!succeeded) {
        const auto code = static_cast<std::int32_t>(GetError());
        LogReceived(FormatString("###### ComError: %d AWU::CComPort::Read( char & oData ) ######", code));
        throw CPortException(code);
    }
}

char CComPort::PumpAndReceive(const AnsiString& pending) {
    Application->ProcessMessages();
    char byte = 0;
    std::uint32_t count = 0;
    Receive(byte, count, pending);
    return byte;
}

bool CComPort::ReadIt(AnsiString& text, int count) {
    if (count == 0) {
        return true;
    }
    AnsiString collected;
    try {
        while (collected.Length() < count) {
            collected += PumpAndReceive(collected);
        }
    } catch (const CTimeoutException&) {
        LogTimeout(FormatString("Com-Func = ReadIt ( to read: %d chars, read: %d chars: '", count, collected.Length()) +
                   collected + "')");
        throw;
    }
    LogReceived(collected);
    text = std::move(collected);
    return true;
}

bool CComPort::ReadTill(AnsiString& text, const AnsiString& terminator, bool cut) {
    if (terminator.IsEmpty()) {
        return true;
    }
    AnsiString collected;
    bool found = false;
    try {
        while (!found && collected.Length() < readLimit_) {
            collected += PumpAndReceive(collected);
            found = collected.EndsWith(terminator);
        }
    } catch (const CTimeoutException&) {
        LogTimeout("Com-Func = ReadTill ( to read till: '" + terminator + "', read: '" + collected + "')");
        throw;
    }
    LogReceived(collected);
    if (found && cut) {
        collected.SetLength(collected.Length() - terminator.Length());
    }
    text = std::move(collected);
    return found;
}

bool CComPort::Write(const AnsiString& text) {
    const bool written = WriteString(text) && !IsIncomplete();
    if (log_) {
        log_->WriteData(text.data(), text.Length(), true);
    }
    return written;
}

void CComPort::WriteLog(bool toTester) {
    if (log_) {
        log_->WriteDirection(toTester);
    }
}

void CComPort::EndLogLine() {
    if (log_) {
        log_->WriteLineEnd();
    }
}

void CComPort::LogReceived(const AnsiString& text) {
    if (log_ && !text.IsEmpty()) {
        log_->WriteData(text.data(), text.Length(), false);
    }
}

void CComPort::LogTimeout(const AnsiString& detail) {
    LogReceived("###### Timeout: " + detail + " ######");
    EndLogLine();
}

}  // namespace AWU
