/*
 * Gives tests their paths and a scratch folder, and points the process's environment into such a
 * folder. A name is joined to the root in the native form, which the file functions use; Path
 * converts that to the Windows form. The destructor deletes the whole tree, so the object must
 * outlive whatever still uses those paths.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win/Paths.h"

namespace fs = std::filesystem;

namespace test {

std::string SourceDir() {
    return SOURCE_DIR;
}

std::string StageDir() {
    return STAGE_DIR;
}

TempFolder::TempFolder() : root_(fs::temp_directory_path() / "tesmaro-test-XXXXXX") {
    // mkdtemp replaces the six X's in place, so `root_` holds the real name from here on.
    if (!mkdtemp(root_.data())) {
        throw std::runtime_error("Cannot make " + root_);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

UnicodeString TempFolder::Path(const std::string& name) const {
    return platform::FromNativePath(Native(name));
}

std::string TempFolder::Native(const std::string& name) const {
    return root_ + '/' + name;
}

UnicodeString TempFolder::Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(Native(name)).parent_path());
    std::ofstream(Native(name), std::ios::binary) << bytes;
    return Path(name);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream bytes;
    // A missing or empty file yields no characters, which only sets the fail bit of `bytes` and
    // leaves the string empty.
    bytes << std::ifstream(Native(name), std::ios::binary).rdbuf();
    return bytes.str();
}

bool TempFolder::Exists(const std::string& name) const {
    // Looks at the link itself, so a dangling symbolic link counts as existing.
    return fs::exists(fs::symlink_status(Native(name)));
}

void IsolateProcess(const TempFolder& home) {
    setenv("HOME", home.Native().c_str(), true);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        std::filesystem::create_directory(home.Native(name));
        // The XDG rules want the runtime folder open to its owner alone.
        std::filesystem::permissions(home.Native(name), std::filesystem::perms::owner_all);
        setenv(name, home.Native(name).c_str(), true);
    }
    setenv("LC_ALL", "C.UTF-8", true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
}

}  // namespace test

/// Fontconfig reaches some of its blocks through offsets, which LeakSanitizer does not take for pointers.
/// This stays out of Main.cpp: the sanitizer asks for it, and would bring a second `main` into the benchmarks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
