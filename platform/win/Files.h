#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/Strings.h"

// Files and folders, named in Windows form. A function that fails sets the thread's last error.

constexpr int faInvalid = -1;
constexpr int faReadOnly = 0x01;  ///< Nobody may write the file. Honoured for the superuser too.
constexpr int faHidden = 0x02;    ///< The name begins with a dot.
constexpr int faSysFile = 0x04;   ///< A device, pipe or socket.
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;  ///< Every ordinary file.
constexpr int faAnyFile = 0x1FF;
constexpr int faSymLink = 0x400;  ///< Reported by a search, beside the attributes of the link's target.

/// True for anything but a folder. Follows links.
bool FileExists(const UnicodeString& fileName);
bool DirectoryExists(const UnicodeString& folder);
bool IsSymbolicLink(const UnicodeString& path);

/// The attributes, or faInvalid. Follows links.
int FileGetAttr(const UnicodeString& path);
/// Only faReadOnly can change; the other attributes follow from the file's name and kind. Gives 0 or the error code,
/// which is ERROR_NOT_SUPPORTED when the file should also become hidden or a system file.
int FileSetAttr(const UnicodeString& path, int attributes);

/// Refuses a read-only file. A link is removed itself, never its target.
bool DeleteFile(const UnicodeString& fileName);
/// Copies contents, read-only state and time of last change. A failure leaves an existing target as it was;
/// a read-only target and the source itself are refused.
bool CopyFile(const UnicodeString& source, const UnicodeString& target, bool failIfExists);
/// Makes `target` a link to wherever the link `source` points. It replaces a file or link.
bool CopySymbolicLink(const UnicodeString& source, const UnicodeString& target);
/// Moves a file or folder; a file also to another file system. Never replaces.
bool MoveFile(const UnicodeString& source, const UnicodeString& target);

bool CreateDir(const UnicodeString& folder);
/// Creates the folder with all missing parents. True when it exists afterwards.
bool ForceDirectories(const UnicodeString& folder);
/// Removes an empty folder.
bool RemoveDir(const UnicodeString& folder);

/// Without a final backslash, except in the root.
UnicodeString GetCurrentDir();
bool SetCurrentDir(const UnicodeString& folder);

/// Whether the volume with this root ("Z:\") can be read.
bool GetVolumeInformationW(const UnicodeString& root);

struct TFileDate {
    int Year;
    int Month;
    int Day;
};
/// The day (UTC) on which the file was made; that of its last change where the file system does not know.
std::optional<TFileDate> GetFileCreationDate(const UnicodeString& fileName);

struct TSearchRec {
    UnicodeString Name;  ///< Without its folder.
    int Attr = 0;
    std::int64_t Size = 0;
};

/// The entries that match `pathAndMask`, whose last part may hold "*" and "?", in the order of their names. Case
/// is ignored and "*.*" matches every name, "." and ".." included. Hidden entries, system files and folders are
/// listed only where `attributes` has their bit. An empty result sets the last error.
std::vector<TSearchRec> FindAll(const UnicodeString& pathAndMask, int attributes);

namespace platform {

/// Gives a settings file new content in one step, so that a writer who fails or is killed leaves the former content.
/// Without content, a missing file stays missing.
bool ReplaceFileContent(const UnicodeString& fileName, const AnsiString& bytes);

/// Makes the next writer at `fileName` make a file of its own: a symbolic link in its place is removed, and the file
/// that it points to, wherever that is, stays as it was. Every write that makes a file anew goes through it, so that no
/// link can lead a write elsewhere. True when no link is left there; a failure sets the last error.
bool DetachFromLink(const UnicodeString& fileName);
/// The native path for a stream of the standard library that makes or appends to the file, after DetachFromLink.
std::string NativePathToWrite(const UnicodeString& fileName);

/// Whether `path`, which need not exist, is the existing `folder` or lies below it, by whatever links.
bool IsInsideFolder(const UnicodeString& path, const UnicodeString& folder);

}  // namespace platform
