#pragma once

#include <filesystem>

#include "tests/system/harness/StagedHost.h"

namespace test {

/// The staged host with the minimal add-in in the real one's place.
struct MinimalHost : StagedHost {
    explicit MinimalHost(const std::string& language = "en_GB") : StagedHost(language) { UseModule(MINIMAL_ADDIN); }

    void UseModule(const std::string& file) const {
        const std::string module = Native("AddIns/TESMARO/AddIn_TESMARO.so");
        std::filesystem::remove(module);
        std::filesystem::create_symlink(file, module);
    }
};

}  // namespace test
