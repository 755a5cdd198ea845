#pragma once

#include <cstdint>

#include "addin/base/F6500_ids.h"
#include "platform/rtl/Strings.h"

namespace F6500 {

/// One text in the user's language. It opens the id file each time, so keep it out of loops over records.
UnicodeString Text(EIDS id);

/// The text with `list` at its "%1". When the id file lacks the text or its "%1", `builtIn` carries the list, so that
/// no translation can hide what the list names.
UnicodeString TextWithList(EIDS id, const UnicodeString& builtIn, const UnicodeString& list);

/// The text with the file's path, as the user knows it, at its "%1" and the cause of the system's error code in the
/// user's words at its "%2". A code without words of ours keeps the system's text.
UnicodeString FileProblemText(EIDS id, const UnicodeString& path, std::uint32_t errorCode);

/// Modal message boxes with one OK button.
void ShowInformation(const UnicodeString& text);
void ShowWarning(const UnicodeString& text);
void ShowError(const UnicodeString& text);

/// Modal confirmation boxes. True for Yes and for OK.
bool AskYesNo(const UnicodeString& text);
bool AskOkCancel(const UnicodeString& text);
/// A warning that asks.
bool WarnYesNo(const UnicodeString& text);

}  // namespace F6500
