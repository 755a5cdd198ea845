#pragma once

#include "platform/rtl/Strings.h"

namespace AW {

/// The blocks that both sides read in place are templates over the types whose width depends on the machine.
/// These are the types in use; Layout32.cpp holds the same blocks to their offsets in a 32-bit host.
struct CNativeLayout {
    template <class T>
    using Pointer = T*;

    /// A class of the shared runtime, which takes `Bytes32` bytes in a 32-bit host.
    template <class T, int Bytes32>
    using Object = T;

    using Text = UnicodeString;
};

}  // namespace AW
