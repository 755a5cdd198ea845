#include <cstdio>
#include <stdexcept>

#include <sqlite3.h>

#include "platform/rtl/SysUtils.h"
#include "standins/host/Batch.h"
#include "standins/host/MainWindow.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

int Run(const host::Options& options) {
    if (options.help) {
        std::fputs(host::kUsage, stdout);
        return kSuccess;
    }
    for (const platform::ComPort& port : options.ports) {
        platform::AssignComPort(port);
    }
    host::AddInLink link;
    host::Host host(link, options.rights);
    bool succeeded = true;
    if (options.batch) {
        succeeded = host::RunBatch(host, options);
    } else {
        host::RunWindow(host, options);
    }
    return succeeded && host::MisuseCount() == 0 ? kSuccess : kFailure;
}

}  // namespace

/// Fontconfig reaches some of its blocks through offsets, which LeakSanitizer does not take for pointers.
/// D-Bus, which Qt opens on a real display, keeps a block until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// Batch output is compared line by line.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    // Nothing in this process asks SQLite how much memory it holds, and keeping that count costs a lock and a sum
    // at every allocation, which an import makes millions of. It must be said before SQLite starts; should it be too
    // late, SQLite only stays as it was.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    bool inWindow = false;
    try {
        const host::Options options = host::ParseOptions({argv + 1, argv + argc});
        inWindow = !options.batch && !options.help;
        return Run(options);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "host: %s\nTry 'host --help'.\n", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "host: %s\n", error.what());
        if (inWindow) {
            host::ShowStartFailure(FromUtf8(error.what()));
        }
        return kFailure;
    }
}
