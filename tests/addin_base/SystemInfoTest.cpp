/*
 * Feeds hand-made version records, processor data and product numbers to SystemInfo, so the names
 * it reports do not depend on the machine that runs the tests. One test compares release and
 * edition for a table of systems; the other checks the whole text block for an input that holds no
 * version.
 */
#include "addin_base/AWU_SystemInfo.h"
#include "tests/support/Testing.h"

namespace {

TEST(SystemInfo, NamesReleaseAndEdition) {
    constexpr std::uint8_t kDesk = VER_NT_WORKSTATION, kServer = 3;
    constexpr std::uint16_t kX86 = 0, kItanium = 6, kAmd64 = 9;
    const struct {
        std::uint32_t major, minor;
        std::uint8_t type;
        std::uint16_t suite, processor;
        std::uint32_t product;
        bool r2;
        // Release and edition with a bar between them, so a missing half shows: version 10.0
        // expects the bar alone, and server 6.1 with product 5 a release with nothing after the
        // bar.
        UnicodeString expected;
    } cases[] = {
        {10, 0, kDesk, 0, kAmd64, 48, false, u"|"},
        {6, 2, kDesk, 0, kAmd64, 48, false, u"Windows 8|Professional"},
        {6, 1, kServer, 0, kAmd64, 5, false, u"Windows Server 2008 R2|"},
        {5, 2, kDesk, 0, kAmd64, 0, false, u"Windows XP|Professional Edition"},
        {5, 2, kServer, 0x0002, kX86, 0, true, u"Windows Server 2003|Enterprise Edition"},
        {5, 2, kServer, 0, kItanium, 0, true, u"Windows Server 2003|R2"},
        {5, 2, kServer, 0x0082, kItanium, 0, false,
         u"Windows Server 2003|Datacenter Edition for Itanium-based Systems"},
        {5, 2, kServer, 0x2000, kX86, 0, false, u"Windows Storage Server 2003|Standard Edition"},
        {5, 2, kServer, 0x2400, kX86, 0, false, u"Windows Server 2003|Web Edition"},
        {5, 2, kServer, 0x4000, kAmd64, 0, false, u"Windows Server 2003|Standard Edition"},
        {5, 1, kDesk, 0x0200, kX86, 0, false, u"Windows XP|Home Edition"},
        {5, 0, kServer, 0x0002, kX86, 0, false, u"Windows 2000|Advanced Server"},
    };
    for (const auto& c : cases) {
        const OSVERSIONINFOEXW version{c.major, c.minor, 0, VER_PLATFORM_WIN32_NT, {}, c.suite, c.type};
        const SystemInfo info({version, {c.processor, 2}, c.product, c.r2, {}});
        EXPECT_EQ(info.GetOsName() + u"|" + info.GetEdition(), c.expected);
    }
}

TEST(SystemInfo, WritesItsTextEvenWithoutAVersion) {
    // With an all-zero version each label still appears with nothing after it, except the number
    // of processors, which is given as -1.
    const SystemInfo info({{}, {PROCESSOR_ARCHITECTURE_AMD64, 8}, 0, false, {}});
    EXPECT_EQ(info.GetText(),
              u"\n\n\nSystem information:\n    Operating system: \n    Edition: \n    Service Pack: \n"
              u"    Bus width: \n    Processors number: -1\n");
}

}  // namespace
