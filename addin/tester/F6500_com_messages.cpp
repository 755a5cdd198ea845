#include "addin/tester/F6500_com_messages.h"

#include <utility>

#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/parser/F6500_cutting.h"
#include "platform/win/Clock.h"

namespace F6500 {
namespace {

/// Command 1 is the first.
constexpr std::u16string_view kCommandBytes =
    u"\x01\x02\x04\x05\x06\x07\x08\x0D\x12\x0E\x10\x16\x17"
    u"0123456789~|]\x13\x15\x19";

constexpr char kWireLineEnd[] = "\r\n";
constexpr char kBlockEnd[] = "\r\n\r\n";
constexpr char kDataEnd[] = "END OF DATA";

/// The first three bytes of "END OF DATA", which the tester sends where the next record would begin.
constexpr int kMarkLength = 3;
constexpr char kEndMark[] = "END";

/// Far longer than any record: a line that sends this much without an empty line sends noise.
constexpr std::size_t kMaxUnbrokenLength = 4 * static_cast<std::size_t>(kMaxBlockLength);

/// How long the tester may stay quiet after its end mark before it sends its memory again, in milliseconds. A tester
/// that restarts does so at once; half a second leaves room for one that takes its time, and is little beside a
/// transfer's own.
constexpr std::int64_t kFollowTime = 500;
constexpr std::uint32_t kFollowSlice = 5;
/// What may stand between two blocks beside their empty line.
constexpr std::string_view kBetweenBlocks = "\r\n";
/// What a tester or a file may add after the end mark, which begins no second transmission.
constexpr std::string_view kAfterDataEnd{" \t\r\n\0\x1A", 6};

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
    CRecordCutter cutter;
    bool complete = true;
    bool began = false;
    std::size_t unbroken = 0;
    try {
        // The first byte alone, so that silence right after it is known as silence in mid-transfer. After an end mark
        // it may have come already.
        AnsiString first;
        while (!first.IsEmpty() || port.ReadIt(first, 1)) {
            began = true;
            AnsiString mark = std::exchange(first, {});
            if (kBetweenBlocks.find(mark.view().front()) != std::string_view::npos) {
                // A stray empty line between two blocks, or before the end mark, which would hide the mark from the
                // reading of a block and leave it waiting for the empty line after it. A file reads it as nothing.
                text_ += mark;
                cutter.Feed(mark.view());
                if (++unbroken > kMaxUnbrokenLength) {
                    throw CLineNoiseException();
                }
                continue;
            }
            AnsiString markRest;
            port.ReadIt(markRest, kMarkLength - 1);
            mark += markRest;
            AnsiString block;
            if (mark == kEndMark) {
                const bool whole = port.ReadTill(block, kWireLineEnd, false);
                complete &= whole;
                text_ += mark + block;
                // The cutter takes the end mark as a file holds it, and so whatever follows it.
                cutter.Feed((mark + block).view());
                if (whole && mark + block == AnsiString(kDataEnd) + kWireLineEnd) {
                    // The tester may go on: a restart sends its memory again, start block and all.
                    if (!ReadOnAfterEnd(port, cutter, first)) {
                        break;
                    }
                    continue;
                }
                // Not the end after all: these bytes begin a block like any others.
                mark = {};
            }
            const bool whole = port.ReadTill(block, kBlockEnd, false);
            complete &= whole;
            text_ += mark + block;
            unbroken = whole ? 0 : unbroken + block.Length();
            if (unbroken > kMaxUnbrokenLength) {
                throw CLineNoiseException();
            }
            const std::size_t before = cutter.Count();
            cutter.Feed((mark + block).view());
            if (progress && cutter.Count() > before) {
                (*progress)->StepRound();
            }
        }
    } catch (const AWU::CTimeoutException&) {
        if (began) {
            throw CTesterFellSilent(cutter.Count());
        }
        throw;
    }
    records_ = cutter.Finish();
    if (progress) {
        (*progress)->SetPosition(kReadSteps);
    }
    return complete;
}

bool CDeviceDataMsg::ReadOnAfterEnd(AWU::CComPort& port, CRecordCutter& cutter, AnsiString& next) {
    for (;;) {
        const std::int64_t quietUntil = platform::ClockMilliseconds() + kFollowTime;
        std::uint32_t waiting = 0;
        std::uint32_t unsent = 0;
        while (!port.BytesInQueues(waiting, unsent) || waiting == 0) {
            if (platform::ClockMilliseconds() >= quietUntil) {
                return false;
            }
            Sleep(kFollowSlice);
        }
        for (; waiting > 0; --waiting) {
            AnsiString byte;
            if (!port.ReadIt(byte, 1) || byte.IsEmpty()) {
                return false;
            }
            if (kAfterDataEnd.find(byte.view().front()) == std::string_view::npos) {
                next = byte;
                return true;
            }
            text_ += byte;
            cutter.Feed(byte.view());
        }
    }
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
