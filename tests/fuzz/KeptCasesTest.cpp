/*
 * Runs the fuzz target over the stored samples and kept cases as an ordinary test. A broken
 * promise aborts the whole test process there, instead of failing one assertion.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/ExportFuzzer.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

TEST(ExportFuzzer, AcceptsTheSamplesAndEveryCaseThatOnceBrokeIt) {
    for (const char* folder : {"/data/samples", "/tests/fuzz/cases"}) {
        for (const auto& entry : std::filesystem::directory_iterator(test::SourceDir() + folder)) {
            std::puts(entry.path().c_str());  // The target aborts, and knows no file name.
            // Without the flush, an abort could lose the buffered name of the file that caused it.
            std::fflush(stdout);
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
            ASSERT_FALSE(bytes.empty());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
    }
}

}  // namespace
