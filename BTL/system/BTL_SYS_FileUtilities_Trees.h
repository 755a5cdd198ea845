#pragma once

#include "platform/rtl/Strings.h"

class TProgressDLG;
class TStrings;

// Operations on whole folder trees. A folder may end in a backslash or not. An empty folder text fails at once,
// and no walk enters a symbolic link: the walks go from folder to open folder, so that a link swapped in while they
// run leads them nowhere. Each file is written under its exact name. A dialog may be null.
namespace BTL {

/// Without `recursive` every entry counts: folders, "." and ".." too.
int CountFiles(const UnicodeString& folder, bool recursive);

/// Deletes the files of one folder that match. True when none of them is left, also for a missing folder.
bool DeleteAllFiles(const UnicodeString& folder, const UnicodeString& mask);
/// Deletes what it can of the tree, except hidden folders. True when the folder itself is gone.
bool DeleteFolder(const UnicodeString& folder);
bool RemovePath(const UnicodeString& folder);

/// Copies what it can, over existing files; a link is copied as a link. False when anything was not copied,
/// and for a target inside the source.
bool CopyPathExt(const UnicodeString& source, const UnicodeString& target, TProgressDLG* dialog);
bool CopyPath(const UnicodeString& source, const UnicodeString& target);
/// An empty message stands for the standard one.
bool CopyPathProgressed(const UnicodeString& source, const UnicodeString& target, const UnicodeString& message);

constexpr int kMoveNotAttempted = -1;
constexpr int kMoveFailed = -2;
/// Moves the files of the tree straight into `target` and gives their number. It stops at the first failure. When the
/// target lies in the tree, its own files stay.
int MoveFiles(const UnicodeString& source, const UnicodeString& target, bool throwOnError);
/// Renames a folder or file, after creating the parent of `target`.
bool MoveDir(const UnicodeString& source, const UnicodeString& target);
/// The same for folders that end in a delimiter.
bool MovePath(const UnicodeString& source, const UnicodeString& target);

/// Looks, depth first, for a file of exactly that name. `foundIn` is its folder, without a final backslash.
bool SearchDirForFile(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundIn);
bool SearchDirForFileExt(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundIn,
                         TProgressDLG* dialog);

/// Appends the full paths of the files that match, passing over what is hidden. True when there were any.
bool SearchDirForFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* list);
bool SearchDirForFilesExt(const UnicodeString& folder, const UnicodeString& mask, TStrings* list, TProgressDLG* dialog);
bool SearchDirForFilesProgressed(const UnicodeString& folder, const UnicodeString& mask, TStrings* list,
                                 const UnicodeString& message);

/// Sets or clears attributes on every file it can, pumping messages. Gives 0 or the first error code, and leaves
/// `folder` the current one.
int DirSetAttr(const UnicodeString& folder, int bits, bool on);
int DirSetAttrOn(const UnicodeString& folder, int bits);
int DirSetAttrOff(const UnicodeString& folder, int bits);

}  // namespace BTL
