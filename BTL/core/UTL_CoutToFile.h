#pragma once

#include <fstream>

namespace UTL {

/// Sends std::cout into a file for one scope. Nested objects must end in the reverse order of their creation.
class CCoutToFile {
public:
    /// Creates or empties the file in any case. Without a file name nothing is redirected.
    CCoutToFile(const char* fileName, bool redirect);
    CCoutToFile(const CCoutToFile&) = delete;
    CCoutToFile& operator=(const CCoutToFile&) = delete;
    ~CCoutToFile();

    /// In its failed state when the file did not open.
    std::ofstream File;

private:
    bool redirect_;
    std::streambuf* savedBuffer_ = nullptr;
};

}  // namespace UTL
