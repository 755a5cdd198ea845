#pragma once

#include <memory>

#include "BTL/system/WIN_ComValues.h"
#include "platform/rtl/Streams.h"

namespace AWU {

enum ELogFormat : std::int32_t { kLogText, kLogRtf };

/// The communication log: what PC and tester said to each other. Construction replaces the file. Nothing is held back,
/// so the file is complete after a crash too, and other programs may read it meanwhile. The log never stops the work
/// that it records: a file that cannot be made or written is told once, in a box, and the log ends there. A failure
/// during construction is told at once; one amid the traffic, which a box would hold up, when the log is destroyed.
class CFileLogStream {
public:
    /// The log of the current add-in.
    explicit CFileLogStream(ELogFormat format);
    CFileLogStream(const UnicodeString& fileName, ELogFormat format);
    ~CFileLogStream();

    /// One piece of traffic, with control bytes in hexadecimal. A change of direction starts a line.
    void WriteData(const char* bytes, int length, bool toTester);
    /// Writes the mark even when the direction stays.
    void WriteDirection(bool toTester);
    void WriteStatusLine(const AnsiString& date, const AnsiString& port, bool exists, bool usable,
                         const WIN::CComValues& values, bool cts);

    /// Writes the text as it is, but for the CR of each CR LF. It adds no line end.
    void WriteText(const AnsiString& text);
    void WriteLineEnd();
    /// Nothing for a count of 0.
    void WriteLine(char character, int count);
    void WriteSeparator();
    /// Who wrote the log, between separators. Construction writes it.
    void WriteHeader();
    void WriteInfo();

    /// False once a write has failed.
    bool IsWritten() const { return file_ != nullptr; }

    static bool IsHexChar(char byte);
    static AnsiString ByteToHex(char byte);
    static AnsiString HexToBytes(const AnsiString& digits);

private:
    /// Bytes that are logged in hexadecimal, both ends included.
    struct CHexCharsRange {
        std::uint8_t first;
        std::uint8_t last;
    };
    static constexpr CHexCharsRange kControlBytes = {0, 31};

    void Put(std::string_view bytes);
    /// Ends the log after a failure with this error code; the box waits for `TellFailure`.
    void Fail(std::uint32_t errorCode);
    void TellFailure();
    /// The text so that the format shows it as it is.
    AnsiString Escaped(const AnsiString& text) const;
    AnsiString Highlighted(const AnsiString& word, const char* style) const;

    UnicodeString fileName_;
    std::unique_ptr<TFileStream> file_;
    /// What a box still has to tell; empty for nothing.
    UnicodeString failure_;
    bool rtf_;
    bool started_ = false;  // Traffic was written since the last status block.
    bool toTester_ = false;
    const char* style_ = nullptr;
};

}  // namespace AWU
