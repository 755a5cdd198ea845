#pragma once

#include "platform/rtl/Strings.h"
#include "platform/win/Shell.h"

class TStrings;

namespace WIN {

/// Makes `list` the dropped files, and ends the drop.
void DragQueryFiles(HDROP drop, TStrings* list);

// Each raises XWinError when the shell refuses.
UnicodeString FindExecutableW(const UnicodeString& file);
int ShellExecuteW(const UnicodeString& operation, const UnicodeString& file, const UnicodeString& parameters,
                  const UnicodeString& folder, int showCommand);
int ShellOpen(const UnicodeString& file);
int ShellPrint(const UnicodeString& file);
int ShellExplore(const UnicodeString& folder, const UnicodeString& parameters = {});

/// The text for a result of ::ShellExecute; empty for a success.
UnicodeString ShellErrorMessage(int result, const UnicodeString& context);

}  // namespace WIN
