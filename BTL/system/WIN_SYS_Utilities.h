#pragma once

#include "platform/rtl/Strings.h"
#include "platform/win/Processes.h"
#include "platform/win/SystemInformation.h"

// "Raises" means ThrowLastError. 8-bit arguments convert by themselves.
namespace WIN {

// With an empty `application` the program is the first word of the command line; quote it when it holds blanks.
// The show mode is a wish that the desktop is free to ignore, and ours does.
bool CreateProcessW(const UnicodeString& application, const UnicodeString& commandLine,
                    const UnicodeString& currentFolder, int showMode);
bool CreateProcessW(const UnicodeString& application, const UnicodeString& commandLine, int showMode);
bool CreateProcessW(const UnicodeString& application, const UnicodeString& commandLine, PROCESS_INFORMATION& info);
/// Starts the program in the folder of `application`. Raises when it cannot.
void ExecApplication(const UnicodeString& application, const UnicodeString& commandLine, int showMode);
/// Blocks, without pumping messages, until the program has ended. Raises when it cannot start it.
bool ExecAndWait(const UnicodeString& application, const UnicodeString& commandLine, int showMode);
bool WinExecAndWait(const UnicodeString& commandLine, int showMode = SW_SHOWNORMAL);

// On failure: false with `name` unchanged, an empty text, or (TLE) raises.
bool GetUserNameW(UnicodeString& name);
bool GetUserNameW(AnsiString& name);
UnicodeString GetUserNameW();
AnsiString GetUserNameA();
UnicodeString GetUserNameWTLE();
AnsiString GetUserNameATLE();

/// The variable "USERDNSDOMAIN".
bool GetDomainName(UnicodeString& name);
UnicodeString GetDomainNameW();

/// The DNS host name. Raises.
UnicodeString GetComputerNameW();
/// The NetBIOS name. Raises.
AnsiString GetComputerNameA();

bool IsNT();
bool IsVista();

/// The user's folder with exactly this name, such as "Desktop", without a final backslash; empty when there is none.
UnicodeString GetUserShellFolderPathW(const UnicodeString& name);
AnsiString GetUserShellFolderPathA(const AnsiString& name);

/// Raises.
void GlobalMemoryStatus(MEMORYSTATUSEX& status);

}  // namespace WIN
