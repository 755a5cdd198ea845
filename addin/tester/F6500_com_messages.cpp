#include "addin/tester/F6500_com_messages.h"

#include <algorithm>
#include <string>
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

/// A NUL stands for nothing on the line, in a start block as anywhere else.
AnsiString WithoutZeros(AnsiString text) {
    if (text.view().find('\0') == std::string_view::npos) {
        return text;
    }
    std::string bytes(text.view());
    std::erase(bytes, '\0');
    return AnsiString(bytes);
}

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
    recordsBegun_ = {};
    // Before its first byte, silence is a time-out like any other: the tester has not begun. So it is while only
    // blanks, line ends, NUL and Ctrl-Z came.
    AnsiString line;
    port.ReadIt(line, 1);
    AnsiString block;
    try {
        for (;;) {
            AnsiString rest;
            if (!port.ReadTill(rest, "\n", false)) {
                return false;
            }
            line = WithoutZeros(line + rest);
            if (line.view().starts_with(kRecordStartBytes)) {
                // The tester left out the empty line after its start block.
                recordsBegun_ = std::move(line);
                block += block.IsEmpty() ? "" : kWireLineEnd;
                break;
            }
            block += line;
            if (block.Length() > kMaxBlockLength) {
                return false;
            }
            if (block.EndsWith(kBlockEnd)) {
                break;
            }
            line = {};
        }
    } catch (const AWU::CTimeoutException&) {
        if (block.view().find_first_not_of(kAfterDataEnd) == std::string_view::npos &&
            line.view().find_first_not_of(kAfterDataEnd) == std::string_view::npos) {
            throw;
        }
        throw CStartBlockBroken();
    }
    text_ = block;
    return true;
}

bool CDeviceDataMsg::Read(AWU::CComPort& port) {
    CProgressCreator* const progress = GetProgressDialogCreator();
    CRecordCutter cutter;
    bool complete = true;
    // The first line of the records may have come with the start block.
    bool began = !begun_.IsEmpty();
    text_ = begun_;
    cutter.Feed(begun_.view());
    std::size_t unbroken = 0;
    try {
        // The first byte alone, so that silence right after it is known as silence in mid-transfer.
        for (AnsiString mark; port.ReadIt(mark, 1);) {
            began = true;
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
                // A cut end mark leaves the transfer incomplete: silence inside it is silence in mid-transfer.
                const bool whole = port.ReadTill(block, kWireLineEnd, false);
                complete &= whole;
                text_ += mark + block;
                // The cutter takes the end mark as a file holds it, and so whatever follows it.
                cutter.Feed((mark + block).view());
                if (whole && mark + block == AnsiString(kDataEnd) + kWireLineEnd) {
                    // The tester may go on: a restart sends its memory again, start block and all, and some testers
                    // add a prompt.
                    ReadAfterEnd(port, cutter);
                    break;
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
    tail_ = cutter.Tail();
    if (progress) {
        (*progress)->SetPosition(kReadSteps);
    }
    return complete;
}

void CDeviceDataMsg::ReadAfterEnd(AWU::CComPort& port, CRecordCutter& cutter) {
    CProgressCreator* const progress = GetProgressDialogCreator();
    std::size_t unbroken = 0;
    std::string recent;
    for (;;) {
        const std::int64_t quietUntil = platform::ClockMilliseconds() + kFollowTime;
        std::uint32_t waiting = 0;
        std::uint32_t unsent = 0;
        while (!port.BytesInQueues(waiting, unsent) || waiting == 0) {
            if (platform::ClockMilliseconds() >= quietUntil) {
                return;
            }
            Sleep(kFollowSlice);
        }
        AnsiString bytes;
        try {
            port.ReadIt(bytes, static_cast<int>(waiting));
        } catch (const AWU::CTimeoutException&) {
            return;
        }
        text_ += bytes;
        const std::size_t before = cutter.Count();
        cutter.Feed(bytes.view());
        // An empty line may be parted between two reads.
        const std::string seen = recent + std::string(bytes.view());
        const std::size_t blockEnd = seen.rfind(kBlockEnd);
        unbroken = blockEnd == std::string::npos ? unbroken + bytes.view().size()
                                                 : seen.size() - blockEnd - std::string_view(kBlockEnd).size();
        recent = seen.substr(seen.size() - std::min<std::size_t>(seen.size(), 3));
        if (unbroken > kMaxUnbrokenLength) {
            throw CLineNoiseException();
        }
        if (progress && cutter.Count() > before) {
            (*progress)->StepRound();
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
