#include "BTL/system/BTL_SYS_FileUtilities_Trees.h"

#include "BTL/dialogs/BTL_CProgressDialog.h"
#include "BTL/dialogs/BTL_ProgressDLG.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_PathsUtilities.h"
#include "BTL/system/BTL_SYS_FileUtilities.h"
#include "BTL/system/WIN_Error.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/win/Clock.h"
#include "platform/win/LastError.h"
#include "platform/win/OpenFolder.h"
#include "platform/win/Paths.h"

namespace BTL {
namespace {

constexpr int kInitialBarMaximum = 30;
constexpr int kDialogWidth = 500;
constexpr int kDonePauseMs = 500;

/// Empty, with the last error set, for a folder that cannot be read and for the empty text.
std::vector<TSearchRec> Entries(const UnicodeString& folder, int attributes, const UnicodeString& mask = u"*") {
    if (folder.IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return {};
    }
    return FindAll(AddPathDelimiter(folder) + mask, attributes);
}

bool IsDots(const TSearchRec& entry) {
    return entry.Name == u"." || entry.Name == u"..";
}

/// Whether a walk goes down into it.
bool IsSubfolder(const TSearchRec& entry) {
    return (entry.Attr & (faDirectory | faSymLink)) == faDirectory && !IsDots(entry);
}

UnicodeString Join(const UnicodeString& folder, const TSearchRec& entry) {
    return AddPathDelimiter(folder) + entry.Name;
}

void ShowFolder(TProgressDLG* dialog, const UnicodeString& folder) {
    if (dialog) {
        dialog->SetText2(platform::ShownPath(folder));
    }
}

void Advance(TProgressDLG* dialog) {
    if (dialog) {
        dialog->IncPosition(1);
    }
}

template <class Work>
bool WithProgress(const UnicodeString& folder, const UnicodeString& message, const char16_t* standardMessageId,
                  const char16_t* doneId, Work work) {
    CProgressDialog dialog;
    // It shows paths, in which nothing is markup.
    dialog->fLabel2->SetTextHasAttributes(false);
    dialog.Prepare(kInitialBarMaximum, false, false, Application->getTitle(),
                   message.IsEmpty() ? I18N_Value(kSectionBTL, standardMessageId) : message, u" ", nullptr,
                   kDialogWidth);
    dialog.setMax(CountFiles(folder, true));
    dialog.Start(0);
    const bool result = work(dialog.GetForm());
    dialog.setText1(I18N_Value(kSectionBTL, doneId));
    Sleep(kDonePauseMs);
    dialog.Stop();
    return result;
}

bool CopyTree(const platform::TOpenFolder& source, const platform::TOpenFolder& target, TProgressDLG* dialog) {
    ShowFolder(dialog, target.getPath());
    const auto entries = source.Entries(u"*", faAnyFile);
    bool complete = !entries.empty();
    for (const TSearchRec& entry : entries) {
        if (IsSubfolder(entry)) {
            platform::TOpenFolder from;
            platform::TOpenFolder to;
            complete &= from.OpenSubfolder(source, entry.Name) && to.CreateSubfolder(target, entry.Name) &&
                        CopyTree(from, to, dialog);
        } else if (!IsDots(entry)) {
            complete &= entry.Attr & faSymLink ? source.CopySymbolicLink(entry.Name, target)
                                               : source.CopyFile(entry.Name, target, false);
            Advance(dialog);
        }
    }
    return complete;
}

/// Deletes what it can inside the folder.
void DeleteContents(const platform::TOpenFolder& folder) {
    for (const TSearchRec& entry : folder.Entries(u"*", faAnyFile & ~faDirectory)) {
        folder.DeleteFile(entry.Name);
    }
    // Hidden folders are spared, and so keep the folders above them.
    for (const TSearchRec& entry : folder.Entries(u"*", faDirectory)) {
        if (entry.Attr & faSymLink) {
            folder.DeleteFile(entry.Name);
        } else if (!IsDots(entry)) {
            // One that cannot be opened may still be empty.
            if (platform::TOpenFolder subfolder; subfolder.OpenSubfolder(folder, entry.Name)) {
                DeleteContents(subfolder);
            }
            folder.RemoveSubfolder(entry.Name);
        }
    }
}

int SetTreeAttributes(const platform::TOpenFolder& folder, int bits, bool on) {
    const auto entries = folder.Entries(u"*", faAnyFile);
    int firstError = entries.empty() ? static_cast<int>(::GetLastError()) : 0;
    for (const TSearchRec& entry : entries) {
        Application->ProcessMessages();
        int error = 0;
        if (platform::TOpenFolder subfolder; IsSubfolder(entry)) {
            error = subfolder.OpenSubfolder(folder, entry.Name) ? SetTreeAttributes(subfolder, bits, on)
                                                                : static_cast<int>(::GetLastError());
        } else if (!(entry.Attr & (faDirectory | faSymLink))) {
            error = folder.FileSetAttr(entry.Name, on ? entry.Attr | bits : entry.Attr & ~bits);
        }
        firstError = firstError != 0 ? firstError : error;
    }
    return firstError;
}

/// Moves the files of the tree, those of each folder before those of its subfolders, in the order of a search; the
/// target itself is passed over. False at the first failure.
bool MoveTree(const platform::TOpenFolder& source, const platform::TOpenFolder& target, int& moved) {
    for (const TSearchRec& entry : source.Entries(u"*", faSysFile)) {
        if (!source.MoveFile(entry.Name, target)) {
            return false;
        }
        ++moved;
    }
    for (const TSearchRec& entry : source.Entries(u"*", faDirectory)) {
        platform::TOpenFolder subfolder;
        if (IsSubfolder(entry) && subfolder.OpenSubfolder(source, entry.Name) && !subfolder.IsSameFolder(target) &&
            !MoveTree(subfolder, target, moved)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int CountFiles(const UnicodeString& folder, bool recursive) {
    const CHourGlassCursor busy;
    int count = 0;
    for (const TSearchRec& entry : Entries(folder, faAnyFile)) {
        if (recursive && IsSubfolder(entry)) {
            count += CountFiles(Join(folder, entry), true);
        } else if (!recursive || !IsDots(entry)) {
            ++count;
        }
    }
    return count;
}

bool DeleteAllFiles(const UnicodeString& folder, const UnicodeString& mask) {
    platform::TOpenFolder opened;
    if (!opened.Open(folder)) {
        return ::GetLastError() != ERROR_ACCESS_DENIED;
    }
    const auto entries = opened.Entries(mask, faAnyFile & ~faDirectory);
    bool complete = !entries.empty() || ::GetLastError() != ERROR_ACCESS_DENIED;
    for (const TSearchRec& entry : entries) {
        complete &= opened.DeleteFile(entry.Name);
    }
    return complete;
}

bool DeleteFolder(const UnicodeString& folder) {
    if (IsSymbolicLink(folder)) {
        return DeleteFile(folder);
    }
    if (platform::TOpenFolder opened; opened.Open(folder)) {
        DeleteContents(opened);
    }
    return RemoveDir(folder);
}

bool RemovePath(const UnicodeString& folder) {
    return DeleteFolder(folder);
}

bool CopyPathExt(const UnicodeString& source, const UnicodeString& target, TProgressDLG* dialog) {
    // A copy into the tree itself would never end.
    platform::TOpenFolder from;
    platform::TOpenFolder to;
    return !target.IsEmpty() && !platform::IsInsideFolder(target, source) && from.Open(source) && CreatePath(target) &&
           to.Open(target) && CopyTree(from, to, dialog);
}

bool CopyPath(const UnicodeString& source, const UnicodeString& target) {
    return CopyPathExt(source, target, nullptr);
}

bool CopyPathProgressed(const UnicodeString& source, const UnicodeString& target, const UnicodeString& message) {
    return WithProgress(source, message, u"kIDS_CopyFolderMsg", u"kIDS_CopyFolderDone",
                        [&](TProgressDLG* dialog) { return CopyPathExt(source, target, dialog); });
}

int MoveFiles(const UnicodeString& source, const UnicodeString& target, bool throwOnError) {
    if (DelPathDelimiter(source).IsEmpty() || DelPathDelimiter(target).IsEmpty() || !PathExists(source)) {
        return kMoveNotAttempted;
    }
    CreatePath(target);
    platform::TOpenFolder from;
    platform::TOpenFolder to;
    int moved = 0;
    if (!from.Open(source) || !to.Open(target) || !MoveTree(from, to, moved)) {
        if (throwOnError) {
            WIN::ThrowLastError();
        }
        return kMoveFailed;
    }
    return moved;
}

bool MoveDir(const UnicodeString& source, const UnicodeString& target) {
    return CreatePath(::ExtractFilePath(DelPathDelimiter(target))) && MoveFile(source, target);
}

bool MovePath(const UnicodeString& source, const UnicodeString& target) {
    return MoveDir(DelPathDelimiter(source), DelPathDelimiter(target));
}

bool SearchDirForFile(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundIn) {
    return SearchDirForFileExt(folder, fileName, foundIn, nullptr);
}

bool SearchDirForFileExt(const UnicodeString& folder, const UnicodeString& fileName, UnicodeString& foundIn,
                         TProgressDLG* dialog) {
    ShowFolder(dialog, folder);
    for (const TSearchRec& entry : Entries(folder, faAnyFile)) {
        bool found = false;
        if (IsSubfolder(entry)) {
            found = SearchDirForFileExt(Join(folder, entry), fileName, foundIn, dialog);
        } else if (entry.Name == fileName) {
            found = true;
            foundIn = DelPathDelimiter(folder);
        }
        Advance(dialog);
        if (found) {
            return true;
        }
    }
    return false;
}

bool SearchDirForFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* list) {
    return SearchDirForFilesExt(folder, mask, list, nullptr);
}

bool SearchDirForFilesExt(const UnicodeString& folder, const UnicodeString& mask, TStrings* list,
                          TProgressDLG* dialog) {
    const int formerCount = list->getCount();
    ShowFolder(dialog, folder);
    for (const TSearchRec& entry : Entries(folder, faSysFile, mask)) {
        list->Add(Join(folder, entry));
    }
    TStringList below;
    for (const TSearchRec& entry : Entries(folder, faDirectory)) {
        if (IsSubfolder(entry)) {
            SearchDirForFilesExt(Join(folder, entry), mask, &below, dialog);
        }
    }
    for (const UnicodeString& file : below.ToStringArray()) {
        list->Add(file);
        Advance(dialog);
    }
    return list->getCount() > formerCount;
}

bool SearchDirForFilesProgressed(const UnicodeString& folder, const UnicodeString& mask, TStrings* list,
                                 const UnicodeString& message) {
    return WithProgress(folder, message, u"kIDS_SearchFolderMsg", u"kIDS_SearchFolderDone",
                        [&](TProgressDLG* dialog) { return SearchDirForFilesExt(folder, mask, list, dialog); });
}

int DirSetAttr(const UnicodeString& folder, int bits, bool on) {
    const UnicodeString fullPath = ExpandFileName(folder);
    SetCurrentDir(fullPath);
    platform::TOpenFolder opened;
    return opened.Open(fullPath) ? SetTreeAttributes(opened, bits, on) : static_cast<int>(::GetLastError());
}

int DirSetAttrOn(const UnicodeString& folder, int bits) {
    return DirSetAttr(folder, bits, true);
}

int DirSetAttrOff(const UnicodeString& folder, int bits) {
    return DirSetAttr(folder, bits, false);
}

}  // namespace BTL
