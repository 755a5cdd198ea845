// The choice of an export file, which must answer even when its dialog fails.

#include "addin/base/F6500_ini_file.h"
#include "addin/dialogs/F6500_file_choice.h"
#include "addin/shell/F6500_addin.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

/// A user whose file dialog breaks down.
class BrokenDialog : public test::ScriptedUser {
public:
    std::optional<UnicodeString> ChooseFile() override { throw Exception(u"no dialog"); }
};

class ImportFileChoice : public testing::Test {
protected:
    ImportFileChoice() { linked.Install("data/ids", "AddIns/TESMARO/Data/IDS"); }

    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
};

TEST_F(ImportFileChoice, AFailingDialogAnswersTheFileChosenLast) {
    {
        const BrokenDialog user;
        EXPECT_EQ(ChooseImportFile(EFileKind::Any), u"");
    }
    {
        test::ScriptedUser user;
        user.file = u"Z:\\data\\first.flk";
        EXPECT_EQ(ChooseImportFile(EFileKind::Any), u"Z:\\data\\first.flk");
        user.file = std::nullopt;
        EXPECT_EQ(ChooseImportFile(EFileKind::Any), u"") << "cancelled";
    }
    const BrokenDialog user;
    EXPECT_EQ(ChooseImportFile(EFileKind::FlkOnly), u"Z:\\data\\first.flk");
    EXPECT_EQ(CINIFile().ImportPath, "Z:\\data\\first.flk");
}

}  // namespace
}  // namespace F6500
