#pragma once

#include "addin_base/AWU_ComPort.h"

namespace F6500 {

/// The tester's serial line: 9600 baud, 8 data bits, no parity, 1 stop bit.
class CCom_Port : public AWU::CComPort {
public:
    /// Tries to open the port; `IsOpen` tells. The log may be null, and must outlive the port.
    CCom_Port(WIN::ECom port, AWU::CFileLogStream* log, int step);

    /// A read gives up after 10 seconds and one more for each step.
    void SetReadTimeouts(int step);
    /// A read gives up after 1.5 seconds.
    bool SetShortTimeouts();
};

}  // namespace F6500
