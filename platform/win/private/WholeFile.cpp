#include "platform/win/private/WholeFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>

#include "platform/win/private/Posix.h"

namespace platform {
namespace {

constexpr off_t kMaxFileSize = off_t{32} << 20;

/// A missing file is no obstacle here, so what is missing must be its folder.
bool FailToWrite() {
    return errno == ENOENT ? Fail(ERROR_PATH_NOT_FOUND) : FailWithErrno();
}

/// Without O_NONBLOCK, a named pipe in the place of the file would hang the caller.
Descriptor Open(const std::string& path, int flags, mode_t mode = 0) {
    return Descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.get(), bytes.data(), bytes.size());
        if (count < 0) {
            return false;
        }
        bytes.remove_prefix(count);
    }
    return true;
}

/// Call it with the folder locked: the one temporary name is what clears away the remains of a killed writer.
bool ReplaceFile(const std::filesystem::path& path, const AnsiString& bytes, const struct stat* former) {
    const std::string temporary = path.parent_path() / ("." + path.filename().string() + ".new");
    unlink(temporary.c_str());
    const Descriptor file = Open(temporary, O_WRONLY | O_CREAT | O_EXCL, former ? S_IRUSR | S_IWUSR : DEFFILEMODE);
    if (!file) {
        return FailToWrite();
    }
    if (former) {
        // Only root may give a file away, and not every file system knows rights.
        std::ignore = fchown(file.get(), former->st_uid, former->st_gid);
        std::ignore = fchmod(file.get(), former->st_mode & ACCESSPERMS);
    }
    if (WriteAll(file, bytes.view()) && rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    FailToWrite();
    unlink(temporary.c_str());
    return false;
}

}  // namespace

bool DetachFromLinkAt(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return true;
    }
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool ReadWholeFile(const std::string& path, AnsiString& bytes, struct stat& status) {
    const Descriptor file = Open(path, O_RDONLY);
    if (!file || fstat(file.get(), &status) != 0) {
        return false;
    }
    if (!S_ISREG(status.st_mode) || status.st_size > kMaxFileSize) {
        errno = S_ISREG(status.st_mode) ? ENOMEM : EACCES;
        return false;
    }

    bytes.SetLength(static_cast<int>(status.st_size));
    for (int done = 0; done < bytes.Length();) {
        const ssize_t count = read(file.get(), bytes.data() + done, bytes.Length() - done);
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            bytes.SetLength(done);
        }
        done += static_cast<int>(count);
    }
    return true;
}

bool RewriteFile(const std::string& file, const std::function<AnsiString(const AnsiString&)>& change) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    if (error || !path.has_filename()) {
        return Fail(ERROR_PATH_NOT_FOUND);
    }

    // Writers take turns, so that none loses another's change. The file cannot carry the lock, since it is replaced.
    const Descriptor folder = Open(path.parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder) {
        return FailToWrite();
    }
    while (flock(folder.get(), LOCK_EX) != 0 && errno == EINTR) {
    }

    // What a link shows is what the change builds on, but the rename puts the file in the link's place: the link's
    // target is never written, so its rights do not matter.
    struct stat own {};
    const bool link = lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    AnsiString bytes;
    struct stat status {};
    const bool exists = ReadWholeFile(path, bytes, status);
    if (!exists && errno != ENOENT) {
        return FailToWrite();
    }
    const bool kept = exists && !link;
    if (kept && !(status.st_mode & S_IWUSR)) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    // The rename asks only for the right to change the folder.
    if (kept && access(path.c_str(), W_OK) != 0) {
        return FailToWrite();
    }

    const AnsiString changed = change(bytes);
    return changed == bytes || ReplaceFile(path, changed, kept ? &status : nullptr);
}

bool FlushFile(const std::string& path) {
    const Descriptor file = Open(path, O_RDONLY);
    if (!file) {
        return errno == ENOENT || FailToWrite();
    }
    return fsync(file.get()) == 0 || FailToWrite();
}

}  // namespace platform
