#pragma once

#include "platform/rtl/Strings.h"

constexpr int CSIDL_DESKTOP = 0;
constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_DESKTOPDIRECTORY = 16;
constexpr int CSIDL_APPDATA = 26;
constexpr int CSIDL_LOCAL_APPDATA = 28;
constexpr int CSIDL_COMMON_APPDATA = 35;
constexpr int CSIDL_WINDOWS = 36;
constexpr int CSIDL_PROGRAM_FILES = 38;
constexpr int CSIDL_PROFILE = 40;
constexpr int CSIDL_COMMON_DOCUMENTS = 46;

/// The XDG counterpart of a shell folder, without a final backslash. It need not exist. Empty for an unknown id.
UnicodeString SHGetFolderPath(int csidl);

/// The folder for temporary files of any program, without a final backslash.
UnicodeString GetSystemTempFolder();
