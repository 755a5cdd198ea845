#pragma once

#include <cstdint>

#include "BTL/system/WIN_SYS_Utilities.h"
#include "platform/rtl/Strings.h"
#include "platform/win/Module.h"

namespace BTL {

// A result whose name ends in Path has a backslash appended.
UnicodeString GetCurrentDirectoryW();
UnicodeString GetCurrentPath();
UnicodeString GetWindowsDirectoryW();
UnicodeString GetWindowsPath();
/// The variable "TEMP", or else the system's temporary folder.
UnicodeString GetWindowsTempPath();
/// Empty for an unknown shell folder.
UnicodeString GetShellPath(int csidl);
UnicodeString GetCommonAppDataPath();

// A null module is the running executable.
UnicodeString GetModuleFileNameW(HINSTANCE module);
UnicodeString GetModuleFileName2(HINSTANCE module);
UnicodeString GetModulePath(HINSTANCE module);

using WIN::CreateProcessW;
using WIN::WinExecAndWait;

/// The file name, without folder, of the process's executable; empty when there is no such process.
UnicodeString GetProcessName(std::uint32_t processId);
/// The name is compared with case.
bool ProcessIsRunning(const UnicodeString& name);
/// Starts the executable again and ends the application. Raises WIN::XWinError, and goes on, when it cannot.
void RestartApplication();

UnicodeString GetSystemMessage(std::uint32_t code);
UnicodeString GetLastError();
void ThrowLastError(const char* file, int line);

}  // namespace BTL
