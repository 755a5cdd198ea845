#include "platform/win/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>

#include "platform/rtl/SysUtils.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"
#include "platform/win/ShellFolders.h"
#include "platform/win/private/IniDocument.h"
#include "platform/win/private/Posix.h"

using platform::Descriptor;
using platform::Fail;
using platform::IniDocument;

namespace {

constexpr off_t kMaxFileSize = off_t{32} << 20;
constexpr std::size_t kMaxCachedFiles = 64;
/// File times advance in ticks, so a second change soon after the first may leave them as they are.
constexpr std::chrono::milliseconds kFileTimeTick{20};

std::atomic<std::uint64_t> parseCount = 0;

std::string NativeProfilePath(const UnicodeString& file) {
    const UnicodeString name = file.IsEmpty() ? u"win.ini" : file;
    const bool bare = ExtractFilePath(name).IsEmpty();
    return platform::ToNativePath(bare ? SHGetFolderPath(CSIDL_APPDATA) + PathDelim + name : name);
}

/// A missing file is no obstacle here, so what is missing must be its folder.
bool FailToWrite() {
    return errno == ENOENT ? Fail(ERROR_PATH_NOT_FOUND) : platform::FailWithErrno();
}

/// Without O_NONBLOCK, a named pipe in the place of the file would hang the caller.
Descriptor Open(const std::string& path, int flags, mode_t mode = 0) {
    return Descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode));
}

/// Leaves the reason for a failure in errno.
bool ReadFile(const std::string& path, AnsiString& bytes, struct stat& status) {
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

bool Edit(const UnicodeString& file, const std::function<AnsiString(const IniDocument&)>& change) {
    // A link is followed, or the rename would replace it.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(NativeProfilePath(file), error);
    if (error) {
        return Fail(path.empty() ? ERROR_PATH_NOT_FOUND : platform::ErrorFromErrno(error.value()));
    }

    // Writers take turns, so that none loses another's key. The file cannot carry the lock, since it is replaced.
    const Descriptor folder = Open(path.parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder) {
        return FailToWrite();
    }
    while (flock(folder.get(), LOCK_EX) != 0 && errno == EINTR) {
    }

    AnsiString bytes;
    struct stat status {};
    const bool exists = ReadFile(path, bytes, status);
    if (!exists && errno != ENOENT) {
        return FailToWrite();
    }
    if (exists && !(status.st_mode & S_IWUSR)) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    // The rename asks only for the right to change the folder.
    if (exists && access(path.c_str(), W_OK) != 0) {
        return FailToWrite();
    }

    const AnsiString changed = change(IniDocument(bytes));
    return changed == bytes || ReplaceFile(path, changed, exists ? &status : nullptr);
}

/// The parsed files, by native path.
class Cache {
public:
    std::shared_ptr<const IniDocument> Get(const std::string& path) {
        const std::lock_guard lock(mutex_);
        struct stat status {};
        const auto known = files_.find(path);
        if (known != files_.end() && known->second.settled && stat(path.c_str(), &status) == 0 &&
            StampOf(status) == known->second.stamp) {
            return known->second.document;
        }
        return Refresh(path);
    }

    void Discard(const std::string& path) {
        const std::lock_guard lock(mutex_);
        files_.erase(path);
    }

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::chrono::nanoseconds changed{};

        bool operator==(const Stamp&) const = default;
    };

    struct File {
        Stamp stamp;
        /// The file was old enough when it was read for any later change to show in its stamp.
        bool settled = false;
        AnsiString bytes;
        std::shared_ptr<const IniDocument> document;
    };

    static Stamp StampOf(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_size,
                std::chrono::seconds(status.st_ctim.tv_sec) + std::chrono::nanoseconds(status.st_ctim.tv_nsec)};
    }

    std::shared_ptr<const IniDocument> Refresh(const std::string& path) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        AnsiString bytes;
        struct stat status {};
        if (!ReadFile(path, bytes, status)) {
            files_.erase(path);
            return empty_;
        }

        if (files_.size() >= kMaxCachedFiles && !files_.contains(path)) {
            files_.clear();
        }
        File& file = files_[path];
        if (!file.document || file.bytes != bytes) {
            file.document = std::make_shared<IniDocument>(bytes);
            file.bytes = std::move(bytes);
            ++parseCount;
        }
        file.stamp = StampOf(status);
        file.settled = std::chrono::abs(now - file.stamp.changed) > kFileTimeTick;
        return file.document;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, File> files_;
    const std::shared_ptr<const IniDocument> empty_ = std::make_shared<IniDocument>();
};

/// Never destroyed: the destructors of other static objects still read settings.
Cache& TheCache() {
    static Cache* const cache = new Cache;
    return *cache;
}

}  // namespace

UnicodeString GetPrivateProfileString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& def,
                                      const UnicodeString& file) {
    return platform::FindProfileString(section, key, file).value_or(def);
}

std::int32_t GetPrivateProfileInt(const UnicodeString& section, const UnicodeString& key, std::int32_t def,
                                  const UnicodeString& file) {
    const AnsiString value(GetPrivateProfileString(section, key, {}, file));
    if (value.IsEmpty()) {
        return def;
    }
    const int base = value.LowerCase().StartsWith("0x") ? 16 : 10;
    return static_cast<std::int32_t>(std::strtoll(value.c_str(), nullptr, base));
}

std::vector<UnicodeString> GetPrivateProfileSectionNames(const UnicodeString& file) {
    return platform::LoadProfile(file)->SectionNames();
}

std::vector<UnicodeString> GetPrivateProfileKeyNames(const UnicodeString& section, const UnicodeString& file) {
    return platform::LoadProfile(file)->KeyNames(section);
}

bool WritePrivateProfileString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value,
                               const UnicodeString& file) {
    if (!IniDocument::CanStore(section, key, value)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    return Edit(file, [&](const IniDocument& document) { return document.WithValue(section, key, value); });
}

bool DeletePrivateProfileKey(const UnicodeString& section, const UnicodeString& key, const UnicodeString& file) {
    return Edit(file, [&](const IniDocument& document) { return document.WithoutKey(section, key); });
}

bool DeletePrivateProfileSection(const UnicodeString& section, const UnicodeString& file) {
    return Edit(file, [&](const IniDocument& document) { return document.WithoutSection(section); });
}

bool FlushPrivateProfile(const UnicodeString& file) {
    const Descriptor descriptor = Open(NativeProfilePath(file), O_RDONLY);
    if (!descriptor) {
        return errno == ENOENT || FailToWrite();
    }
    return fsync(descriptor.get()) == 0 || FailToWrite();
}

namespace platform {

std::shared_ptr<const IniDocument> LoadProfile(const UnicodeString& file) {
    return TheCache().Get(NativeProfilePath(file));
}

std::optional<UnicodeString> FindProfileString(const UnicodeString& section, const UnicodeString& key,
                                               const UnicodeString& file) {
    return LoadProfile(file)->Find(section, key);
}

void DiscardProfileCache(const UnicodeString& file) {
    TheCache().Discard(NativeProfilePath(file));
}

std::uint64_t ProfileParseCount() {
    return parseCount;
}

}  // namespace platform
