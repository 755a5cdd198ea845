#include "platform/win/IniFiles.h"
#include "tests/system/Imports.h"

namespace test {
namespace {

using F6500::EIDS;
using testing::HasSubstr;

using Languages = ImportTest;

constexpr char kReports[] =
    "SELECT DEV_NO, FINAL_RSLT FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID) ORDER BY REPORT_ID";

/// A language that the add-in does not ship reads the nearest one that it does, and so imports in full.
TEST_F(Languages, WithoutTheirOwnIdFileTheNearestShippedOneSpeaks) {
    const struct {
        const char* language;
        const char* shipped;
    } cases[] = {{"en_GB", "en_GB"}, {"en_US", "en_GB"}, {"de", "de"}, {"de_AT", "de"}, {"fr", "de"}};
    for (const auto& [language, shipped] : cases) {
        const StagedHost texts(shipped);
        const StagedHost spoken(language);
        const ProcessResult run = spoken.Run({"--command", "201", "--file", Sample("workshop.flk")});
        EXPECT_EQ(run.exitCode, 0) << language << ": " << run;
        EXPECT_THAT(run.output, HasSubstr("information: " + texts.Text(static_cast<int>(EIDS::MsgTransferEnded))))
            << language;
        EXPECT_EQ(spoken.Query(kReports), kWorkshopVerdicts) << language;
        EXPECT_EQ(spoken.Query("SELECT count(*) FROM TEST_REPORT_ITEM WHERE NAME = ''"), "0") << language;
    }
}

TEST_F(Languages, AnIdFileThatLacksALabelRefusesTheImportAndSaysWhere) {
    TIniFile(host.Path("AddIns/TESMARO/Data/IDS/AddIn_TESMARO_en_GB.ids")).DeleteKey(u"IDS", u"300000049");

    const ProcessResult run = host.Run({"--command", "201", "--file", Sample("workshop.flk")});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_THAT(run.output, HasSubstr("error: The import cannot start: the file AddIn_TESMARO_en_GB.ids lacks the "
                                      "text 300000049."));
    EXPECT_EQ(host.Query(kReports), "");
}

}  // namespace
}  // namespace test
