/*
 * Puts a script in front of the real player on the PATH, which keeps the wave file it is given,
 * and then checks that file's size, marks and pitch.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/win/Sound.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

TEST(Sound, AToneReachesThePlayerAsAWaveFile) {
    const test::TempFolder folder;
    folder.Write("pw-play", "#!/bin/sh\ncp \"$1\" " + folder.Native("heard") + "\n");
    std::filesystem::permissions(folder.Native("pw-play"), std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.Native() + ":" + path).c_str(), true);
    Beep(440, 1000);
    setenv("PATH", path.c_str(), true);

    constexpr std::size_t kHeaderSize = 44, kBytesPerSecond = 44100;
    const std::string wave = folder.Read("heard");
    ASSERT_EQ(wave.size(), kHeaderSize + kBytesPerSecond);
    EXPECT_EQ(wave.substr(0, 4) + wave.substr(8, 4) + wave.substr(36, 4), "RIFFWAVEdata");
    int signChanges = 0;
    // Compares the high bytes of neighbouring 16-bit samples, where the top bit is the sign.
    for (std::size_t highByte = kHeaderSize + 3; highByte < wave.size(); highByte += 2) {
        signChanges += ((wave[highByte] ^ wave[highByte - 2]) & 0x80) != 0;
    }
    // A wave crosses zero twice in each period, so 440 Hz for one second gives about 880.
    EXPECT_NEAR(signChanges, 2 * 440, 2);
}

}  // namespace
