#include "addin/dialogs/F6500_file_choice.h"

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/parser/F6500_text.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/Files.h"

namespace F6500 {
namespace {

bool IsDriveReady(const UnicodeString& drive) {
    return !drive.IsEmpty() && GetVolumeInformationW(IncludeTrailingPathDelimiter(drive));
}

UnicodeString StartFolder(const UnicodeString& lastPath) {
    const UnicodeString drive = ExtractFileDrive(lastPath);
    if (!IsDriveReady(drive)) {
        return GetCurrentDir();
    }
    const UnicodeString folder = ExtractFilePath(lastPath);
    return DirectoryExists(folder) ? folder : IncludeTrailingPathDelimiter(drive);
}

EIDS FilterFor(EFileKind fileKind, const UnicodeString& lastPath) {
    if (fileKind == EFileKind::FlkOnly) {
        return EIDS::FilterFlk;
    }
    return lastPath.Contains(u".escap") ? EIDS::FilterEscapFirst : EIDS::FilterFlkFirst;
}

bool IsExportFile(const UnicodeString& name, EFileKind fileKind) {
    const UnicodeString upper = name.UpperCase();
    return upper.Contains(u".FLK") || (fileKind != EFileKind::FlkOnly && upper.Contains(u".ESCAP"));
}

}  // namespace

UnicodeString ChooseImportFile(EFileKind fileKind) {
    CINIFile settings;
    UnicodeString path;
    try {
        TOpenDialog dialog(nullptr);
        dialog.setTitle(Text(EIDS::FileDialogTitle));
        dialog.setFilter(Text(FilterFor(fileKind, settings.ImportPath)));
        dialog.setFilterIndex(1);
        dialog.setInitialDir(StartFolder(settings.ImportPath));
        if (!dialog.Execute()) {
            return {};
        }
        path = dialog.getFileName();
    } catch (...) {
        // The file chosen last is not the user's answer: imported again, it would double its reports.
        ShowError(ReplaceFirst(Text(EIDS::MsgFileDialogFailed), u"%1", platform::CurrentExceptionMessage()));
        return {};
    }
    // The settings cannot hold a line end, and would refuse to be saved after an import that went well. The next
    // dialog then starts where the one before it did.
    if (!path.Contains(u"\n") && !path.Contains(u"\r")) {
        settings.SetImportPath(AnsiString(path));
    }
    return path;
}

std::optional<CImportFolder> ChooseImportFolder(EFileKind fileKind) {
    CImportFolder folder;
    if (!SelectDirectory({}, folder.Path)) {
        return std::nullopt;
    }
    for (const TSearchRec& entry : FindAll(IncludeTrailingPathDelimiter(folder.Path) + u"*", faArchive | faReadOnly)) {
        if (IsExportFile(entry.Name, fileKind)) {
            folder.Files.push_back(entry.Name);
        }
    }
    return folder;
}

}  // namespace F6500
