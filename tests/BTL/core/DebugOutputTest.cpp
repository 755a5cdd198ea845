/*
 * Checks the two ways debug text reaches a file: a log stream that opens when first asked for, and
 * a scoped swap of the buffer behind std::cout. The log's name, switch and stream outlive the
 * calls that set them, so the first test depends on its call order.
 */
#include <iostream>

#include "BTL/core/UTL_CoutToFile.h"
#include "BTL/core/UTL_Log.h"
#include "BTL/core/UTL_i18n.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

TEST(DebugLog, OpensOnFirstUseAndIsHeadedOnce) {
    const test::TempFolder folder;
    UTL::set_log_file(folder.Write("log.txt", "earlier\n"));
    UTL::set_logging(false);
    EXPECT_EQ(UTL::get_log_stream(), nullptr);
    EXPECT_EQ(folder.Read("log.txt"), "earlier\n");

    UTL::set_logging(true);
    *UTL::get_log_stream() << "one\n";
    // The stream is open by now, so a new name comes too late: "two" still goes to log.txt.
    UTL::set_log_file(folder.Path("other.txt"));
    *UTL::get_log_stream() << "two" << std::endl << "three\r\n" << std::flush;
    EXPECT_THAT(folder.Read("log.txt"),
                testing::MatchesRegex("earlier\n\r\n[0-9]{4}-[-0-9 :]+ -{52}\r\none\r\ntwo\r\nthree\r\n"));
    EXPECT_FALSE(folder.Exists("other.txt"));
}

TEST(CoutToFile, RedirectsForItsScopeOnly) {
    const test::TempFolder folder;
    const std::streambuf* console = std::cout.rdbuf();
    {
        const UTL::CCoutToFile redirected(AnsiString(folder.Write("on.txt", "earlier")).c_str(), true);
        // The two inactive objects are built while the first one redirects, and must leave its
        // redirection alone.
        const UTL::CCoutToFile switchedOff(AnsiString(folder.Path("off.txt")).c_str(), false);
        const UTL::CCoutToFile nameless(nullptr, true);
        std::cout << "text";
    }
    EXPECT_EQ(std::cout.rdbuf(), console);
    EXPECT_EQ(folder.Read("on.txt"), "text");
}

TEST(BuiltInTexts, AreInTheAnsiCodePage) {
    const UnicodeString text = AnsiString(UTL::Ci18n::GetString(UTL::EXStrings::IniFileWriteProtected));
    EXPECT_TRUE(text.Contains(u"'%s'\nist schreibgeschützt."));
    EXPECT_EQ(UTL::Ci18n::GetString(static_cast<UTL::EXStrings>(7)), nullptr);
}

}  // namespace
