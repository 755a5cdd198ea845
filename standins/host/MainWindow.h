#pragma once

#include "standins/host/Host.h"
#include "standins/host/Options.h"

namespace host {

/// Loads the add-in and shows the host's window until the user closes it. Raises when the add-in does not start.
void RunWindow(Host& host, const Options& options);

}  // namespace host
