/*
 * Carries out Windows-style file operations with POSIX calls. Paths are made native first, and
 * most failures are translated from errno into the last error, so errno must be read or saved
 * before another call can change it. Copies, and moves between file systems, meet in the
 * descriptor form of CopyOver, which fills a draft beside the target and renames it into place.
 * Searches run from FindAll through ListFolder, which filters by mask and by the attributes that
 * Describe works out.
 */
#include "platform/win/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"
#include "platform/win/Paths.h"
#include "platform/win/private/FileStatus.h"
#include "platform/win/private/Posix.h"
#include "platform/win/private/WholeFile.h"

namespace fs = std::filesystem;
using platform::Fail;
using platform::FailWithErrno;

namespace {

using platform::Attributes;
using platform::IsReadOnly;
using platform::Status;

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

/// Without a final separator, which would make the system follow a link.
std::string Native(const UnicodeString& path) {
    std::string native = platform::ToNativePath(path);
    // The size test keeps the root "/" from becoming an empty path.
    while (native.size() > 1 && native.back() == '/') {
        native.pop_back();
    }
    return native;
}

/// Tells a missing file from a missing folder above it, which errno does not.
bool FailAt(const std::string& native) {
    // Relies on errno, so it has to be called right after the call that failed.
    if (errno != ENOENT) {
        return FailWithErrno();
    }
    const fs::path parent = fs::path(native).parent_path();
    // For "/a/b/c.txt" the file is missing if "/a/b" exists, and the path otherwise. A bare name
    // has an empty parent, which stands for the current folder; an empty path counts as a missing
    // path.
    const bool hasParent = !native.empty() && (parent.empty() || access(parent.c_str(), F_OK) == 0);
    return Fail(hasParent ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
}

bool Succeeded(const std::error_code& error) {
    return !error || Fail(platform::ErrorFromErrno(error.value()));
}

bool Stat(const std::string& native, Status& status) {
    // `stat` follows links, so a link whose destination is gone is reported as missing.
    return stat(native.c_str(), &status) == 0 || FailAt(native);
}

/// The path form of the copy.
bool CopyOver(const std::string& source, const Status& status, const std::string& target) {
    const platform::Descriptor from(open(source.c_str(), O_RDONLY | O_CLOEXEC));
    const std::string parent = fs::path(target).parent_path();
    const platform::Descriptor folder(open(parent.empty() ? "." : parent.c_str(), O_DIRECTORY | O_CLOEXEC));
    if (target.empty() || !from || !folder) {
        return target.empty() ? Fail(ERROR_PATH_NOT_FOUND) : FailAt(target);
    }
    // The folder stays open as a descriptor, so the draft and the final rename happen in the same
    // folder even if its path changes meanwhile.
    return platform::CopyOver(from.get(), status, folder.get(), fs::path(target).filename());
}

QRegularExpression MaskPattern(const UnicodeString& mask) {
    // A mask that ends in ".*" also matches the names without an extension.
    const bool anyExtension = mask.EndsWith(u".*");
    // Escaping comes first, so that characters such as "(" or "+" stand for themselves; after it,
    // only the escaped wildcards are turned back. The mask "a*.*" loses its ending and becomes
    // `a.*(\..*)?`, which matches both "ab" and "ab.txt".
    QString pattern = QRegularExpression::escape(platform::ToQtView(mask).chopped(anyExtension ? 2 : 0));
    pattern.replace("\\*", ".*").replace("\\?", ".").append(anyExtension ? "(\\..*)?" : "");
    return QRegularExpression(
        QRegularExpression::anchoredPattern(pattern),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

std::optional<TSearchRec> Describe(int folder, const std::string& name) {
    Status status;
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // The entry can vanish between the listing and this look at it; ListFolder then leaves it
        // out.
        return std::nullopt;
    }
    const bool isLink = S_ISLNK(status.st_mode);
    // For a link, this second look replaces the status with that of the destination, so a link to
    // a folder is described as a folder.
    const bool isDangling = isLink && fstatat(folder, name.c_str(), &status, 0) != 0;
    // Joined to its folder, a name keeps a backslash of its own as kNameBackslash, which leads back to this entry.
    TSearchRec entry{platform::FromNativePath(name), Attributes(name, status) | (isLink ? faSymLink : 0),
                     status.st_size};
    // The status of a dangling link is still the link's own, neither folder nor regular file,
    // which Attributes takes for a system file. Clearing the bit keeps such links in searches that
    // do not ask for system files.
    entry.Attr &= isDangling ? ~faSysFile : ~0;
    return entry;
}

bool WriteAll(int file, const char* bytes, std::size_t size) {
    while (size > 0) {
        // One call may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call counts as 0 bytes and is repeated.
        const ssize_t written = write(file, bytes, size);
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes += std::max<ssize_t>(written, 0);
        size -= std::max<ssize_t>(written, 0);
    }
    return true;
}

bool CopyContents(int source, int target) {
    constexpr std::size_t kChunk = 1 << 16;
    std::vector<char> buffer(kChunk);
    for (;;) {
        const ssize_t got = read(source, buffer.data(), buffer.size());
        if (got == 0) {
            return true;
        }
        // An interrupted read meets neither condition and is tried again.
        if ((got < 0 && errno != EINTR) || (got > 0 && !WriteAll(target, buffer.data(), got))) {
            return false;
        }
    }
}

/// A new, empty file with a name of its own in the folder.
platform::Descriptor CreateDraft(int folder, std::string& name) {
    constexpr int kAttempts = 100;
    constexpr int kRandomLength = 8;
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    // The bounds are inclusive, and `sizeof` counts the closing zero: 37 - 2 = 35 is the index of
    // the last of the 36 characters.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = ".copy-";
        for (int index = 0; index < kRandomLength; ++index) {
            name += kLetters[letter(random)];
        }
        // O_EXCL makes the call fail if the name is taken, so an existing file is never opened.
        // Only that failure is worth another name. Until the copy is complete, the draft is
        // accessible to its owner alone.
        platform::Descriptor draft(
            openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (draft || errno != EEXIST) {
            return draft;
        }
    }
    return platform::Descriptor();
}

}  // namespace

bool platform::IsReadOnly(const Status& status) {
    // A file is read-only when nobody may write it; whether this process may is not asked.
    return (status.st_mode & kWriteBits) == 0;
}

int platform::Attributes(const std::string& name, const Status& status) {
    // Whatever is neither folder nor regular file, such as a device or a socket, counts as a
    // system file.
    const int kind = S_ISDIR(status.st_mode) ? faDirectory : S_ISREG(status.st_mode) ? faArchive : faSysFile;
    // A leading dot hides a name, but "." and ".." are the folder entries themselves and stay
    // visible.
    const bool hidden = name.starts_with('.') && name != "." && name != "..";
    return kind | (hidden ? faHidden : 0) | (IsReadOnly(status) ? faReadOnly : 0);
}

bool platform::FailToList() {
    return Fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
}

std::vector<TSearchRec> platform::ListFolder(int folder, const UnicodeString& mask, int attributes) {
    // These two are put in by hand and skipped below, so they occur exactly once whether or not
    // the file system lists them. They still have to pass the mask and the attributes.
    std::vector<std::string> names = {".", ".."};
    // The listing has a descriptor of its own, but shares the position with `folder`.
    DIR* listing = fdopendir(fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!listing) {
        FailToList();
        return {};
    }
    // An earlier listing through the same folder descriptor may have left the shared position at
    // the end, which would make this one look empty.
    rewinddir(listing);
    // `readdir` returns null both at the end and on an error; only errno, cleared beforehand,
    // tells them apart.
    errno = 0;
    while (const dirent* item = readdir(listing)) {
        if (std::string_view(item->d_name) != "." && std::string_view(item->d_name) != "..") {
            names.emplace_back(item->d_name);
        }
    }
    const int readError = errno;
    // Closes the duplicate only; the caller's descriptor stays open.
    closedir(listing);
    if (readError != 0) {
        errno = readError;
        FailToList();
        return {};
    }

    const QRegularExpression pattern = MaskPattern(mask);
    // Hidden, system and folder entries appear only when asked for. With `faDirectory` alone,
    // folders and ordinary files are found, but hidden folders are not. The read-only and archive
    // bits never exclude an entry.
    const int excluded = ~attributes & (faHidden | faSysFile | faDirectory);
    std::vector<TSearchRec> found;
    for (const std::string& name : names) {
        if (pattern.match(QString::fromStdString(name)).hasMatch()) {
            if (auto entry = Describe(folder, name); entry && !(entry->Attr & excluded)) {
                found.push_back(std::move(*entry));
            }
        }
    }
    std::ranges::sort(found, [](const TSearchRec& left, const TSearchRec& right) {
        const int order = CompareText(left.Name, right.Name);
        // Names that CompareText holds equal are ordered by direct comparison, so the result does
        // not depend on the order of the listing.
        return order != 0 ? order < 0 : left.Name < right.Name;
    });
    if (found.empty()) {
        // An empty result comes back for failures too; the last error tells which case it was.
        SetLastError(ERROR_FILE_NOT_FOUND);
    }
    return found;
}

// Until the rename, the target keeps its old content, so a copy that breaks off half-way does not
// damage it. The rename replaces the directory entry: if `name` is a link, the link gives way and
// its destination stays as it was.
bool platform::CopyOver(int source, const Status& status, int folder, const std::string& name) {
    std::string draftName;
    const Descriptor draft = CreateDraft(folder, draftName);
    if (!draft) {
        return FailWithErrno();
    }
    const timespec times[] = {status.st_atim, status.st_mtim};
    // The source's position may be anywhere, hence the seek. `fchmod` sets the source's
    // permissions exactly, whereas the mode given on creation would be cut by the umask.
    const bool filled = lseek(source, 0, SEEK_SET) == 0 && CopyContents(source, draft.get()) &&
                        fchmod(draft.get(), status.st_mode & ALLPERMS) == 0;
    if (filled) {
        // The time is a courtesy, which a file system may refuse.
        futimens(draft.get(), times);
    }
    const bool copied = filled && renameat(folder, draftName.c_str(), folder, name.c_str()) == 0;
    if (!copied) {
        // Removing the draft can change errno, and the caller is to learn why the copy failed.
        const int reason = errno;
        unlinkat(folder, draftName.c_str(), 0);
        errno = reason;
    }
    return copied || FailWithErrno();
}

bool FileExists(const UnicodeString& fileName) {
    Status status;
    // Uses ToNativePath rather than Native, so a final separator is not stripped here as it is for
    // folders.
    return Stat(platform::ToNativePath(fileName), status) && !S_ISDIR(status.st_mode);
}

bool DirectoryExists(const UnicodeString& folder) {
    Status status;
    return Stat(Native(folder), status) && S_ISDIR(status.st_mode);
}

bool IsSymbolicLink(const UnicodeString& path) {
    std::error_code ignored;
    // Looks at the link itself, so a dangling one counts too. An error gives false and leaves the
    // last error alone.
    return fs::is_symlink(Native(path), ignored);
}

int FileGetAttr(const UnicodeString& path) {
    const std::string native = Native(path);
    Status status;
    // The hidden bit comes from the name in the path, the rest from what a link leads to.
    return Stat(native, status) ? Attributes(fs::path(native).filename(), status) : faInvalid;
}

int FileSetAttr(const UnicodeString& path, int attributes) {
    const std::string native = Native(path);
    Status status;
    if (!Stat(native, status)) {
        return GetLastError();
    }
    const bool readOnly = attributes & faReadOnly;
    // Read-only takes the write permission from everybody, but lifting it gives it back to the
    // owner alone: 0664 becomes 0444 and then 0644.
    const mode_t mode = readOnly ? status.st_mode & ~kWriteBits : status.st_mode | S_IWUSR;
    // Without a change `chmod` is not called, as the system would refuse it to anyone but the
    // file's owner.
    const bool changed = readOnly == IsReadOnly(status) || chmod(native.c_str(), mode) == 0 || FailWithErrno();
    // Hidden follows from the name and system from the kind of file, so neither can be set. Asking
    // for one that the file lacks gives ERROR_NOT_SUPPORTED, although the read-only change has
    // been made by then.
    const int lacking = attributes & (faHidden | faSysFile) & ~Attributes(fs::path(native).filename(), status);
    return changed && (lacking == 0 || Fail(ERROR_NOT_SUPPORTED)) ? ERROR_SUCCESS : GetLastError();
}

bool DeleteFile(const UnicodeString& fileName) {
    const std::string native = Native(fileName);
    Status status;
    // `lstat` looks at the link itself, which is also what `unlink` removes; the destination is
    // not touched.
    if (lstat(native.c_str(), &status) != 0) {
        return FailAt(native);
    }
    // `unlink` asks only for write permission on the folder, so a read-only file has to be refused
    // here.
    if (S_ISDIR(status.st_mode) || IsReadOnly(status)) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    return unlink(native.c_str()) == 0 || FailWithErrno();
}

bool CopyFile(const UnicodeString& source, const UnicodeString& target, bool failIfExists) {
    const std::string from = Native(source);
    const std::string to = Native(target);
    Status status;
    if (!Stat(from, status)) {
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    if (Status existing; stat(to.c_str(), &existing) == 0) {
        if (failIfExists) {
            return Fail(ERROR_FILE_EXISTS);
        }
        // The same device and inode mean one file under two names, through a hard or symbolic link
        // or another spelling of the path.
        if (existing.st_dev == status.st_dev && existing.st_ino == status.st_ino) {
            return Fail(ERROR_SHARING_VIOLATION);
        }
        // The rename in CopyOver would replace a read-only file without complaint, so that is
        // checked beforehand.
        if (!S_ISREG(existing.st_mode) || IsReadOnly(existing)) {
            return Fail(ERROR_ACCESS_DENIED);
        }
    }
    return CopyOver(from, status, to);
}

bool CopySymbolicLink(const UnicodeString& source, const UnicodeString& target) {
    std::error_code error;
    // Takes the link's text unresolved. A relative destination therefore counts from the target's
    // folder afterwards.
    const fs::path destination = fs::read_symlink(Native(source), error);
    if (error) {
        return Succeeded(error);
    }
    // `create_symlink` does not replace anything, so an old file or link has to go first.
    // FileExists alone would miss a dangling link. A folder is not deleted and makes the creation
    // fail.
    if ((IsSymbolicLink(target) || FileExists(target)) && !DeleteFile(target)) {
        return false;
    }
    fs::create_symlink(destination, Native(target), error);
    return Succeeded(error);
}

bool MoveFile(const UnicodeString& source, const UnicodeString& target) {
    const std::string from = Native(source);
    const std::string to = Native(target);
    Status status;
    if (lstat(from.c_str(), &status) != 0) {
        return FailAt(from);
    }
    if (Status existing; lstat(to.c_str(), &existing) == 0) {
        return Fail(ERROR_ALREADY_EXISTS);
    }
    // Some file systems do not know the flag; there the test above has to do.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ||
        (errno == EINVAL && rename(from.c_str(), to.c_str()) == 0)) {
        return true;
    }
    // EXDEV means that the target is on another file system, where a rename is impossible. Only
    // regular files are then moved by copying; folders and links fail.
    if (errno != EXDEV || !S_ISREG(status.st_mode)) {
        return FailAt(to);
    }
    // The source goes only after the copy is complete. If it cannot be deleted, both files remain
    // and the answer is false.
    return CopyOver(from, status, to) && (unlink(from.c_str()) == 0 || FailWithErrno());
}

bool CreateDir(const UnicodeString& folder) {
    const std::string native = Native(folder);
    // EEXIST is reported alike whether a folder or a file has the name. The umask reduces the
    // permissions.
    return mkdir(native.c_str(), ACCESSPERMS) == 0 || (errno == EEXIST ? Fail(ERROR_ALREADY_EXISTS) : FailAt(native));
}

bool ForceDirectories(const UnicodeString& folder) {
    std::error_code error;
    // The function's own result is false for folders that were there already, so only `error`
    // decides.
    fs::create_directories(Native(folder), error);
    return Succeeded(error);
}

bool RemoveDir(const UnicodeString& folder) {
    const std::string native = Native(folder);
    return rmdir(native.c_str()) == 0 || FailAt(native);
}

UnicodeString GetCurrentDir() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return Succeeded(error) ? platform::FromNativePath(folder.native()) : UnicodeString();
}

bool SetCurrentDir(const UnicodeString& folder) {
    const std::string native = Native(folder);
    // The current folder belongs to the whole process: relative paths on all threads change their
    // meaning.
    return chdir(native.c_str()) == 0 || FailAt(native);
}

bool GetVolumeInformationW(const UnicodeString& root) {
    const std::string native = Native(root);
    struct statvfs volume;
    // Only whether the volume answers matters; the figures are dropped.
    return statvfs(native.c_str(), &volume) == 0 || FailAt(native);
}

std::optional<TFileDate> GetFileCreationDate(const UnicodeString& fileName) {
    if (!FileExists(fileName)) {
        return std::nullopt;
    }
    const QFileInfo file(QString::fromStdString(Native(fileName)));
    // Not every file system records a creation time; the last change stands in for it. The day is
    // taken in UTC: 00:30 on the 5th at UTC+2 gives the 4th.
    const QDate day = (file.birthTime().isValid() ? file.birthTime() : file.lastModified()).toUTC().date();
    return TFileDate{day.year(), day.month(), day.day()};
}

std::vector<TSearchRec> FindAll(const UnicodeString& pathAndMask, int attributes) {
    const UnicodeString folderPart = ExtractFilePath(pathAndMask);
    // A mask without a folder, such as "*.txt", searches the current one.
    const std::string folder = folderPart.IsEmpty() ? "." : Native(folderPart);
    const platform::Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) {
        platform::FailToList();
        return {};
    }
    return platform::ListFolder(opened.get(), ExtractFileName(pathAndMask), attributes);
}

bool platform::ReplaceFileContent(const UnicodeString& fileName, const AnsiString& bytes) {
    // The function passed in ignores the old content and gives the new bytes whole.
    return RewriteFile(Native(fileName), [&](const AnsiString&) { return bytes; });
}

bool platform::DetachFromLink(const UnicodeString& fileName) {
    return DetachFromLinkAt(Native(fileName)) || FailWithErrno();
}

std::string platform::NativePathToWrite(const UnicodeString& fileName) {
    DetachFromLink(fileName);
    // The path comes back even if the link could not be detached.
    return ToNativePath(fileName);
}

bool platform::IsInsideFolder(const UnicodeString& path, const UnicodeString& folder) {
    std::error_code error;
    // The path itself need not exist yet, unlike the folder, which `canonical` requires.
    const fs::path inner = fs::weakly_canonical(Native(path), error);
    const fs::path outer = fs::canonical(Native(folder), error);
    // Compares whole path components, so "/a/bc" is not inside "/a/b". The folder counts as inside
    // itself.
    return !error && std::ranges::mismatch(outer, inner).in1 == outer.end();
}
