#pragma once

#include "platform/rtl/Strings.h"

// None of these reports a failure.
namespace BTL {

/// Opens an address, given without its scheme, in the browser.
void ExecHttp(const UnicodeString& address);

/// Opens a new message in the mail program. The texts are plain; they are percent-encoded here.
void ExecEMailTo(const UnicodeString& address);
void ExecEMailTo(const UnicodeString& address, const UnicodeString& subject, const UnicodeString& body);

}  // namespace BTL
