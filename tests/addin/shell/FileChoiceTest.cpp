// The choice of an export file, which must answer even when its dialog fails.

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_file_choice.h"
#include "addin/parser/F6500_text.h"
#include "addin/shell/F6500_addin.h"
#include "addin/shell/F6500_cmdreceiver.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

/// A user whose file dialog breaks down.
class BrokenDialog : public test::ScriptedUser {
public:
    std::optional<UnicodeString> ChooseFile() override { throw Exception(u"no dialog"); }
};

// linked is constructed before the constructor body runs, so the text files and the sample export
// are in place before each test begins.
class ImportFileChoice : public testing::Test {
protected:
    ImportFileChoice() {
        linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
        linked.Install("data/samples/workshop.flk", "Export/workshop.flk");
    }

    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
};

TEST_F(ImportFileChoice, AFailingDialogSaysSoAndAnswersNoFile) {
    const UnicodeString chosen = linked.Path("Export/workshop.flk");
    {
        // The braces end each user before the next one is made, so messages holds only what its
        // own block caused.
        const BrokenDialog user;
        EXPECT_EQ(ChooseImportFile(EFileKind::Any), u"");
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, ReplaceFirst(Text(EIDS::MsgFileDialogFailed), u"%1", u"no dialog"));
    }
    {
        test::ScriptedUser user;
        // This successful choice is what stores the path. The cancel and the two failures that
        // follow must leave it alone, as the fresh CINIFile below reads it back.
        user.file = chosen;
        EXPECT_EQ(ChooseImportFile(EFileKind::Any), chosen);
        user.file = std::nullopt;
        EXPECT_EQ(ChooseImportFile(EFileKind::Any), u"") << "cancelled";
        EXPECT_TRUE(user.messages.empty());
    }
    {
        const BrokenDialog user;
        EXPECT_EQ(ChooseImportFile(EFileKind::FlkOnly), u"");
        EXPECT_EQ(CINIFile().ImportPath, AnsiString(chosen)) << "kept";
    }

    // The file chosen last is not imported again, which would double its reports.
    const BrokenDialog user;
    // The stored path still names a real export here, so an import that fell back on it when the
    // dialog failed could write rows. The count of 0 rules that out, and the missing end message
    // shows that the failure is not reported as a finished transfer.
    addIn.OnCommand(kCmdImportFromFile);
    linked.host.EndCommand();
    EXPECT_EQ(linked.Query("SELECT count(*) FROM TEST_REPORT"), "0");
    EXPECT_TRUE(user.Saw(u"no dialog"));
    EXPECT_FALSE(user.Saw(Text(EIDS::MsgTransferEnded)));
}

}  // namespace
}  // namespace F6500
