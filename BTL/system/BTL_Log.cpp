#include "BTL/system/BTL_Log.h"

#include <fstream>

#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

namespace BTL {
namespace {

UnicodeString& LogFile() {
    static UnicodeString file = GetBinPath() + u"Log.txt";
    return file;
}

}  // namespace

void SetLogFile(const UnicodeString& file) {
    LogFile() = file;
}

void Log(const UnicodeString& line) {
    // A stream that could not be opened, as for the empty name, drops what it is given.
    std::ofstream(platform::NativePathToWrite(LogFile()), std::ios::app) << AnsiString(line + sLineBreak).view();
}

}  // namespace BTL
