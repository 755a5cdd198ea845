#include "standins/host/Misuse.h"

#include <atomic>
#include <cstdio>

#include "platform/rtl/Exceptions.h"

namespace host {
namespace {

// Misuse may come from any thread.
std::atomic<int> count = 0;

}  // namespace

void ReportMisuse(const UnicodeString& text) {
    ++count;
    std::fprintf(stderr, "host: misuse: %s\n", ToUtf8(text).c_str());
    throw Exception(text);
}

int MisuseCount() {
    return count;
}

}  // namespace host
