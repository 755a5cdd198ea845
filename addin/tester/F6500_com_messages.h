#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "addin/parser/F6500_cutting.h"
#include "addin/parser/F6500_record.h"
#include "addin_base/AWU_ComPort.h"

// A message is made, run once against an open port, and read out. AWU::CTimeoutException and AWU::CPortException pass
// through it, unless a comment says otherwise.

namespace F6500 {

/// The commands that start a transfer. Identification and measuring use further numbers up to 29.
inline constexpr int kCommandEnter = 8;
inline constexpr int kCommandTransfer = 9;
inline constexpr int kCommandWakeUp = 10;

/// The control byte of a command; empty for a number outside 1 to 29.
UnicodeString PCCommandByte(int command);

/// A refusal by the tester. This model knows none: it answers or stays silent.
class CNegResponceException : public Exception {
public:
    using Exception::Exception;
};

/// The tester fell silent after it had begun to send its records. It is a time-out, so it passes where one does.
class CTesterFellSilent : public AWU::CTimeoutException {
public:
    explicit CTesterFellSilent(std::size_t records)
        : AWU::CTimeoutException(u"The tester fell silent"), records_(records) {}

    /// How many whole records came before the silence.
    std::size_t GetRecordCount() const { return records_; }

private:
    std::size_t records_;
};

/// The tester fell silent in the middle of its start block: its transmission broke before its first record. It is a
/// time-out, so it passes where one does; a wait for the start block must not take it for a tester not yet begun.
class CStartBlockBroken : public AWU::CTimeoutException {
public:
    CStartBlockBroken() : AWU::CTimeoutException(u"The start block broke off") {}
};

/// The line sends on and on, far beyond any record, without ending a block.
class CLineNoiseException : public Exception {
public:
    CLineNoiseException() : Exception(u"Line noise") {}
};

class AMessage {
public:
    const UnicodeString& GetText() const { return text_; }

protected:
    UnicodeString text_;
};

/// A message from the tester.
class ATesterMessage : public AMessage {
public:
    virtual ~ATesterMessage() = default;

    /// Marks the direction in the log, and reads. False when a read came back incomplete.
    bool Receive(AWU::CComPort& port);

protected:
    /// Reads through "END OF DATA".
    virtual bool Read(AWU::CComPort& port);
};

/// The block before the first record, with its empty line, and without bytes of value 0, as the cutter reads the
/// later ones. It ends at its empty line, or before a line that begins a record where the tester left the empty line
/// out; that line is then the first of the records (`GetRecordsBegun`). Blanks, line ends, NUL and Ctrl-Z before it
/// are dropped. Silence after its first byte raises CStartBlockBroken; a block longer than kMaxBlockLength gives
/// false.
class CStartBlockMsg : public ATesterMessage {
public:
    /// The first line of the records, where it came before the start block's empty line; mostly empty.
    const AnsiString& GetRecordsBegun() const { return recordsBegun_; }

protected:
    bool Read(AWU::CComPort& port) override;

private:
    AnsiString recordsBegun_;
};

/// All records, and the "END OF DATA" line after them. It steps the shared progress dialog, if there is one.
/// Every byte is kept as it came, and the records are cut as those of an export file are. A read that stops short of
/// a block's end makes the result false, and the reading goes on. Silence after the first byte and before the end
/// mark raises CTesterFellSilent; a block that goes on far beyond kMaxBlockLength raises CLineNoiseException.
/// What the tester sends after the end mark is read as well, as a file holds it: a tester that restarts sends its
/// memory again, and a mark may stray between two records. That reading ends once the line has stayed quiet for half
/// a second, wherever it stands: the records before the end mark are whole, and what came after it is cut as the end
/// of a file is, so that a prompt such as "READY" fails nothing (`GetTail`).
class CDeviceDataMsg : public ATesterMessage {
public:
    /// `begun`: the first bytes of the records, which the start block's reading took (`GetRecordsBegun`).
    explicit CDeviceDataMsg(AnsiString begun = {}) : begun_(std::move(begun)) {}

    const std::vector<CProtokoll>& GetRecords() const { return records_; }
    /// What followed the end mark and is no record (`CRecordCutter::Tail`).
    const std::string& GetTail() const { return tail_; }

protected:
    bool Read(AWU::CComPort& port) override;

private:
    /// Feeds all that comes after the end mark to the cutter, until the line stays quiet.
    void ReadAfterEnd(AWU::CComPort& port, CRecordCutter& cutter);

    AnsiString begun_;
    std::vector<CProtokoll> records_;
    std::string tail_;
};

/// One line, with its CR LF. A time-out gives false.
class CTesterResponse : public ATesterMessage {
protected:
    bool Read(AWU::CComPort& port) override;
};

/// A command to the tester.
class APCMessage : public AMessage {
public:
    explicit APCMessage(int command) { text_ = PCCommandByte(command); }

    /// False for an unknown command, and when the byte did not go out.
    bool Write(AWU::CComPort& port);
};

class CPCSetMsg : public APCMessage {
public:
    using APCMessage::APCMessage;

    /// Drops what the tester has sent so far, and writes.
    bool Send(AWU::CComPort& port);
};

}  // namespace F6500
