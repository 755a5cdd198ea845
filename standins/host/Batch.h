#pragma once

#include "standins/host/Host.h"
#include "standins/host/Options.h"

namespace host {

/// Loads the add-in and does what the options ask, with a script in the user's place. False when something failed.
/// Throws std::invalid_argument for a command that no menu entry has.
bool RunBatch(Host& host, const Options& options);

}  // namespace host
