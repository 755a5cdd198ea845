// The shipped id files are staged as the profile functions of any host read them: UTF-16 LE behind its mark.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win/Paths.h"
#include "platform/win/Profile.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Reads the raw bytes, since text conversion would hide the encoding that the test checks. A file
// that cannot be opened gives an empty string, so a missing staged file fails the comparison of
// its mark.
std::string Bytes(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The walk goes over the source folder, so a source without a staged counterpart fails. An ASSERT
// ends the whole test, while an EXPECT lets the remaining keys and files be compared.
TEST(StagedIdFiles, AreUtf16AndGiveEveryTextOfTheirSource) {
    const fs::path stagedFolder = test::StageDir() + "/AddIns/TESMARO/Data/IDS";
    for (const fs::directory_entry& entry : fs::directory_iterator(test::SourceDir() + "/data/ids")) {
        SCOPED_TRACE(entry.path().filename().string());
        const fs::path stagedFile = stagedFolder / entry.path().filename();
        const std::string source = Bytes(entry.path());
        ASSERT_EQ(Bytes(stagedFile).substr(0, 2), "\xFF\xFE");

        const UnicodeString sourcePath = platform::FromNativePath(entry.path().string());
        const UnicodeString stagedPath = platform::FromNativePath(stagedFile.string());
        const std::vector<UnicodeString> sections = GetPrivateProfileSectionNames(stagedPath);
        ASSERT_EQ(sections, GetPrivateProfileSectionNames(sourcePath));
        // Two empty lists are equal too, and the loop below would then check nothing.
        ASSERT_FALSE(sections.empty());
        for (const UnicodeString& section : sections) {
            const std::vector<UnicodeString> keys = GetPrivateProfileKeyNames(section, stagedPath);
            EXPECT_EQ(keys, GetPrivateProfileKeyNames(section, sourcePath));
            for (const UnicodeString& key : keys) {
                const UnicodeString text = GetPrivateProfileString(section, key, u"", stagedPath);
                EXPECT_EQ(text, GetPrivateProfileString(section, key, u"", sourcePath)) << ToUtf8(key);
                // However the profile functions take a UTF-8 source, its line holds the text as it stands.
                const std::size_t line = source.find("\n" + ToUtf8(key) + "=");
                // The line feed before the key keeps "12=" from matching inside "112=". A key not
                // found must stop here, because substr throws when it starts at npos.
                ASSERT_NE(line, std::string::npos) << ToUtf8(key);
                // The search for the line's end starts one further on, past the line feed that
                // opens the match: "\n12=Yes\n" is cut to "\n12=Yes". A last line without a line
                // feed runs to the end of the file.
                EXPECT_THAT(source.substr(line, source.find('\n', line + 1) - line), HasSubstr(ToUtf8(text)));
            }
        }
    }
}

}  // namespace
