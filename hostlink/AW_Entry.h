#pragma once

#include <cstdint>

#include "hostlink/boundary/LinkBlock.h"

namespace AW {

/// The host's link block; null until a host has accepted our interface version.
extern CLinkBlock* gLinkBlock;

/// The add-in object constructed last; not owned.
extern AAddIn* gAddIn;

/// Hands the add-in object, the function lookup and the registered classes to the host, unless it refuses our version.
void DoHandshake(CLinkBlock* block);

}  // namespace AW

/// Runs when the module is loaded and when it is unloaded. Always answers 1.
int DllEntryPoint(std::uint32_t reason);
