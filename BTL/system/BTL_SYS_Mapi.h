#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"

namespace BTL {

/// Hands a message for one recipient, or two when `to2Address` is given, to the mail system. Returns its result
/// code, after showing any failure to the user.
std::uint32_t SendEMail(const AnsiString& subject, const AnsiString& text, const AnsiString& senderName,
                        const AnsiString& senderAddress, const AnsiString& toName, const AnsiString& toAddress,
                        const AnsiString& to2Name, const AnsiString& to2Address, bool showDialog);

}  // namespace BTL
