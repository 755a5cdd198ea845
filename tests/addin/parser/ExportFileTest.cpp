#include "tests/addin/parser/Fixture.h"

namespace F6500 {
namespace {

std::string Bytes(const UnicodeString& lines) {
    return std::string(AnsiString(Lines(lines)).view());
}

class ExportFile : public testing::Test {
protected:
    std::vector<CProtokoll> Read(const std::string& bytes) {
        return ReadExport(folder.Write("in/tests.flk", bytes), folder.Path(), rules);
    }

    const test::TempFolder folder;
    const CConversionRules rules = Rules();
    const std::string header = Bytes(u"MODEL 6500;SN 1;;");
    const std::string first = Bytes(u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;EARTH 0.9 R F;LIMIT 0.3 R;;");
    const std::string second = Bytes(u"TEST NUMBER 2;DATE 06-MAR-21;ITEM B;NOTE1 x;VISUAL F;LOAD 1 A P;;");
};

TEST_F(ExportFile, ReadsEitherLineEndAndLeavesAWorkingCopy) {
    std::string bytes = header + first + Bytes(u";;") + second + Bytes(u"END OF DATA;");
    for (int pass = 0; pass < 2; ++pass) {
        const auto records = Read(bytes);
        ASSERT_EQ(records.size(), 2U);
        EXPECT_EQ(Summary(records[0]), "VISUAL 0/0 P|EARTH 0.9/0.3 F");
        EXPECT_EQ(records[1].DeviceNo, u"B");
        EXPECT_TRUE(GetsReport(records[0]) && GetsReport(records[1]));
        EXPECT_EQ(folder.Read("ZUZAV6500_FLK.flk"), bytes);
        std::ranges::replace(bytes, '\r', '\0');
    }
    EXPECT_TRUE(Read(Bytes(u"MODEL 6200;;") + first).empty());
}

TEST_F(ExportFile, AnEndlessRecordIsDamagedWithoutBeingParsed) {
    std::string bytes = header + first.substr(0, first.size() - 2);
    while (bytes.size() < 2 * kMaxBlockLength) {
        bytes += "VISUAL F\r\n";
    }
    const auto records = Read(bytes + "\r\n" + second);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_TRUE(records[0].Damaged && records[0].Values.empty());
    EXPECT_TRUE(GetsReport(records[1]));
}

}  // namespace
}  // namespace F6500
