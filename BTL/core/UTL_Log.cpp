#include "BTL/core/UTL_Log.h"

#include <fstream>
#include <optional>
#include <ostream>

#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/DateTime.h"
#include "platform/win/Files.h"

namespace UTL {
namespace {

/// Ends every line with CR LF, as each 8-bit text file of the system does, whatever its writer sends.
class CrLfFile : public std::streambuf {
public:
    bool Open(const std::string& fileName) { return file_.open(fileName, std::ios::app | std::ios::binary); }

protected:
    int_type overflow(int_type character) override {
        if (traits_type::eq_int_type(character, traits_type::eof())) {
            return traits_type::not_eof(character);
        }
        const char written = traits_type::to_char_type(character);
        if (written == '\n' && last_ != '\r' && traits_type::eq_int_type(file_.sputc('\r'), traits_type::eof())) {
            return traits_type::eof();
        }
        last_ = written;
        return file_.sputc(written);
    }
    int sync() override { return file_.pubsync(); }

private:
    std::filebuf file_;
    char last_ = 0;
};

struct DebugLog {
    UnicodeString fileName;
    bool on = true;
    CrLfFile file;
    std::optional<std::ostream> stream;

    void Open() {
        constexpr int kRuleLength = 52;
        if (fileName.IsEmpty()) {
            fileName = BTL::GetLogPath() + u"CLog.txt";
        }
        stream.emplace(&file);
        if (!file.Open(platform::NativePathToWrite(fileName))) {
            stream->setstate(std::ios::badbit);
        }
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
