#pragma once

#include "platform/rtl/Strings.h"

// Getting help from the maker. A mail is only ever prepared in the user's mail program; nothing is sent from here.
namespace AWU {

inline constexpr char16_t kSupportAddress[] = u"support@orvanth.example";
inline constexpr char16_t kMakerWebSite[] = u"https://www.orvanth.example/";

/// Percent-encodes a text, so that it stays one field of a mail address.
UnicodeString EncodeMailText(const UnicodeString& text);

/// The string table's text with this id, and the current add-in's title.
UnicodeString GetMailSubject(const UnicodeString& textId);

/// Packs the current add-in's settings, log, data file and further support files onto the desktop, tells the user, and
/// prepares the mail. Without a file to pack it does nothing. An exception is shown in a box.
void SendSupportFile();

}  // namespace AWU
