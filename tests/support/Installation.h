#pragma once

#include <string>

#include "tests/support/Folders.h"

namespace test {

/// A temporary installation. While it lives, this process poses as its "Bin/host", so every folder of the base
/// library lies inside it, and the string tables of the language are loaded with "ids_XQ" current. One at a time.
///
///     Bin/   AddIns/   ProgramData/IDS/ (the shipped tables)   ProgramData/Product/   UserData/Ini/Language.ini
class Installation : public TempFolder {
public:
    explicit Installation(const std::string& language = "en_GB");
    ~Installation();

    /// Rewrites "Language.ini" and loads that language's tables.
    void SetLanguage(const std::string& language) const;

    /// Copies a file or folder of the source tree to `name`, for example ("data/ids", "Bin/Data/IDS").
    void Install(const std::string& source, const std::string& name) const;
};

}  // namespace test
