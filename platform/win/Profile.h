#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rtl/Strings.h"

// INI files.
//
// A file is in the ANSI code page unless it starts with the mark of UTF-16 or UTF-8. Section and key
// names are matched without case, and of two equal names the first counts. A file name without a folder lies in the
// user's configuration folder, and the empty name stands for "win.ini" there.
//
// Reads never fail: a file that is missing, unreadable or absurdly large has no sections. A parsed file is kept until
// it changes on disk, so reading is cheap. All functions may be called from any thread.

/// The value without the blanks around it, and without a pair of enclosing quotes. A key with an empty value gives
/// the empty text, not the default.
UnicodeString GetPrivateProfileString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& def,
                                      const UnicodeString& file);

/// The leading decimal or "0x" number of the value, 0 when it has none; the default for a missing or empty value.
std::int32_t GetPrivateProfileInt(const UnicodeString& section, const UnicodeString& key, std::int32_t def,
                                  const UnicodeString& file);

/// Names in the order of the file.
std::vector<UnicodeString> GetPrivateProfileSectionNames(const UnicodeString& file);
std::vector<UnicodeString> GetPrivateProfileKeyNames(const UnicodeString& section, const UnicodeString& file);

// A change replaces the file in one step and keeps its other lines and its encoding. On failure the file is as it
// was, the result is false and GetLastError tells why.

/// Refuses names and values that would not read back as this one key, such as a value with a line break.
bool WritePrivateProfileString(const UnicodeString& section, const UnicodeString& key, const UnicodeString& value,
                               const UnicodeString& file);

/// Deleting what is not there succeeds.
bool DeletePrivateProfileKey(const UnicodeString& section, const UnicodeString& key, const UnicodeString& file);
bool DeletePrivateProfileSection(const UnicodeString& section, const UnicodeString& file);

/// Waits until the file, if there is one, has reached the disk.
bool FlushPrivateProfile(const UnicodeString& file);

namespace platform {

/// As GetPrivateProfileString, for a caller that must tell a missing key from any value.
std::optional<UnicodeString> FindProfileString(const UnicodeString& section, const UnicodeString& key,
                                               const UnicodeString& file);

/// Reads never fail, so this tells a file that is there but cannot be read, such as one without the right to read it
/// or a folder in its place, from a missing one: false for the former, with the reason in the last error.
bool IsProfileReadable(const UnicodeString& file);

/// Forgets the parsed copy of the file, which frees its memory. Reads are up to date without this.
void DiscardProfileCache(const UnicodeString& file);

/// How many times a file has been parsed so far.
std::uint64_t ProfileParseCount();

}  // namespace platform
