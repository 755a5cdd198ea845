#include "BTL/system/BTL_SYS_FileUtilities.h"

#include <algorithm>

#include "BTL/core/UTL_Assert.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_MessageBox.h"
#include "BTL/system/BTL_PathsUtilities.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"

namespace BTL {
namespace {

constexpr std::u16string_view kForbiddenCharacters = u"\\/:*?\"<>|";

constexpr std::u16string_view kDeviceNames[] = {
    u"AUX",  u"CON",  u"NUL",  u"PRN",  u"COM1", u"COM2", u"COM3", u"COM4", u"COM5", u"COM6", u"COM7",
    u"COM8", u"COM9", u"LPT1", u"LPT2", u"LPT3", u"LPT4", u"LPT5", u"LPT6", u"LPT7", u"LPT8", u"LPT9",
};

}  // namespace

bool IsFileNameCharValid(char16_t c) {
    return kForbiddenCharacters.find(c) == kForbiddenCharacters.npos;
}

bool IsFileNameValid(const UnicodeString& name) {
    return std::ranges::all_of(name, IsFileNameCharValid) &&
           std::ranges::count(kDeviceNames, ExtractFileName(name, true).view()) == 0;
}

bool IsFileNameValidOrMessageBox(const UnicodeString& name, const UnicodeString& message) {
    const bool valid = IsFileNameValid(name);
    if (!valid) {
        MessageBox1_VA(message, MB_ICONERROR, name.c_str());
    }
    return valid;
}

UnicodeString GetValidFileName(const UnicodeString& name, char replacement) {
    const auto unfit = [](char16_t c) { return !IsFileNameCharValid(c) || c == u'\n' || c == u'\r'; };
    UnicodeString valid = name;
    std::ranges::replace_if(valid, unfit, UnicodeString(AnsiString(replacement))[1]);
    return valid;
}

UnicodeString ExtractFileName(const UnicodeString& path, bool withoutExtension) {
    const UnicodeString name = ::ExtractFileName(path);
    const int dot = withoutExtension ? name.LastDelimiter(u".") : 0;
    return dot > 0 ? name.SubString(1, dot - 1) : name;
}

UnicodeString FileNameAddDate(const UnicodeString& path) {
    return ::ExtractFilePath(path) + ExtractFileName(path, true) + FormatDateTime(u"_yyyy-mm-dd_hh-mm-ss", Now()) +
           ExtractFileExt(path);
}

bool IsNetPath(const UnicodeString& path) {
    constexpr int kDriveColon = 2;
    const UnicodeString extendedPrefix = u"\\\\?\\";
    const int colon = path.Pos(u':');
    if (path.Length() > extendedPrefix.Length() && path.StartsWith(extendedPrefix)) {
        return colon != extendedPrefix.Length() + kDriveColon;
    }
    const bool namesServer = path.Length() > 2 && (path.StartsWith(u"\\\\") || path.StartsWith(u"//"));
    return namesServer || colon > kDriveColon;
}

bool FileExistsEx(const UnicodeString& path, bool showMessage) {
    const bool exists = FileExists(path);
    if (!exists && showMessage) {
        Ci18nRep::MessageBox1_VASect(kSectionBTL, u"kIDS_FileNotFound", MB_ICONERROR,
                                     platform::ShownPath(path).c_str());
    }
    return exists;
}

void CheckFileExists(const UnicodeString& path) {
    if (!FileExists(path)) {
        throw Exception(IsIDSLoaded() ? I18N_ValueEvalSect(kSectionBTL, u"kIDS_CheckFileExists_FileNotFound",
                                                           platform::ShownPath(path))
                                      : u"File not found: " + platform::ShownPath(path));
    }
}

bool FileReadOnly(const UnicodeString& path) {
    const int attributes = FileGetAttr(path);
    return attributes != faInvalid && (attributes & faReadOnly);
}

std::int64_t GetFileSize(const UnicodeString& path) {
    return TFileStream(path, fmOpenRead | fmShareDenyNone).getSize();
}

bool PathExists(const UnicodeString& path) {
    if (path.LastDelimiter(u"*?") > 0) {
        return !FindAll(DelPathDelimiter(path), faHidden | faDirectory).empty();
    }
    const int attributes = FileGetAttr(path);
    return attributes != faInvalid && !(attributes & faSysFile);
}

bool CreateDirectoryW(const UnicodeString& path) {
    return CreateDir(path);
}

bool CreatePath(const UnicodeString& path) {
    return path.IsEmpty() || ForceDirectories(path);
}

bool CreatePath(const UnicodeString& base, const UnicodeString& subPath) {
    return (base.IsEmpty() || PathExists(base) || CreateDirectoryW(base)) && CreatePath(base + subPath);
}

int FileSetAttrOn(const UnicodeString& path, int bits) {
    return FileSetAttr(path, FileGetAttr(path) | bits);
}

int FileSetAttrOff(const UnicodeString& path, int bits) {
    return FileSetAttr(path, FileGetAttr(path) & ~bits);
}

bool DeleteFileW(const UnicodeString& path) {
    const int answer = Ci18nRep::MessageBox1_VASect(kSectionBTL, u"kIDS_DeleteFileQuestion", MB_YESNO | MB_ICONQUESTION,
                                                    platform::ShownPath(path).c_str());
    return answer == IDYES && DeleteFile(path);
}

bool FindFiles(const UnicodeString& mask, int attributes, TStrings* list, bool clear) {
    if (!UTL::Verify(list, "BTL_SYS_FileUtilities", __LINE__)) {
        return false;
    }
    if (clear) {
        list->Clear();
    }
    const int formerCount = list->getCount();
    for (const TSearchRec& entry : FindAll(mask, attributes)) {
        list->Add(entry.Name);
    }
    return list->getCount() > formerCount;
}

bool FindFiles(const UnicodeString& mask, TStrings* list, bool clear) {
    return FindFiles(mask, faAnyFile, list, clear);
}

bool GetFiles(const UnicodeString& folder, const UnicodeString& mask, TStrings* list) {
    return FindFiles(AddPathDelimiter(folder) + mask, faAnyFile & ~faDirectory, list, true);
}

}  // namespace BTL
