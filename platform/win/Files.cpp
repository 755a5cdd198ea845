#include "platform/win/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"
#include "platform/win/Paths.h"
#include "platform/win/private/Posix.h"
#include "platform/win/private/WholeFile.h"

namespace fs = std::filesystem;
using platform::Fail;
using platform::FailWithErrno;

namespace {

using Status = struct stat;

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

/// Without a final separator, which would make the system follow a link.
std::string Native(const UnicodeString& path) {
    std::string native = platform::ToNativePath(path);
    while (native.size() > 1 && native.back() == '/') {
        native.pop_back();
    }
    return native;
}

/// Tells a missing file from a missing folder above it, which errno does not.
bool FailAt(const std::string& native) {
    if (errno != ENOENT) {
        return FailWithErrno();
    }
    const fs::path parent = fs::path(native).parent_path();
    const bool hasParent = !native.empty() && (parent.empty() || access(parent.c_str(), F_OK) == 0);
    return Fail(hasParent ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
}

bool Succeeded(const std::error_code& error) {
    return !error || Fail(platform::ErrorFromErrno(error.value()));
}

bool Stat(const std::string& native, Status& status) {
    return stat(native.c_str(), &status) == 0 || FailAt(native);
}

bool IsReadOnly(const Status& status) {
    return (status.st_mode & kWriteBits) == 0;
}

int Attributes(const std::string& name, const Status& status) {
    const int kind = S_ISDIR(status.st_mode) ? faDirectory : S_ISREG(status.st_mode) ? faArchive : faSysFile;
    const bool hidden = name.starts_with('.') && name != "." && name != "..";
    return kind | (hidden ? faHidden : 0) | (IsReadOnly(status) ? faReadOnly : 0);
}

/// Copies beside the target and then renames, so that nobody ever sees half a file.
bool CopyOver(const std::string& source, const Status& status, const std::string& target) {
    std::string draft = (fs::path(target).parent_path() / ".copy-XXXXXX").native();
    if (target.empty() || !platform::Descriptor(mkostemp(draft.data(), O_CLOEXEC))) {
        return target.empty() ? Fail(ERROR_PATH_NOT_FOUND) : FailAt(target);
    }
    std::error_code error;
    fs::copy_file(source, draft, fs::copy_options::overwrite_existing, error);
    if (!error) {
        const timespec times[] = {status.st_atim, status.st_mtim};
        utimensat(AT_FDCWD, draft.c_str(), times, 0);
        fs::rename(draft, target, error);
    }
    if (error) {
        unlink(draft.c_str());
    }
    return Succeeded(error);
}

QRegularExpression MaskPattern(const UnicodeString& mask) {
    // A mask that ends in ".*" also matches the names without an extension.
    const bool anyExtension = mask.EndsWith(u".*");
    QString pattern = QRegularExpression::escape(platform::ToQtView(mask).chopped(anyExtension ? 2 : 0));
    pattern.replace("\\*", ".*").replace("\\?", ".").append(anyExtension ? "(\\..*)?" : "");
    return QRegularExpression(
        QRegularExpression::anchoredPattern(pattern),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

std::optional<TSearchRec> Describe(const fs::path& folder, const std::string& name) {
    const fs::path path = folder / name;
    Status status;
    if (lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    const bool isLink = S_ISLNK(status.st_mode);
    const bool isDangling = isLink && stat(path.c_str(), &status) != 0;
    TSearchRec entry{FromUtf8(name), Attributes(name, status) | (isLink ? faSymLink : 0), status.st_size};
    entry.Attr &= isDangling ? ~faSysFile : ~0;
    // Joined to its folder, a name with a backslash would point elsewhere. This way it points nowhere.
    std::ranges::replace(entry.Name, u'\\', u'\uFFFD');
    return entry;
}

}  // namespace

bool FileExists(const UnicodeString& fileName) {
    Status status;
    return Stat(platform::ToNativePath(fileName), status) && !S_ISDIR(status.st_mode);
}

bool DirectoryExists(const UnicodeString& folder) {
    Status status;
    return Stat(Native(folder), status) && S_ISDIR(status.st_mode);
}

bool IsSymbolicLink(const UnicodeString& path) {
    std::error_code ignored;
    return fs::is_symlink(Native(path), ignored);
}

int FileGetAttr(const UnicodeString& path) {
    const std::string native = Native(path);
    Status status;
    return Stat(native, status) ? Attributes(fs::path(native).filename(), status) : faInvalid;
}

int FileSetAttr(const UnicodeString& path, int attributes) {
    const std::string native = Native(path);
    Status status;
    if (!Stat(native, status)) {
        return GetLastError();
    }
    const bool readOnly = attributes & faReadOnly;
    const mode_t mode = readOnly ? status.st_mode & ~kWriteBits : status.st_mode | S_IWUSR;
    const bool changed = readOnly == IsReadOnly(status) || chmod(native.c_str(), mode) == 0 || FailWithErrno();
    const int lacking = attributes & (faHidden | faSysFile) & ~Attributes(fs::path(native).filename(), status);
    return changed && (lacking == 0 || Fail(ERROR_NOT_SUPPORTED)) ? ERROR_SUCCESS : GetLastError();
}

bool DeleteFile(const UnicodeString& fileName) {
    const std::string native = Native(fileName);
    Status status;
    if (lstat(native.c_str(), &status) != 0) {
        return FailAt(native);
    }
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
        if (existing.st_dev == status.st_dev && existing.st_ino == status.st_ino) {
            return Fail(ERROR_SHARING_VIOLATION);
        }
        if (!S_ISREG(existing.st_mode) || IsReadOnly(existing)) {
            return Fail(ERROR_ACCESS_DENIED);
        }
    }
    return CopyOver(from, status, to);
}

bool CopySymbolicLink(const UnicodeString& source, const UnicodeString& target) {
    std::error_code error;
    const fs::path destination = fs::read_symlink(Native(source), error);
    if (error) {
        return Succeeded(error);
    }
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
    if (errno != EXDEV || !S_ISREG(status.st_mode)) {
        return FailAt(to);
    }
    return CopyOver(from, status, to) && (unlink(from.c_str()) == 0 || FailWithErrno());
}

bool CreateDir(const UnicodeString& folder) {
    const std::string native = Native(folder);
    return mkdir(native.c_str(), ACCESSPERMS) == 0 || (errno == EEXIST ? Fail(ERROR_ALREADY_EXISTS) : FailAt(native));
}

bool ForceDirectories(const UnicodeString& folder) {
    std::error_code error;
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
    return chdir(native.c_str()) == 0 || FailAt(native);
}

bool GetVolumeInformationW(const UnicodeString& root) {
    const std::string native = Native(root);
    struct statvfs volume;
    return statvfs(native.c_str(), &volume) == 0 || FailAt(native);
}

std::optional<TFileDate> GetFileCreationDate(const UnicodeString& fileName) {
    if (!FileExists(fileName)) {
        return std::nullopt;
    }
    const QFileInfo file(QString::fromStdString(Native(fileName)));
    const QDate day = (file.birthTime().isValid() ? file.birthTime() : file.lastModified()).toUTC().date();
    return TFileDate{day.year(), day.month(), day.day()};
}

std::vector<TSearchRec> FindAll(const UnicodeString& pathAndMask, int attributes) {
    const UnicodeString folderPart = ExtractFilePath(pathAndMask);
    const fs::path folder = folderPart.IsEmpty() ? "." : Native(folderPart);
    std::vector<std::string> names = {".", ".."};
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) {
        const bool missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        SetLastError(missing ? ERROR_PATH_NOT_FOUND : platform::ErrorFromErrno(error.value()));
        return {};
    }

    const QRegularExpression pattern = MaskPattern(ExtractFileName(pathAndMask));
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
        return order != 0 ? order < 0 : left.Name < right.Name;
    });
    if (found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
    }
    return found;
}

bool platform::ReplaceFileContent(const UnicodeString& fileName, const AnsiString& bytes) {
    return RewriteFile(Native(fileName), [&](const AnsiString&) { return bytes; });
}

bool platform::IsInsideFolder(const UnicodeString& path, const UnicodeString& folder) {
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(Native(path), error);
    const fs::path outer = fs::canonical(Native(folder), error);
    return !error && std::ranges::mismatch(outer, inner).in1 == outer.end();
}
