#include "BTL/core/UTL_Log.h"

#include <fstream>
#include <optional>

#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/DateTime.h"
#include "platform/win/Paths.h"

namespace UTL {
namespace {

struct DebugLog {
    UnicodeString fileName;
    bool on = true;
    std::optional<std::ofstream> stream;

    void Open() {
        constexpr int kRuleLength = 52;
        if (fileName.IsEmpty()) {
            fileName = BTL::GetLogPath() + u"CLog.txt";
        }
        stream.emplace(platform::ToNativePath(fileName), std::ios::app);
        *stream << '\n' << AnsiString(DateTimeToStr(Now())).view() << ' ' << std::string(kRuleLength, '-') << std::endl;
    }
};

DebugLog& TheLog() {
    static DebugLog log;
    return log;
}

}  // namespace

void set_log_file(const UnicodeString& fileName) {
    TheLog().fileName = fileName;
}

void set_logging(bool on) {
    TheLog().on = on;
}

std::ostream* get_log_stream() {
    DebugLog& log = TheLog();
    if (!log.on) {
        return nullptr;
    }
    if (!log.stream) {
        log.Open();
    }
    return &*log.stream;
}

}  // namespace UTL
