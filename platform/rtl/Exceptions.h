#pragma once

#include <exception>

#include "platform/rtl/Strings.h"

/// The base of the exceptions that carry a text for the user.
class Exception : public std::exception {
public:
    explicit Exception(UnicodeString message, int helpContext = 0);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    const UnicodeString& getMessage() const { return message_; }
    void setMessage(UnicodeString message);
    int getHelpContext() const { return helpContext_; }

    /// The message in UTF-8.
    const char* what() const noexcept override { return utf8Message_.c_str(); }

private:
    UnicodeString message_;
    std::string utf8Message_;
    int helpContext_;
};

/// A text is not the number or date that was asked for, or a value is no date.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class ERangeError : public Exception {
public:
    using Exception::Exception;
};

class EVariantError : public Exception {
public:
    using Exception::Exception;
};

class EStringListError : public Exception {
public:
    using Exception::Exception;
};

class EListError : public Exception {
public:
    using Exception::Exception;
};

class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class EStreamError : public Exception {
public:
    using Exception::Exception;
};

class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

namespace platform {

/// The text of the exception that is being handled, of whatever type it is. Call it only inside a catch block.
UnicodeString CurrentExceptionMessage();

}  // namespace platform
