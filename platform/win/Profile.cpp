#include "platform/win/Profile.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>

#include "platform/rtl/SysUtils.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"
#include "platform/win/ShellFolders.h"
#include "platform/win/private/IniDocument.h"
#include "platform/win/private/Posix.h"
#include "platform/win/private/WholeFile.h"

using platform::Fail;
using platform::IniDocument;

namespace {

constexpr std::size_t kMaxCachedFiles = 64;
/// File times advance in ticks, so a second change soon after the first may leave them as they are.
constexpr std::chrono::milliseconds kFileTimeTick{20};

std::atomic<std::uint64_t> parseCount = 0;

std::string NativeProfilePath(const UnicodeString& file) {
    const UnicodeString name = file.IsEmpty() ? u"win.ini" : file;
    const bool bare = ExtractFilePath(name).IsEmpty();
    return platform::ToNativePath(bare ? SHGetFolderPath(CSIDL_APPDATA) + PathDelim + name : name);
}

bool Edit(const UnicodeString& file, const std::function<AnsiString(const IniDocument&)>& change) {
    return platform::RewriteFile(NativeProfilePath(file),
                                 [&](const AnsiString& bytes) { return change(IniDocument(bytes)); });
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
        if (!platform::ReadWholeFile(path, bytes, status)) {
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
    return platform::FlushFile(NativeProfilePath(file));
}

namespace platform {

std::shared_ptr<const IniDocument> LoadProfile(const UnicodeString& file) {
    return TheCache().Get(NativeProfilePath(file));
}

std::optional<UnicodeString> FindProfileString(const UnicodeString& section, const UnicodeString& key,
                                               const UnicodeString& file) {
    return LoadProfile(file)->Find(section, key);
}

bool IsProfileReadable(const UnicodeString& file) {
    AnsiString bytes;
    struct stat status {};
    return ReadWholeFile(NativeProfilePath(file), bytes, status) || errno == ENOENT || FailWithErrno();
}

void DiscardProfileCache(const UnicodeString& file) {
    TheCache().Discard(NativeProfilePath(file));
}

std::uint64_t ProfileParseCount() {
    return parseCount;
}

}  // namespace platform
