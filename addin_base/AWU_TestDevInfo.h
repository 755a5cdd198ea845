#pragma once

#include "hostlink/boundary/TesterBlocks.h"

namespace AWU {

/// A tester's identity with its firmware.
struct CTestDevInfo : AW::CTesterInfo {
    UnicodeString Firmware;
};

}  // namespace AWU
