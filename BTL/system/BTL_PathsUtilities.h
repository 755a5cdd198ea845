#pragma once

#include "platform/rtl/Strings.h"

namespace BTL {

class CStringPairs;

/// Appends a backslash, unless the text is empty or ends in a backslash or slash.
UnicodeString AddPathDelimiter(const UnicodeString& path);
/// Removes one final backslash or slash.
UnicodeString DelPathDelimiter(const UnicodeString& path);

/// The absolute path. A bare file name stays as it is.
UnicodeString GetFullPath(const UnicodeString& path);
/// The absolute folder of a file with its final backslash; empty for a bare file name.
UnicodeString ExtractFilePath(const UnicodeString& fileName);
/// The last `count` components of the full path, each followed by a backslash.
UnicodeString GetEndSubPath(const UnicodeString& path, int count);

/// Appends "%Root", "%Bin", "%AddIns", "%ProgramData", "%TestData", "%UserData" and "%Temp" with their folders.
void AddDefaultPathMacrosTo(CStringPairs& pairs);
/// The same, and then the short forms "%DATA", "%PDATA" and "%TDATA".
void AddDefaultPathMacrosTo2(CStringPairs& pairs);

// Each makes one replacement at most: that of the first macro in the list that applies.
UnicodeString ReplaceMacroToPath(const UnicodeString& text);
/// Never gives a short form.
UnicodeString ReplacePathToMacro(const UnicodeString& text);

}  // namespace BTL
