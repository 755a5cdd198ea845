/*
 * Works on the entries of a folder through its open descriptor, so that only Open resolves a whole
 * path. An operation first passes its name through EntryName, where an empty result means that the
 * last error is already set. Most then take the entry's status without following links, refuse
 * what does not fit, and make the system call. Failures become the last error through Fail and
 * FailWithErrno, whose result the methods hand on. CopyFile shares CopyOver with MoveFile, which
 * needs it between file systems.
 */
#include "platform/win/OpenFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <utility>

#include "platform/win/Paths.h"
#include "platform/win/private/FileStatus.h"
#include "platform/win/private/Posix.h"

using platform::Fail;
using platform::FailWithErrno;
using platform::Status;

namespace {

// O_DIRECTORY makes the open fail on anything but a folder, and O_CLOEXEC keeps the descriptor out
// of programs started by exec.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

std::function<void(const UnicodeString&)>& ListedHook() {
    static std::function<void(const UnicodeString&)> hook;
    return hook;
}

/// The native form of one plain name; empty, with the last error set, for anything else.
std::string EntryName(const UnicodeString& name) {
    std::string native = ToUtf8(name);
    // The length 3 brings the zero byte into the set; without it the literal would end before that
    // byte. So "a/b", "a\\b" and ".." are refused, while "a..b" passes.
    if (native.empty() || native == "." || native == ".." ||
        native.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        Fail(ERROR_FILE_NOT_FOUND);
        return {};
    }
    return native;
}

/// A link where a folder or file was expected is refused, not followed.
bool FailUnlessLinked(int folder, const std::string& name) {
    // Must run right after the failed call, because it reads that call's errno. The value is kept
    // aside, since fstatat may overwrite it, and put back for FailWithErrno.
    const int reason = errno;
    Status status;
    // Opening a link with O_NOFOLLOW gives ELOOP, but together with O_DIRECTORY Linux reports
    // ENOTDIR. The status tells such a link from a plain file.
    if (reason == ELOOP ||
        (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    errno = reason;
    return FailWithErrno();
}

// For an empty name the error from EntryName stands. Either way the last error is set when this
// gives false, and `status` must not be read.
bool Lstat(int folder, const std::string& name, Status& status) {
    return !name.empty() && (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || FailWithErrno());
}

// Unlike Lstat, it leaves the last error alone, since an absent entry is the usual case here. Any
// failure counts as absent.
bool Exists(int folder, const std::string& name, Status& status) {
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Inode numbers are unique only within one device, so both must match.
bool SameFile(const Status& left, const Status& right) {
    return left.st_dev == right.st_dev && left.st_ino == right.st_ino;
}

/// The open file, if it is a regular one, with its status.
platform::Descriptor OpenRegularFile(int folder, const std::string& name, Status& status) {
    if (!Lstat(folder, name, status)) {
        return platform::Descriptor();
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(ERROR_ACCESS_DENIED);
        return platform::Descriptor();
    }
    // Without blocking, should a pipe have taken the file's place meanwhile.
    platform::Descriptor file(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // The entry may have been replaced since the first test, so the type is taken again from the
    // open file. From here on `status` describes the file that will be read.
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file ? Fail(ERROR_ACCESS_DENIED) : FailUnlessLinked(folder, name);
        return platform::Descriptor();
    }
    return file;
}

}  // namespace

namespace platform {

// The source is left with -1, so its destructor does not close the descriptor that moved.
TOpenFolder::TOpenFolder(TOpenFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

// The parameter carries the old descriptor away and closes it when it is destroyed. Assigning an
// empty TOpenFolder therefore closes the folder.
TOpenFolder& TOpenFolder::operator=(TOpenFolder other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(path_, other.path_);
    return *this;
}

TOpenFolder::~TOpenFolder() {
    // 0 is a valid descriptor; only a negative one means that nothing is open.
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

bool TOpenFolder::Open(const UnicodeString& path) {
    *this = TOpenFolder();
    const std::string native = ToNativePath(path);
    descriptor_ = native.empty() ? -1 : open(native.c_str(), kFolderFlags);
    if (descriptor_ < 0) {
        // ToNativePath gives an empty string for a path without a native form. No system call has
        // run then, so errno is set by hand.
        errno = native.empty() ? ENOENT : errno;
        return FailToList();
    }
    path_ = path;
    return true;
}

// `parent` must be another object, for this one is closed before the parent's descriptor is used.
// After a failure this object stays closed, with an empty path.
bool TOpenFolder::OpenSubfolder(const TOpenFolder& parent, const UnicodeString& name) {
    *this = TOpenFolder();
    const std::string native = EntryName(name);
    if (native.empty()) {
        return false;
    }
    descriptor_ = openat(parent.descriptor_, native.c_str(), kFolderFlags | O_NOFOLLOW);
    if (descriptor_ < 0) {
        return FailUnlessLinked(parent.descriptor_, native);
    }
    // The path of a root already ends in a backslash: "Z:\" and "a" give "Z:\a", with no second
    // separator.
    path_ = parent.path_.EndsWith(u"\\") ? parent.path_ + name : parent.path_ + u"\\" + name;
    return true;
}

bool TOpenFolder::CreateSubfolder(const TOpenFolder& parent, const UnicodeString& name) {
    const std::string native = EntryName(name);
    // EEXIST is no failure, even when another process made the folder a moment ago. If the entry
    // is a file or a link instead, OpenSubfolder refuses it.
    if (!native.empty() && mkdirat(parent.descriptor_, native.c_str(), ACCESSPERMS) != 0 && errno != EEXIST) {
        return FailWithErrno();
    }
    return !native.empty() && OpenSubfolder(parent, name);
}

bool TOpenFolder::IsSameFolder(const TOpenFolder& other) const {
    Status mine;
    Status theirs;
    // Gives false when either folder is not open, since fstat fails on -1.
    return fstat(descriptor_, &mine) == 0 && fstat(other.descriptor_, &theirs) == 0 && SameFile(mine, theirs);
}

std::vector<TSearchRec> TOpenFolder::Entries(const UnicodeString& mask, int attributes) const {
    std::vector<TSearchRec> entries = ListFolder(descriptor_, mask, attributes);
    if (ListedHook()) {
        // The hook may make calls that change the last error, so the listing's own value is put
        // back. The entries were gathered before, and what the hook changes does not show in them.
        const std::uint32_t error = GetLastError();
        ListedHook()(path_);
        SetLastError(error);
    }
    return entries;
}

bool TOpenFolder::DeleteFile(const UnicodeString& name) const {
    const std::string native = EntryName(name);
    Status status;
    if (!Lstat(descriptor_, native, status)) {
        return false;
    }
    // Unlinking needs write permission on the folder, not on the file, so the system would delete
    // a read-only file. The refusal has to be made here.
    if (S_ISDIR(status.st_mode) || IsReadOnly(status)) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    return unlinkat(descriptor_, native.c_str(), 0) == 0 || FailWithErrno();
}

bool TOpenFolder::RemoveSubfolder(const UnicodeString& name) const {
    const std::string native = EntryName(name);
    // AT_REMOVEDIR makes the call act like rmdir, which fails on a folder with entries and on
    // anything that is no folder.
    return !native.empty() && (unlinkat(descriptor_, native.c_str(), AT_REMOVEDIR) == 0 || FailWithErrno());
}

int TOpenFolder::FileSetAttr(const UnicodeString& name, int attributes) const {
    const std::string native = EntryName(name);
    Status status;
    if (!Lstat(descriptor_, native, status)) {
        return GetLastError();
    }
    if (S_ISLNK(status.st_mode)) {
        return ERROR_ACCESS_DENIED;
    }
    constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
    const bool readOnly = attributes & faReadOnly;
    // Setting read-only clears all three write bits, 0644 to 0444. Clearing it gives only the
    // owner's back, 0444 to 0644, so group and others gain nothing.
    const mode_t mode = readOnly ? status.st_mode & ~kWriteBits : status.st_mode | S_IWUSR;
    // The flag makes the call refuse a link that was swapped in after the test above.
    const bool changed = readOnly == IsReadOnly(status) ||
                         fchmodat(descriptor_, native.c_str(), mode & ALLPERMS, AT_SYMLINK_NOFOLLOW) == 0 ||
                         FailWithErrno();
    // The mode has no bit for hidden or system, so asking for one succeeds only if Attributes
    // reports it already. A change of read-only made above stays, even when this ends in
    // ERROR_NOT_SUPPORTED.
    const int lacking = attributes & (faHidden | faSysFile) & ~Attributes(native, status);
    return changed && (lacking == 0 || Fail(ERROR_NOT_SUPPORTED)) ? ERROR_SUCCESS : GetLastError();
}

bool TOpenFolder::CopyFile(const UnicodeString& name, const TOpenFolder& target, bool failIfExists) const {
    const std::string native = EntryName(name);
    Status status;
    const Descriptor source = OpenRegularFile(descriptor_, native, status);
    if (!source) {
        return false;
    }
    if (Status existing; Exists(target.descriptor_, native, existing)) {
        // Tested first, so with failIfExists even a copy onto itself reports ERROR_FILE_EXISTS.
        if (failIfExists) {
            return Fail(ERROR_FILE_EXISTS);
        }
        // True when both folders are the same one, and also when the entry in the target is a hard
        // link to the source.
        if (SameFile(existing, status)) {
            return Fail(ERROR_SHARING_VIOLATION);
        }
        // A link passes, whatever it points to. Folders, pipes, devices and read-only files are
        // refused.
        if (!S_ISLNK(existing.st_mode) && (!S_ISREG(existing.st_mode) || IsReadOnly(existing))) {
            return Fail(ERROR_ACCESS_DENIED);
        }
    }
    return CopyOver(source.get(), status, target.descriptor_, native);
}

bool TOpenFolder::CopySymbolicLink(const UnicodeString& name, const TOpenFolder& target) const {
    const std::string native = EntryName(name);
    if (native.empty()) {
        return false;
    }
    std::string destination(PATH_MAX, '\0');
    const ssize_t length = readlinkat(descriptor_, native.c_str(), destination.data(), destination.size());
    // readlinkat cuts a long destination without an error and adds no closing zero. A full buffer
    // may be a cut one, so it counts as too long.
    if (length < 0 || static_cast<std::size_t>(length) == destination.size()) {
        return length < 0 ? FailWithErrno() : Fail(ERROR_FILENAME_EXCED_RANGE);
    }
    destination.resize(length);
    if (Status existing; Exists(target.descriptor_, native, existing)) {
        if (S_ISDIR(existing.st_mode) || (!S_ISLNK(existing.st_mode) && IsReadOnly(existing))) {
            return Fail(ERROR_ACCESS_DENIED);
        }
        // symlinkat fails when the name is taken, so the old entry has to go first.
        if (unlinkat(target.descriptor_, native.c_str(), 0) != 0) {
            return FailWithErrno();
        }
    }
    return symlinkat(destination.c_str(), target.descriptor_, native.c_str()) == 0 || FailWithErrno();
}

bool TOpenFolder::MoveFile(const UnicodeString& name, const TOpenFolder& target) const {
    const std::string native = EntryName(name);
    Status status;
    if (!Lstat(descriptor_, native, status)) {
        return false;
    }
    if (Status existing; Exists(target.descriptor_, native, existing)) {
        return Fail(ERROR_ALREADY_EXISTS);
    }
    const char* entry = native.c_str();
    // Some file systems do not know the flag; there the test above has to do.
    if (renameat2(descriptor_, entry, target.descriptor_, entry, RENAME_NOREPLACE) == 0 ||
        (errno == EINVAL && renameat(descriptor_, entry, target.descriptor_, entry) == 0)) {
        return true;
    }
    // EXDEV means that the target is on another file system, where a rename cannot reach. Only
    // regular files are then copied; a folder or link fails with that error.
    if (errno != EXDEV || !S_ISREG(status.st_mode)) {
        return FailWithErrno();
    }
    const Descriptor source = OpenRegularFile(descriptor_, native, status);
    // The original goes only after the copy has succeeded. If it cannot be removed, both files
    // remain and the result is false.
    return source && CopyOver(source.get(), status, target.descriptor_, native) &&
           (unlinkat(descriptor_, entry, 0) == 0 || FailWithErrno());
}

void SetFolderListedHook(std::function<void(const UnicodeString& folder)> hook) {
    ListedHook() = std::move(hook);
}

}  // namespace platform
