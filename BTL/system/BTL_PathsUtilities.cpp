#include "BTL/system/BTL_PathsUtilities.h"

#include "BTL/collections/BTL_STR_StringPairs.h"
#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"

namespace BTL {
namespace {

bool EndsInDelimiter(const UnicodeString& path) {
    return path.EndsWith(u"\\") || path.EndsWith(u"/");
}

}  // namespace

UnicodeString AddPathDelimiter(const UnicodeString& path) {
    return path.IsEmpty() || EndsInDelimiter(path) ? path : path + PathDelim;
}

UnicodeString DelPathDelimiter(const UnicodeString& path) {
    return EndsInDelimiter(path) ? path.SubString(1, path.Length() - 1) : path;
}

UnicodeString GetFullPath(const UnicodeString& path) {
    return ::ExtractFilePath(path).IsEmpty() ? path : ExpandFileName(path);
}

UnicodeString ExtractFilePath(const UnicodeString& fileName) {
    return GetFullPath(::ExtractFilePath(fileName));
}

UnicodeString GetEndSubPath(const UnicodeString& path, int count) {
    const UnicodeString full = AddPathDelimiter(GetFullPath(path));
    int skipped = full.Length();
    for (; count > 0 && skipped > 0; --count) {
        skipped = full.SubString(1, skipped - 1).LastDelimiter(u"\\");
    }
    return full.SubString(skipped + 1);
}

void AddDefaultPathMacrosTo(CStringPairs& pairs) {
    pairs.Add(u"%Root", GetRootPath());
    pairs.Add(u"%Bin", GetBinPath());
    pairs.Add(u"%AddIns", GetAddInsPath());
    pairs.Add(u"%ProgramData", GetProgramDataPath());
    pairs.Add(u"%TestData", GetTestDataPath());
    pairs.Add(u"%UserData", GetUserDataPath());
    pairs.Add(u"%Temp", GetTempPathW());
}

void AddDefaultPathMacrosTo2(CStringPairs& pairs) {
    AddDefaultPathMacrosTo(pairs);
    pairs.Add(u"%DATA", GetUserDataPath());
    pairs.Add(u"%PDATA", GetProgramDataPath());
    pairs.Add(u"%TDATA", GetTestDataPath());
}

UnicodeString ReplaceMacroToPath(const UnicodeString& text) {
    CStringPairs macros;
    AddDefaultPathMacrosTo2(macros);
    return macros.ReplaceMacroToPath(text);
}

UnicodeString ReplacePathToMacro(const UnicodeString& text) {
    CStringPairs macros;
    AddDefaultPathMacrosTo(macros);
    return macros.ReplacePathToMacro(text);
}

}  // namespace BTL
