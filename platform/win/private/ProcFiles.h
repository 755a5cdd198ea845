/*
 * Parses line by line and skips what does not fit, so a file that cannot be opened gives an empty
 * map.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace platform {

/// The lines "Name: 123 kB" of a file under /proc, in bytes.
inline std::map<std::string, std::uint64_t> ReadProcSizes(const std::string& path) {
    constexpr std::uint64_t kKilobyte = 1024;
    std::map<std::string, std::uint64_t> sizes;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t size = 0;
        // Lines without the unit are skipped; "Name: 123 kB" is stored as 125952 under "Name",
        // without the colon.
        if (line.ends_with(" kB") && std::getline(fields, name, ':') && fields >> size) {
            sizes[name] = size * kKilobyte;
        }
    }
    return sizes;
}

}  // namespace platform
