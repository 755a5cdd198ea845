/*
 * Keeps each message in UTF-16 and UTF-8, updated together by setMessage, so what() needs no
 * conversion.
 */
#include "platform/rtl/Exceptions.h"

Exception::Exception(UnicodeString message, int helpContext) : helpContext_(helpContext) {
    setMessage(std::move(message));
}

Exception::~Exception() = default;

void Exception::setMessage(UnicodeString message) {
    message_ = std::move(message);
    utf8Message_ = ToUtf8(message_);
}

UnicodeString platform::CurrentExceptionMessage() {
    try {
        // Rethrows the current exception to find its type; with none being handled, this
        // terminates the program.
        throw;
    } catch (const std::exception& error) {
        return FromUtf8(error.what());
    } catch (...) {
        return u"Unknown exception";
    }
}
