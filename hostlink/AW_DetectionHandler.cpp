#include "hostlink/AW_DetectionHandler.h"

#include "hostlink/AW_Tester.h"

namespace AW {

std::int32_t CDetectionHandler::ReportText(const UnicodeString& port, const UnicodeString& device) {
    return callbacks_->ReportText(port, device);
}

void CDetectionHandler::ReportDevice(ADevice* device) {
    if (device) {
        callbacks_->ReportDevice(device->GetHandle());
    }
}

std::int32_t CDetectionHandler::Poll() {
    return callbacks_->Poll();
}

}  // namespace AW
