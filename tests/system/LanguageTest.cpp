#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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

/// Without a header label a record would lose its number, its item or its date.
TEST_F(Languages, AnIdFileThatLacksAHeaderLabelRefusesTheImportAndSaysWhere) {
    const std::string idFile = "AddIns/TESMARO/Data/IDS/AddIn_TESMARO_en_GB.ids";
    TIniFile(host.Path(idFile)).DeleteKey(u"IDS", u"300000042");

    const ProcessResult run = host.Run({"--command", "201", "--file", Sample("workshop.flk")});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_THAT(run.output, HasSubstr("error: The import cannot start: the file " + host.Native(idFile) +
                                      " lacks the text 300000042."));
    EXPECT_EQ(host.Query(kReports), "");
}

/// An id file that cannot be read lacks every text, and is named as what it is, in the words of the add-in base.
TEST_F(Languages, AnIdFileThatCannotBeReadIsNamedAsUnreadable) {
    const std::pair<std::string, std::string> cases[] = {
        {"en_GB",
         "error: The text file \"%s\" of the add-in cannot be read (access is denied), so the import cannot "
         "start."},
        {"de",
         "error: Die Textdatei „%s“ des Add-Ins lässt sich nicht lesen (der Zugriff wird verweigert), daher kann "
         "der Import nicht beginnen."},
    };
    for (const auto& [language, told] : cases) {
        SCOPED_TRACE(language);
        const StagedHost user(language);
        // A folder in the file's place: the file is there, and nobody can read it, not even root.
        const std::string idFile = user.Native("AddIns/TESMARO/Data/IDS/AddIn_TESMARO_" + language + ".ids");
        std::filesystem::remove(idFile);
        std::filesystem::create_directory(idFile);
        const ProcessResult run = user.Run({"--command", "201", "--file", Sample("workshop.flk")});
        EXPECT_EQ(run.exitCode, 1) << run;
        std::string expected = told;
        expected.replace(expected.find("%s"), 2, idFile);
        EXPECT_THAT(run.output, HasSubstr(expected)) << run;
        EXPECT_EQ(user.Query(kReports), "");
    }
}

/// Users edit the test labels, and may leave one empty: its lines are then read by their marks, and a failed one still
/// fails its record. A line without its mark, or an RCD setting, which bears none, has its record refused and named.
/// Beside each, the same file read with the label.
TEST_F(Languages, AnIdFileThatLacksATestLabelImportsAndKeepsEveryFailure) {
    std::ifstream sample(Sample("workshop.flk"), std::ios::binary);
    const std::string workshop{std::istreambuf_iterator<char>(sample), {}};
    const std::string first = "A-1001|0\nA-1002|0\nA-1003|3\n";
    const struct {
        const char16_t* label;
        std::string from, to;  ///< A change of the sample.
        std::string with, without;
    } cases[] = {
        {u"300000057", "PELV P", "PELV P", kWorkshopVerdicts, kWorkshopVerdicts},
        {u"300000057", "PELV P", "PELV F", first + "A-1004|0\nB-2001|3\nB-2002|3",
         first + "A-1004|0\nB-2001|3\nB-2002|3"},
        {u"300000057", "PELV P", "PELV", first + "A-1004|0\nB-2001|3\nB-2002|3", first + "A-1004|0\nB-2002|3"},
        {u"300000069", "RCD 24 ms P", "RCD 24 ms P", kWorkshopVerdicts, first + "B-2001|0\nB-2002|3"},
        {u"300000069", "RCD 24 ms P", "RCD 400 ms F", first + "A-1004|3\nB-2001|0\nB-2002|3",
         first + "B-2001|0\nB-2002|3"},
    };
    for (const auto& [label, from, to, with, without] : cases) {
        std::string bytes = workshop;
        bytes.replace(bytes.find(from), from.size(), to);
        for (const bool lacking : {false, true}) {
            SCOPED_TRACE(ToUtf8(label) + (lacking ? " lacking, " : " present, ") + to);
            const StagedHost user;
            if (lacking) {
                TIniFile(user.Path("AddIns/TESMARO/Data/IDS/AddIn_TESMARO_en_GB.ids")).DeleteKey(u"IDS", label);
            }
            const ProcessResult run = user.Import(bytes);
            EXPECT_THAT(run.output, HasSubstr("reports written: ")) << run;
            const std::string& verdicts = lacking ? without : with;
            EXPECT_EQ(user.Query(kReports), verdicts);
            // The sample holds six records; one that is not written is named.
            const bool refused = std::ranges::count(verdicts, '\n') < 5;
            const std::string warning = "warning: " + user.Text(static_cast<int>(EIDS::MsgRecordsNotWritten));
            EXPECT_EQ(run.output.find(warning) != std::string::npos, refused) << run;
            EXPECT_EQ(user.Query("SELECT count(*) FROM TEST_REPORT_ITEM WHERE NAME = '' OR CAPTION = ''"), "0");
        }
    }
}

/// A line that lost all before its blank and mark bears no name. A label that the id file lacks names no value either,
/// so that such a line is not taken for its test, and each stays a failed item of its own. Beside them, the full file.
TEST_F(Languages, ALabelThatTheIdFileLacksNamesNoValue) {
    const std::string record = Record("A", "05-MAR-21", "VISUAL P; F; F");
    for (const char16_t* label : {u"", u"300000048", u"300000052", u"300000057"}) {
        SCOPED_TRACE(ToUtf8(label));
        const StagedHost user;
        TIniFile(user.Path("AddIns/TESMARO/Data/IDS/AddIn_TESMARO_en_GB.ids")).DeleteKey(u"IDS", label);
        EXPECT_THAT(user.Import(ExportFile({record})).output, HasSubstr("reports written: 1"));
        EXPECT_EQ(user.Query(kReports), "A|3");
        EXPECT_EQ(user.Query("SELECT count(*), sum(coalesce(NAME, '') = '') FROM TEST_REPORT_ITEM"), "3|2");
    }
}

}  // namespace
}  // namespace test
