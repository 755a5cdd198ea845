#pragma once

#include <vector>

#include "platform/rtl/Strings.h"

namespace AWU {

/// The header lines, without line ends, that tell support who wrote a file: host, user and add-in, or just the program
/// when there is no add-in. The log and the data file differ in the label of the host's line.
std::vector<AnsiString> GetOriginLines(const AnsiString& hostLabel);

}  // namespace AWU
