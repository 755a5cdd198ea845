#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/Strings.h"
#include "platform/win/Files.h"

namespace platform {

/// A folder held open, for walks through a tree. Its operations take the bare name of one of its own entries, exactly
/// as written, and never follow a symbolic link: a walk that goes from folder to folder this way stays inside its
/// tree, whatever is renamed or linked in while it runs. A failure sets the last error. Each operation does what the
/// function of the same name in Files.h does, for an entry of this folder.
class TOpenFolder {
public:
    TOpenFolder() = default;
    TOpenFolder(TOpenFolder&& other) noexcept;
    TOpenFolder& operator=(TOpenFolder other) noexcept;
    ~TOpenFolder();

    /// Follows links on the way, for the path is the caller's choice. A folder that is open is closed first.
    bool Open(const UnicodeString& path);
    /// Not when the entry is a link.
    bool OpenSubfolder(const TOpenFolder& parent, const UnicodeString& name);
    /// Creates the subfolder when it is missing, then opens it as above.
    bool CreateSubfolder(const TOpenFolder& parent, const UnicodeString& name);

    /// The path that it was opened by, joined with the names of the subfolders. Only for showing.
    const UnicodeString& getPath() const { return path_; }
    /// Whether both are the same folder, by whatever paths.
    bool IsSameFolder(const TOpenFolder& other) const;

    /// As FindAll of the folder and the mask.
    std::vector<TSearchRec> Entries(const UnicodeString& mask, int attributes) const;

    bool DeleteFile(const UnicodeString& name) const;
    /// Removes an empty subfolder; not a link.
    bool RemoveSubfolder(const UnicodeString& name) const;
    /// Gives 0 or the error code. A link is refused.
    int FileSetAttr(const UnicodeString& name, int attributes) const;
    /// Copies the entry into `target`, under the same name. A link in its place is replaced, never written through.
    bool CopyFile(const UnicodeString& name, const TOpenFolder& target, bool failIfExists) const;
    bool CopySymbolicLink(const UnicodeString& name, const TOpenFolder& target) const;
    /// Moves the entry into `target`, under the same name.
    bool MoveFile(const UnicodeString& name, const TOpenFolder& target) const;

private:
    int descriptor_ = -1;
    UnicodeString path_;
};

/// For tests: runs each time that a folder has been listed, before anything acts on its entries. Empty, it runs
/// nothing.
void SetFolderListedHook(std::function<void(const UnicodeString& folder)> hook);

}  // namespace platform
