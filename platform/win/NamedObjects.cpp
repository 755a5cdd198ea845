#include "platform/win/NamedObjects.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <optional>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#include "platform/win/private/Posix.h"
#include "platform/win/private/RuntimeFolder.h"

// An object is a file on which each handle holds a shared lock. A file that nobody has locked was left by a process
// that died, and counts as absent.

using platform::Descriptor;

namespace {

constexpr char kMutexKind[] = "mutex";
constexpr char kMappingKind[] = "memory";

bool Lock(const Descriptor& file, int operation) {
    int result = 0;
    do {
        result = flock(file.get(), operation);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

/// Keeps every other process from opening or closing an object for as long as the result lives.
Descriptor LockFolderOf(const std::string& path) {
    Descriptor folder(open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder && Lock(folder, LOCK_EX) ? std::move(folder) : Descriptor();
}

void RemoveIfUnused(const std::string& path) {
    if (const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC)); file && Lock(file, LOCK_EX | LOCK_NB)) {
        unlink(path.c_str());
    }
}

}  // namespace

struct TNamedObject {
    TNamedObject(std::string filePath, Descriptor lockedFile)
        : path(std::move(filePath)), file(std::move(lockedFile)) {}

    ~TNamedObject() {
        // Closing a handle after a failure must not hide the reason; nothing here sets the last error.
        const Descriptor folder = LockFolderOf(path);
        file = Descriptor();
        if (folder) {
            RemoveIfUnused(path);
        }
    }

    std::string path;
    Descriptor file;
};

namespace {

/// With a size, it creates the object when there is none.
HOBJECT Attach(const char* kind, const UnicodeString& name, std::optional<std::uint32_t> size) {
    const std::string path = platform::RuntimeFile(kind, name);
    const Descriptor folder = LockFolderOf(path);
    if (!folder) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    RemoveIfUnused(path);
    const bool existed = access(path.c_str(), F_OK) == 0;
    Descriptor file(open(path.c_str(), O_RDWR | O_CLOEXEC | (size ? O_CREAT : 0), S_IRUSR | S_IWUSR));
    if (!file || !Lock(file, LOCK_SH)) {
        platform::FailWithErrno();
        return nullptr;
    }
    // Space that is missing must show now, not as a signal when the block is written.
    if (const int error = !existed && size > 0U ? posix_fallocate(file.get(), 0, *size) : 0) {
        SetLastError(platform::ErrorFromErrno(error));
        return nullptr;
    }
    SetLastError(existed && size ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return std::make_shared<TNamedObject>(path, std::move(file));
}

}  // namespace

HOBJECT CreateMutex(const UnicodeString& name) {
    return Attach(kMutexKind, name, 0);
}

HOBJECT OpenMutex(const UnicodeString& name) {
    return Attach(kMutexKind, name, std::nullopt);
}

HOBJECT CreateFileMapping(const UnicodeString& name, std::uint32_t size) {
    return Attach(kMappingKind, name, size);
}

HOBJECT OpenFileMapping(const UnicodeString& name) {
    return Attach(kMappingKind, name, std::nullopt);
}

std::shared_ptr<void> MapViewOfFile(const HOBJECT& mapping, std::uint32_t access, std::uint32_t size) {
    struct stat status;
    if (!mapping || fstat(mapping->file.get(), &status) != 0 || status.st_size < size) {
        SetLastError(mapping ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const int protection = PROT_READ | (access & FILE_MAP_WRITE ? PROT_WRITE : 0);
    void* view = mmap(nullptr, size, protection, MAP_SHARED, mapping->file.get(), 0);
    if (view == MAP_FAILED) {
        platform::FailWithErrno();
        return nullptr;
    }
    return {view, [mapping, size](void* address) { munmap(address, size); }};
}

std::string platform::RuntimeFile(std::string_view kind, const UnicodeString& name) {
    // A name may hold any character and have any length; the path of a socket must be short.
    constexpr int kDigestLength = 24;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString folder = runtime + "/tesmaro";
    if (runtime.isEmpty() || !QDir().mkpath(folder)) {
        return {};
    }
    const QByteArray digest = QCryptographicHash::hash(ToUtf8(name), QCryptographicHash::Sha256).toHex();
    return folder.toStdString() + '/' + std::string(kind) + '-' + digest.left(kDigestLength).toStdString();
}
