#pragma once

#include <memory>

#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_driver.h"

namespace F6500 {

/// Asks the device on each candidate port who it is, until one answers as our tester.
class CTestDevDetector {
public:
    /// Becomes the last detector. The log may be null, and must outlive the port.
    explicit CTestDevDetector(AWU::CFileLogStream* log);
    ~CTestDevDetector();

    bool Detect(AW::ADetectionHandler& handler);
    /// Unless the search is automatic, it tells the user what is wrong with a port that cannot be used.
    bool TryPort(WIN::ECom port, bool automatic);
    void ReleasePort() { port_.reset(); }

    /// After a success: what the tester said, which is empty when its answer lacks a field, and its open port.
    const CTesterIdent& GetIdentity() const { return identity_; }
    /// The caller takes the port over.
    std::unique_ptr<CCom_Port> GetPort() { return std::move(port_); }

private:
    void OpenPort(WIN::ECom port);
    bool CheckPort(bool automatic) const;
    bool ReadIdentity();

    AWU::CFileLogStream* log_;
    std::unique_ptr<CCom_Port> port_;
    CTesterIdent identity_;
};

/// The detector that was made last; null once any has ended.
CTestDevDetector* GetTestDevDetector();

}  // namespace F6500
