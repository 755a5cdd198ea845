#pragma once

#include "standins/host/Host.h"
#include "standins/host/Options.h"

namespace host {

/// One line with each item's caption and result. What was not measured reads "?", and never as a number or a verdict.
UnicodeString DescribeResults(const std::vector<AW::CResultBlock>& results, const std::vector<AW::CFuncItem>& items);

/// Loads the add-in and shows the host's window until the user closes it. Raises when the add-in does not start.
void RunWindow(Host& host, const Options& options);

/// Where there is a display, shows why the host could not start: without a terminal, no one reads its error output.
void ShowStartFailure(const UnicodeString& complaint);

}  // namespace host
