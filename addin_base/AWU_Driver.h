#pragma once

#include "BTL/system/WIN_ComPorts.h"
#include "addin_base/AWU_TestDevInfo.h"

namespace AW {
class ADetectionHandler;
class CResults;
class CValues;
}  // namespace AW

namespace AWU {

class CIniFile;

/// The codes of `ADriver::PlayTones`.
enum ETones : int { kTonesStart, kTonesFound, kTonesNotFound };

/// The base of a tester's driver. By itself it is an idle device: no port, no function, no power.
class ADriver {
public:
    virtual ~ADriver() = default;

    /// Tries the candidate ports until `TryPort` takes one, between tones. It writes the settings.
    virtual bool DetectPort(const UnicodeString& deviceName, AW::ADetectionHandler& handler, CIniFile& settings);
    virtual bool TryPort(WIN::ECom /*port*/) { return false; }
    virtual WIN::ECom GetPort() { return WIN::kNoCom; }

    virtual void SetDeviceInfo(const void* /*hostInfo*/) {}
    virtual bool IsFunctionAvailable(const UnicodeString& /*name*/) { return false; }

    virtual void SetMultimeterMode(bool on) { multimeterMode_ = on; }
    virtual bool IsMultimeterMode() { return multimeterMode_; }
    virtual void SetMeasureDialogMode(bool on) { measureDialogMode_ = on; }
    virtual void SetSequenceMode(bool on) { sequenceMode_ = on; }
    virtual bool IsSequenceMode() { return sequenceMode_; }

    virtual bool IsPowerOn() { return false; }
    virtual bool Power(bool /*on*/) { return false; }
    virtual bool Measure(bool /*flag*/, std::int32_t /*range*/, const AW::CFuncElecSafety& /*function*/,
                         const AW::CValues& /*parameters*/, AW::CResults& /*results*/) {
        return false;
    }
    virtual void UserCancel() {}

    /// Returns when the tones are over. It never raises, and plays nothing for a code that is no `ETones`.
    virtual void PlayTones(int code);

    const CTestDevInfo& GetTestDevInfo() const { return testDevInfo_; }

protected:
    bool multimeterMode_ = false;
    bool measureDialogMode_ = false;
    bool sequenceMode_ = false;
    CTestDevInfo testDevInfo_;
};

/// The ports that detection tries, in order. With `useSelection` the used port or port type narrows the list; a
/// selection that names no port is taken out of the settings, which the caller then writes.
void BuildDetectionPortList(CIniFile& settings, bool useSelection, WIN::CComNoList& ports);

/// Returns when the tone is over. Signs are ignored.
void PlayTone(int frequency, int milliseconds);

}  // namespace AWU
