#pragma once

#include <string>

#include "platform/rtl/Strings.h"

namespace test {

/// The native paths of the source tree and of the staged tree, without a final separator. Tests only read there.
std::string SourceDir();
std::string StageDir();

/// A new, empty folder that goes away with all it holds. Names inside it are relative, with '/'.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The Windows form; without a name, the folder itself with a final backslash.
    UnicodeString Path(const std::string& name = "") const;
    std::string Native(const std::string& name = "") const;

    /// Makes the file and the folders above it, and returns its Path.
    UnicodeString Write(const std::string& name, const std::string& bytes) const;
    /// Empty for a missing file.
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string root_;
};

/// Keeps this process, and the programs that it starts, away from the real user's folders, locale and display.
void IsolateProcess(const TempFolder& home);

}  // namespace test
