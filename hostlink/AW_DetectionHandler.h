#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

namespace AW {

class ADevice;
struct CDetectionCallbacks;

/// Through this a module reports to the host while it looks for devices.
class ADetectionHandler {
public:
    virtual ~ADetectionHandler() = default;

    /// Names the port being probed and the device looked for.
    virtual std::int32_t ReportText(const UnicodeString& port, const UnicodeString& device) = 0;
    /// Hands a device that was found to the host, which then owns it. Null is ignored.
    virtual void ReportDevice(ADevice* device) = 0;
    virtual std::int32_t Poll() = 0;
};

/// Reports through the host's callbacks, which must outlive it.
class CDetectionHandler : public ADetectionHandler {
public:
    explicit CDetectionHandler(const CDetectionCallbacks* callbacks) : callbacks_(callbacks) {}

    std::int32_t ReportText(const UnicodeString& port, const UnicodeString& device) override;
    void ReportDevice(ADevice* device) override;
    std::int32_t Poll() override;

private:
    const CDetectionCallbacks* callbacks_;
};

class CTesterDetectionHandler : public CDetectionHandler {
public:
    using CDetectionHandler::CDetectionHandler;
};

}  // namespace AW
