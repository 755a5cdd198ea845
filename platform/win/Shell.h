#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Strings.h"

// Documents, addresses and mail go to the desktop's own programs, always as an argument vector.

// Shell results of kShellErrorLimit or below are errors.
constexpr int kShellErrorLimit = 32;
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int SE_ERR_BADFORMAT = 11;
constexpr int SE_ERR_SHARE = 26;
constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
constexpr int SE_ERR_DDETIMEOUT = 28;
constexpr int SE_ERR_DDEFAIL = 29;
constexpr int SE_ERR_DDEBUSY = 30;
constexpr int SE_ERR_NOASSOC = 31;
constexpr int SE_ERR_DLLNOTFOUND = 32;

/// Starts a program with `parameters` (a command line's arguments), or opens a document, folder or address.
/// The verbs are "open" (also the empty one), "explore" and "print". Where a window appears is the desktop's affair.
/// "explorer.exe" with "/select," and "hh.exe" stand for the desktop's file manager and help viewer.
int ShellExecute(const UnicodeString& verb, const UnicodeString& file, const UnicodeString& parameters = {},
                 const UnicodeString& folder = {});

/// The program that opens the existing `file`: the file itself if it is one, else the desktop's opener.
int FindExecutable(const UnicodeString& file, UnicodeString& program);

/// The address of a file for a browser: "file:///" and its native path, percent-encoded.
UnicodeString UrlCreateFromPath(const UnicodeString& path);
/// Percent-encodes, as UTF-8, all but letters, digits, "-._~" and the characters of `keep`.
UnicodeString UrlEscape(const UnicodeString& text, const char* keep = "");

/// The files of one drop. Its receiver ends it with DragFinish.
struct TDroppedFiles {
    std::vector<UnicodeString> Names;
};
using HDROP = TDroppedFiles*;
void DragFinish(HDROP drop);

namespace platform {

/// A program to start, in native UTF-8 form. The first argument is the program.
struct Launch {
    std::vector<std::string> arguments;
    std::string folder;
};

/// Takes the place of the desktop: receives what the shell and mail functions would start, and says whether it did.
using Launcher = std::function<bool(const Launch&)>;

/// Returns the former launcher. An empty one stands for the real desktop.
Launcher SetLauncher(Launcher launcher);

}  // namespace platform
