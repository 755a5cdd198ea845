#pragma once

#include <filesystem>

#include "tests/system/harness/StagedHost.h"

namespace test {

/// The staged host with the minimal add-in in the real one's place.
struct MinimalHost : StagedHost {
    MinimalHost() { UseModule(MINIMAL_ADDIN); }

    void UseModule(const std::string& file) const {
        const std::string module = Native("AddIns/TESMARO/AddIn_TESMARO.so");
        std::filesystem::remove(module);
        std::filesystem::create_symlink(file, module);
    }
};

}  // namespace test
