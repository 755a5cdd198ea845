#include "BTL/forms/BTL_HourGlassCursor.h"

#include "BTL/system/BTL_ThreadUtilities.h"
#include "platform/vcl/Application.h"

namespace BTL {

std::int32_t AHourGlassCursor::smDisabled = 0;

AHourGlassCursor::AHourGlassCursor(TCursor cursor, bool enabled)
    : active_(enabled && IsTheCurrentThreadTheMainThread() && smDisabled <= 0 && Screen->getCursor() != cursor) {
    if (active_) {
        savedCursor_ = Screen->getCursor();
        Screen->setCursor(cursor);
    }
}

AHourGlassCursor::~AHourGlassCursor() {
    if (active_) {
        Screen->setCursor(savedCursor_);
    }
}

void AHourGlassCursor::Disable() {
    ++smDisabled;
}

void AHourGlassCursor::Enable() {
    if (smDisabled > 0) {
        --smDisabled;
    }
}

void AHourGlassCursor::Disable(int& token) {
    if (token == kNoToken) {
        token = smDisabled++;
    }
}

void AHourGlassCursor::Enable(int& token) {
    if (token != kNoToken) {
        smDisabled = std::exchange(token, kNoToken);
    }
}

CHourGlassCursor::CHourGlassCursor(bool enabled) : AHourGlassCursor(crHourGlass, enabled) {}

CHourGlassCursorAppStart::CHourGlassCursorAppStart(bool enabled) : AHourGlassCursor(crAppStart, enabled) {}

CHourGlassCursorSQLWait::CHourGlassCursorSQLWait(bool enabled) : AHourGlassCursor(crSQLWait, enabled) {}

}  // namespace BTL
