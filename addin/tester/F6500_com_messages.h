#pragma once

#include <cstddef>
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

/// The block before the first record, with its empty line.
class CStartBlockMsg : public ATesterMessage {
protected:
    bool Read(AWU::CComPort& port) override;
};

/// All records, and the "END OF DATA" line after them. It steps the shared progress dialog, if there is one.
/// Every byte is kept as it came, and the records are cut as those of an export file are. A read that stops short of
/// a block's end makes the result false, and the reading goes on. Silence after the first byte raises
/// CTesterFellSilent; a block that goes on far beyond kMaxBlockLength raises CLineNoiseException.
/// What the tester sends right after the end mark is read as well, as a file holds it: a tester that restarts sends
/// its memory again, and a mark may stray between two records. The reading ends once the line stays quiet after an
/// end mark, or after what may follow one without beginning anything (blanks, line ends, NUL and Ctrl-Z).
class CDeviceDataMsg : public ATesterMessage {
public:
    const std::vector<CProtokoll>& GetRecords() const { return records_; }

protected:
    bool Read(AWU::CComPort& port) override;

private:
    /// Feeds what follows an end mark to the cutter until a byte comes that begins something, which it gives in
    /// `next`. False when the line stayed quiet.
    bool ReadOnAfterEnd(AWU::CComPort& port, CRecordCutter& cutter, AnsiString& next);

    std::vector<CProtokoll> records_;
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
