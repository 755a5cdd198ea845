#include "platform/win/LastError.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

struct KnownError {
    std::uint32_t code;
    int number;
};

/// Read in both directions; the first row that matches counts.
constexpr KnownError kKnownErrors[] = {
    {ERROR_SUCCESS, 0},
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOTDIR},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_ACCESS_DENIED, EPERM},
    {ERROR_ACCESS_DENIED, EISDIR},
    {ERROR_INVALID_HANDLE, EBADF},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_BAD_FORMAT, ENOEXEC},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_NOT_SUPPORTED, ENOTSUP},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_INVALID_PARAMETER, EINVAL},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_DISK_FULL, EDQUOT},
    {ERROR_DISK_FULL, EFBIG},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_IO_DEVICE, EIO},
    {ERROR_GEN_FAILURE, EIO},
};

/// The codes without a counterpart among the errno values.
constexpr std::pair<std::uint32_t, const char16_t*> kOwnTexts[] = {
    {ERROR_ENVVAR_NOT_FOUND, u"No such environment variable"},
    {ERROR_BADDB, u"The registry file is damaged"},
    {ERROR_NO_SUCH_USER, u"No such user"},
    {ERROR_UNSUPPORTED_TYPE, u"The value has another type"},
};

thread_local std::uint32_t lastError = ERROR_SUCCESS;

}  // namespace

std::uint32_t GetLastError() {
    return lastError;
}

void SetLastError(std::uint32_t code) {
    lastError = code;
}

UnicodeString SysErrorMessage(std::uint32_t code) {
    for (const auto& [ownCode, text] : kOwnTexts) {
        if (ownCode == code) {
            return text;
        }
    }
    const auto known = std::ranges::find(kKnownErrors, code, &KnownError::code);
    return known == std::end(kKnownErrors) ? UnicodeString() : FromUtf8(std::generic_category().message(known->number));
}

std::uint32_t platform::ErrorFromErrno(int number) {
    const auto known = std::ranges::find(kKnownErrors, number, &KnownError::number);
    return known == std::end(kKnownErrors) ? ERROR_GEN_FAILURE : known->code;
}
