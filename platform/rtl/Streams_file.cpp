#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/win/LastError.h"
#include "platform/win/Paths.h"
#include "platform/win/private/WholeFile.h"

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::uint16_t kAccessBits = 0x000F;
constexpr std::uint16_t kShareBits = 0x00F0;

/// A stream states what it does and what it forbids by shared locks on bytes that no file reaches.
enum Claim : off_t { kReads = INT64_MAX - 8, kWrites, kDeniesReading, kDeniesWriting };

void Stake(int descriptor, Claim claim) {
    struct flock lock = {F_RDLCK, SEEK_SET, claim, 1, 0};
    fcntl(descriptor, F_OFD_SETLK, &lock);
}

/// On a file system without locks nobody else is ever seen.
bool IsStakedByOthers(int descriptor, Claim claim) {
    struct flock lock = {F_WRLCK, SEEK_SET, claim, 1, 0};
    return fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool Share(int descriptor, std::uint16_t mode, bool writes) {
    const std::uint16_t sharing = mode & kShareBits;
    const struct {
        bool applies;
        Claim own;
        Claim conflicting;
    } rules[] = {
        {(mode & kAccessBits) != fmOpenWrite, kReads, kDeniesReading},
        {writes, kWrites, kDeniesWriting},
        {sharing == fmShareExclusive, kDeniesReading, kReads},
        {sharing == fmShareExclusive || sharing == fmShareDenyWrite, kDeniesWriting, kWrites},
    };
    for (const auto& rule : rules) {
        if (rule.applies) {
            Stake(descriptor, rule.own);
            if (IsStakedByOthers(descriptor, rule.conflicting)) {
                return false;
            }
        }
    }
    return true;
}

/// What stands against using the file that was just opened. A new file is emptied only once nothing does.
std::uint32_t Prepare(int descriptor, std::uint16_t mode, bool writes, bool creates) {
    struct stat status;
    if (fstat(descriptor, &status) != 0) {
        return platform::ErrorFromErrno(errno);
    }
    // The system would let root write to a read-only file.
    if (S_ISDIR(status.st_mode) || (writes && !(status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))) {
        return ERROR_ACCESS_DENIED;
    }
    if (!Share(descriptor, mode, writes)) {
        return ERROR_SHARING_VIOLATION;
    }
    if (creates && status.st_size > 0 && ftruncate(descriptor, 0) != 0) {
        return platform::ErrorFromErrno(errno);
    }
    return ERROR_SUCCESS;
}

}  // namespace

TFileStream::TFileStream(const UnicodeString& fileName, std::uint16_t mode) : fileName_(fileName) {
    const bool creates = (mode & fmCreate) == fmCreate;
    writable_ = creates || (mode & kAccessBits) != fmOpenRead;
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    // A new file is one of its own: a link in its place is replaced, and where it points stays as it was.
    const int flags = O_CLOEXEC | O_NONBLOCK | (writable_ ? O_RDWR : O_RDONLY) | (creates ? O_CREAT | O_NOFOLLOW : 0);
    const std::string native = platform::ToNativePath(fileName);
    if (!creates || platform::DetachFromLinkAt(native)) {
        descriptor_ = open(native.c_str(), flags, DEFFILEMODE);
    }

    const std::uint32_t error =
        descriptor_ < 0 ? platform::ErrorFromErrno(errno) : Prepare(descriptor_, mode, writable_, creates);
    if (error == ERROR_SUCCESS) {
        return;
    }
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
    // The user finds the file by its native path; a drive letter of ours would lead nowhere.
    const UnicodeString detail = u" file \"" + platform::ShownPath(fileName) + u"\". " + SysErrorMessage(error);
    SetLastError(error);
    if (creates) {
        throw EFCreateError(u"Cannot create" + detail);
    }
    throw EFOpenError(u"Cannot open" + detail);
}

TFileStream::~TFileStream() {
    close(descriptor_);
}

int TFileStream::Read(void* buffer, int count) {
    int done = 0;
    while (done < count) {
        const bool buffered = position_ >= bufferStart_ && position_ < bufferStart_ + std::ssize(buffer_);
        if (!buffered && !FillBuffer()) {
            break;
        }
        const auto copied = buffer_.copy(static_cast<char*>(buffer) + done, count - done, position_ - bufferStart_);
        done += static_cast<int>(copied);
        position_ += static_cast<std::int64_t>(copied);
    }
    return done;
}

/// Blocks are aligned, so that a reader who steps backwards is served from the buffer too.
bool TFileStream::FillBuffer() {
    bufferStart_ = position_ - position_ % static_cast<std::int64_t>(kBufferSize);
    buffer_.resize(kBufferSize);
    const ssize_t count = TEMP_FAILURE_RETRY(pread(descriptor_, buffer_.data(), buffer_.size(), bufferStart_));
    buffer_.resize(std::max<ssize_t>(count, 0));
    if (count < 0) {
        SetLastError(platform::ErrorFromErrno(errno));
        throw EReadError(u"Cannot read file \"" + platform::ShownPath(fileName_) + u"\". " +
                         SysErrorMessage(GetLastError()));
    }
    if (position_ < bufferStart_ + count) {
        return true;
    }
    knownSize_ = 0;  // The file may have shrunk.
    return false;
}

int TFileStream::Write(const void* buffer, int count) {
    buffer_.clear();
    int done = 0;
    while (done < count) {
        const ssize_t written =
            TEMP_FAILURE_RETRY(pwrite(descriptor_, static_cast<const char*>(buffer) + done, count - done, position_));
        if (written <= 0) {
            SetLastError(writable_ ? platform::ErrorFromErrno(errno) : ERROR_ACCESS_DENIED);
            break;
        }
        done += static_cast<int>(written);
        position_ += written;
        knownSize_ = 0;
    }
    return done;
}

std::int64_t TFileStream::getSize() const {
    struct stat status;
    if (position_ >= knownSize_ && fstat(descriptor_, &status) == 0) {
        knownSize_ = status.st_size;
    }
    return knownSize_;
}

void TFileStream::setSize(std::int64_t size) {
    if (ftruncate(descriptor_, size) != 0) {
        SetLastError(platform::ErrorFromErrno(errno));
        throw EWriteError(u"Cannot resize file \"" + platform::ShownPath(fileName_) + u"\". " +
                          SysErrorMessage(GetLastError()));
    }
    buffer_.clear();
    knownSize_ = size;
    position_ = std::min(position_, size);
}
