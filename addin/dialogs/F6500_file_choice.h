#pragma once

#include <optional>
#include <vector>

#include "addin/parser/F6500_record.h"

namespace F6500 {

/// Lets the user choose an export file, and remembers it in the settings. Empty when the user cancels. It raises
/// nothing: when the dialog cannot be built or shown, it says so and answers empty, and the setting stays.
UnicodeString ChooseImportFile(EFileKind fileKind);

struct CImportFolder {
    UnicodeString Path;
    std::vector<UnicodeString> Files;  ///< Bare names.
};

/// Lets the user choose a folder, and lists its export files. Nothing when the user cancels.
std::optional<CImportFolder> ChooseImportFolder(EFileKind fileKind);

}  // namespace F6500
