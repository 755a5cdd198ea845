#pragma once

#include <memory>

#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_driver.h"

namespace F6500 {

/// Asks the device on each candidate port who it is, until one answers as our tester.
class CTestDevDetector {
public:
    /// The log may be null, and must outlive the port.
    explicit CTestDevDetector(AWU::CFileLogStream* log) : log_(log) {}

    bool Detect(AW::ADetectionHandler& handler);

    /// After a success: what the tester said, which is empty when its answer lacks a field, and its open port.
    const CTesterIdent& GetIdentity() const { return identity_; }
    std::unique_ptr<CCom_Port> TakePort() { return std::move(port_); }

private:
    bool TryPort(WIN::ECom port, bool automatic);
    void OpenPort(WIN::ECom port);
    /// Unless the search is automatic, it tells the user what is wrong with the port.
    bool CheckPort(bool automatic) const;
    bool ReadIdentity();

    AWU::CFileLogStream* log_;
    std::unique_ptr<CCom_Port> port_;
    CTesterIdent identity_;
};

}  // namespace F6500
