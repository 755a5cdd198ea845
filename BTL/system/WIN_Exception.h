#pragma once

#include <cstdint>

#include "platform/rtl/Exceptions.h"

namespace WIN {

/// A failed system call. The message is GetErrorMessage(code, functionName), with the detail on a line of its own.
class XWinError : public Exception {
public:
    explicit XWinError(std::uint32_t code, const UnicodeString& functionName = {}, const UnicodeString& detail = {});

    UnicodeString FunctionName;
    std::uint32_t ErrorCode;
};

/// The same for the calling thread's last error.
class XLastError : public XWinError {
public:
    explicit XLastError(const UnicodeString& detail = {});
};

}  // namespace WIN
