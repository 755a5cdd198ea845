// One byte of a file or of a transmission is dropped, doubled or replaced, at every place in turn.

#include <algorithm>

#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_com_protocol.h"
#include "platform/win/Clock.h"
#include "tests/addin/parser/Fixture.h"
#include "tests/support/SerialPorts.h"

namespace F6500 {
namespace {

using namespace std::string_view_literals;

/// Records that have failed in one line, which stands before and after each kind of neighbour.
constexpr const char* kFailedTests[] = {
    "NOTE1 x;VISUAL F;LOAD 1 A P",
    "VISUAL P;EARTH 9 R F;LIMIT 1 R;PELV P",
    "LOAD 1 A P;LIMIT 9 A;LOAD 12 A F",
    "PELV P;INS 500V;INS 1 0.4 M F;LIMIT 1 M",
    "RCD 30 mA 0 DEG;RCD 400 ms F;DIFF 1 mA P",
    "PELV P;PELV F;NOTE1 x",
    "USER Ann;SUBST 1 9 mA F;TOUCH 0 mA P",
    "VISUAL P;EARTH 9 R F;POLARITY OK P",
    "FUNCTION F;PLUG P;NOTE1 x",
};

/// No 'P' is among the wrong bytes: the tester sends no checksum, so a P in the place of an F cannot be told.
constexpr std::string_view kWrongBytes = " \r\n\0\xFFV"sv;

class WrongByte : public testing::TestWithParam<std::size_t> {
protected:
    /// Calls `read` with each spoilt form of two failed records. It answers none when the whole import fails.
    void Sweep(const UnicodeString& lineEnd, auto read) {
        const auto toBytes = [&](const std::string& lines) {
            return ToUtf8(StringReplace(FromUtf8(lines), u";", lineEnd, rfReplaceAll));
        };
        const std::string head = toBytes("SN 6500;;TEST NUMBER 1;DATE 05-MAR-21;ITEM A");
        const std::string tests = toBytes(std::string(";") + kFailedTests[GetParam()] + ";;");
        const std::string tail = toBytes("TEST NUMBER 2;DATE 06-MAR-21;ITEM B;VISUAL P;LOAD 12 A F;;END OF DATA;");
        const std::string bytes = head + tests + tail;
        std::size_t runs = 0;
        std::size_t imports = 0;
        std::size_t commonBytes = 0;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            // The cases share out what they have in common.
            const bool isCommon = at < head.size() || at >= head.size() + tests.size();
            if (isCommon && commonBytes++ % std::size(kFailedTests) != GetParam()) {
                continue;
            }
            std::vector<std::string> replacements = {"", std::string(2, bytes[at])};
            std::ranges::transform(kWrongBytes, back_inserter(replacements), [](char c) { return std::string{c}; });
            for (const std::string& replacement : replacements) {
                const std::string spoilt = std::string(bytes).replace(at, 1, replacement);
                const std::vector<CProtokoll> records = read(spoilt);
                EXPECT_NE(records.size(), 1U) << "one vanished from " << testing::PrintToString(spoilt);
                EXPECT_TRUE(std::ranges::none_of(records, GetsPassedReport)) << testing::PrintToString(spoilt);
                ++runs;
                imports += records.empty() ? 0 : 1;
            }
        }
        EXPECT_GT(imports, runs / 2);
    }

    const CConversionRules rules = Rules();
};

TEST_P(WrongByte, InAFileNeitherPassesNorHidesAFailure) {
    const test::TempFolder folder;
    for (const char16_t* lineEnd : {u"\r\n", u"\n"}) {
        Sweep(lineEnd,
              [&](const std::string& bytes) { return ReadExport(folder.Write("input", bytes), folder.Path(), rules); });
    }
}

TEST_P(WrongByte, OnTheLineNeitherPassesNorHidesAFailure) {
    platform::SetClockSpeed(400);
    Sweep(u"\r\n", [&](const std::string& bytes) -> std::vector<CProtokoll> {
        test::PseudoTerminal tester;
        CCom_Port port(WIN::ECom{0}, nullptr, 0);
        tester.Send(bytes);
        try {
            CDeviceSBProtocol startBlock;
            EXPECT_TRUE(startBlock.Execute(port));
            // A record right after the start block, without the empty line, has begun in it.
            CDeviceDataProtocol data(startBlock.GetRecordsBegun());
            EXPECT_TRUE(data.Execute(port));
            return ConvertBlocks(startBlock.GetText(), data.GetRecords(), rules);
        } catch (const AWU::CTimeoutException&) {
            return {};
        }
    });
}

INSTANTIATE_TEST_SUITE_P(FailedTests, WrongByte, testing::Range<std::size_t>(0, std::size(kFailedTests)));

}  // namespace
}  // namespace F6500
