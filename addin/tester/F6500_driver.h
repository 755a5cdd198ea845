#pragma once

#include <memory>
#include <vector>

#include "addin/parser/F6500_record.h"
#include "addin_base/AWU_Driver.h"

namespace AWU {
class CFileLogStream;
}

namespace F6500 {

/// Where a text names the port: its COM number, counted from 1.
inline constexpr char16_t kPortNumberMark[] = u"%PORTNR%";

class CCom_Port;
class CTestDevDetector;

struct CTesterIdent {
    UnicodeString Model;
    UnicodeString SerialNo;
    UnicodeString Info;
};

/// The connection to one tester: its port, its identity and the log of its traffic.
/// Import commands and detected testers share it, and it ends with the last of them.
class CDriver : public AWU::ADriver {
public:
    /// The current driver, or a new one that becomes the current driver.
    static std::shared_ptr<CDriver> Acquire();
    ~CDriver() override;

    /// Ends silently on a time-out. Other exceptions pass on; the host's database is then unchanged.
    void ImportFromTester(EFileKind fileKind, bool deviceTypesOnly);
    /// Shows an exception in an error box.
    void ImportFromFile(EFileKind fileKind, bool deviceTypesOnly);

    /// Opens the port for an import (0 is COM1), or tells the user why it cannot.
    bool OpenPort(int portIndex);
    void ReleasePort();

    /// Looks for the tester on the serial ports, and keeps the port and the identity of the first that answers.
    bool Identify(AW::ADetectionHandler& handler);
    /// Ends the detector of the last identification. The port that it found stays open.
    void ReleaseDetector();
    void ClearIdentity() { Identity = {}; }

    /// Runs one function live on the identified tester. False, and no result, for an unknown name, a tester that sends
    /// no result, a cancelled question and any exception.
    bool Measure(const UnicodeString& name, AW::CResults& results);
    using ADriver::Measure;
    bool MeasureFunction(const AW::CFuncElecSafety& function, const AW::CValues& values, AW::CResults& results);
    /// The complete lines that hold a result, without their ends: at most `count` times `linesEach`.
    std::vector<UnicodeString> ReadResponseLines(int count, int linesEach);
    /// The line without the marker; empty when it has none.
    static UnicodeString ValueOfMarker(const UnicodeString& line, const UnicodeString& marker);

    AnsiString GetTitle() const;
    /// As "COM1"; empty without a port.
    AnsiString GetPortName() const;
    /// Null when logging is off.
    AWU::CFileLogStream* GetLog() const { return log_.get(); }

    void PlayTones(int code) override;

    /// Stays open after an import or an identification.
    std::unique_ptr<CCom_Port> Port;
    CTesterIdent Identity;

private:
    CDriver();

    bool ConfirmPort(int portIndex);

    std::unique_ptr<AWU::CFileLogStream> log_;
    std::unique_ptr<CTestDevDetector> detector_;
};

/// The current driver, or null.
std::shared_ptr<CDriver> GetDriver();

}  // namespace F6500
