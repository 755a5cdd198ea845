#pragma once

#include <cstdint>

#include "platform/rtl/Strings.h"
#include "platform/win/Files.h"

class TStrings;

// Single files and folders. BTL_SYS_FileUtilities_Trees.h has the operations on whole trees.
namespace BTL {

bool IsFileNameCharValid(char16_t c);
/// False for a forbidden character, and for a device name such as "CON.txt" (in upper case only).
bool IsFileNameValid(const UnicodeString& name);
/// Shows `message`, a printf format that receives the name, when the name is not valid.
bool IsFileNameValidOrMessageBox(const UnicodeString& name, const UnicodeString& message);
/// Replaces forbidden characters and line breaks.
UnicodeString GetValidFileName(const UnicodeString& name, char replacement);
UnicodeString ExtractFileName(const UnicodeString& path, bool withoutExtension);
/// Puts the local time, as "_2024-05-03_14-05-09", before the extension.
UnicodeString FileNameAddDate(const UnicodeString& path);
bool IsNetPath(const UnicodeString& path);

using ::FileExists;
bool FileExistsEx(const UnicodeString& path, bool showMessage);
/// Raises Exception, naming the path, when the file is missing.
void CheckFileExists(const UnicodeString& path);
/// False for a missing file.
bool FileReadOnly(const UnicodeString& path);
/// Raises when the file cannot be opened.
std::int64_t GetFileSize(const UnicodeString& path);
/// True for a folder, and for a file too.
bool PathExists(const UnicodeString& path);

bool CreateDirectoryW(const UnicodeString& path);
/// Creates every missing folder. True when all exist afterwards, and for an empty path.
bool CreatePath(const UnicodeString& path);
/// The parent of `base` must exist. No delimiter is put between `base` and `subPath`.
bool CreatePath(const UnicodeString& base, const UnicodeString& subPath);

// Each gives 0 or the error code.
int FileSetAttrOn(const UnicodeString& path, int bits);
int FileSetAttrOff(const UnicodeString& path, int bits);

/// Asks the user first. True when the file was deleted.
bool DeleteFileW(const UnicodeString& path);

/// Adds the bare names that a search for `mask`, a path with wildcards, finds. True when it found any.
bool FindFiles(const UnicodeString& mask, int attributes, TStrings* list, bool clear);
bool FindFiles(const UnicodeString& mask, TStrings* list, bool clear);
/// Makes `list` the bare names of the folder's files that match. True when there are any.
bool GetFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* list);

}  // namespace BTL
