#include "addin/tester/F6500_com_messages.h"

#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin_base/AWU_ComPort.h"

namespace F6500 {
namespace {

/// Command 1 is the first.
constexpr std::u16string_view kCommandBytes =
    u"\x01\x02\x04\x05\x06\x07\x08\x0D\x12\x0E\x10\x16\x17"
    u"0123456789~|]\x13\x15\x19";

constexpr char kWireLineEnd[] = "\r\n";
constexpr char kBlockEnd[] = "\r\n\r\n";
constexpr char kDataEnd[] = "END OF DATA";

/// The first three bytes of "TEST NUMBER" and of "END OF DATA".
constexpr int kMarkLength = 3;
constexpr char kRecordMark[] = "TES";
constexpr char kEndMark[] = "END";

}  // namespace

UnicodeString PCCommandByte(int command) {
    const bool known = command >= 1 && command <= std::ssize(kCommandBytes);
    return known ? UnicodeString(kCommandBytes[command - 1]) : UnicodeString();
}

bool ATesterMessage::Receive(AWU::CComPort& port) {
    port.WriteLog(false);
    return Read(port);
}

bool ATesterMessage::Read(AWU::CComPort& port) {
    AnsiString data;
    const bool complete = port.ReadTill(data, kDataEnd, false);
    text_ = data;
    return complete;
}

bool CStartBlockMsg::Read(AWU::CComPort& port) {
    AnsiString block;
    const bool complete = port.ReadTill(block, kBlockEnd, true);
    text_ = block + kBlockEnd;
    return complete;
}

bool CDeviceDataMsg::Read(AWU::CComPort& port) {
    CProgressCreator* const progress = GetProgressDialogCreator();
    AnsiString mark;
    AnsiString block;
    while (port.ReadIt(mark, kMarkLength)) {
        const bool isEnd = mark == kEndMark;
        if (!port.ReadTill(block, isEnd ? kWireLineEnd : kBlockEnd, true)) {
            break;
        }
        text_ += mark + block + (isEnd ? kWireLineEnd : kBlockEnd);
        if (isEnd) {
            if (progress) {
                (*progress)->SetPosition(kReadSteps);
            }
            return true;
        }
        // Any other three bytes after a record are taken for a garbled record mark, so that nothing after them is lost.
        records_.push_back({.Text = (records_.empty() ? mark : kRecordMark) + block + kWireLineEnd});
        if (progress) {
            (*progress)->StepRound();
        }
    }
    return false;
}

bool CTesterResponse::Read(AWU::CComPort& port) {
    try {
        AnsiString line;
        const bool complete = port.ReadTill(line, kWireLineEnd, false);
        text_ = line;
        return complete;
    } catch (const AWU::CTimeoutException&) {
        return false;
    }
}

bool APCMessage::Write(AWU::CComPort& port) {
    return !text_.IsEmpty() && port.Write(AnsiString(text_));
}

bool CPCSetMsg::Send(AWU::CComPort& port) {
    port.ClearInQueue();
    port.WriteLog(true);
    return Write(port);
}

}  // namespace F6500
