/*
 * Reads version data back from the running test program, which carries the block declared below,
 * and then from files that have no usable block. Those must be refused without touching the
 * caller's Tag.
 */
#include <filesystem>

#include "BTL/system/BTL_Rsrc_Utilities.h"
#include "platform/win/Module.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

PLATFORM_VERSION_INFO("ProductName=R&D\nFileDescription=Prüf & Mess\nFileVersion=1.2.30.4\nProductVersion=5.x\n");

namespace {

using namespace BTL;

TEST(VersionInfo, IsReadFromTheModuleWithPlaceholders) {
    CVersionInfo info;
    ASSERT_TRUE(ReadVersionInfo(GetModuleFileName(nullptr), info));
    // The ampersand is doubled in the product name but stays single in the description.
    EXPECT_EQ(info.ProductName, u"R&&D");
    EXPECT_EQ(info.FileDescription, u"Prüf & Mess");
    // The block has no company name, so a placeholder text comes back instead of an empty one.
    EXPECT_EQ(info.CompanyName, u"COMPANYNAME_UNKONWN");
    EXPECT_THAT(ToUtf8(info.FileDate), testing::MatchesRegex("2[0-9]{3}_[01][0-9]_[0-3][0-9]"));

    unsigned numbers[4];
    EXPECT_TRUE(GetFileVersionNos(numbers[0], numbers[1], numbers[2], numbers[3]));
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 30, 4));
    // The product version "5.x" has a part that is no number, so the call fails.
    EXPECT_FALSE(GetProductVersionNos(numbers[0], numbers[1], numbers[2], numbers[3]));
}

TEST(VersionInfo, OtherFilesHaveNone) {
    const test::TempFolder folder;
    std::filesystem::create_symlink("/proc/self/exe", folder.Native("self"));
    std::filesystem::create_symlink("/bin/sh", folder.Native("plain"));
    const std::string module = folder.Read("self");
    // Only the first 4096 bytes are kept, which makes a program file that ends too early.
    folder.Write("cut", module.substr(0, 4096));
    folder.Write("text", "hello");

    CVersionInfo info;
    info.Tag = 5;
    for (const char* name : {"plain", "cut", "text", "missing", ""}) {
        EXPECT_FALSE(ReadVersionInfo(folder.Path(name), info)) << name;
    }
    EXPECT_EQ(info.Tag, 5);

    std::string damaged = module;
    const std::string block(kModuleVersionInfo, sizeof kModuleVersionInfo);
    // The changed last byte stops the match at this position, so searching again from the same
    // place moves on to the next occurrence.
    for (auto at = damaged.find(block); at != damaged.npos; at = damaged.find(block, at)) {
        damaged[at + block.size() - 1] = 'x';
    }
    // Created only now, so the message seen below comes from the damaged file and not from the
    // ones before.
    const test::ScriptedUser user;
    EXPECT_FALSE(ReadVersionInfo(folder.Write("damaged", damaged), info));
    EXPECT_TRUE(user.Saw(u"Failed to retrieve file version info"));
}

}  // namespace
