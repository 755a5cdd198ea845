#pragma once

#include <string>

#include "tests/support/Folders.h"

namespace test {

/// Runs statements on the host's database in that installation, and raises when they fail.
/// Columns are joined with '|' and rows with '\n'; NULL is empty.
std::string QueryHostDatabase(const TempFolder& installation, const std::string& sql);

}  // namespace test
