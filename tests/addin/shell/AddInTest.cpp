/*
 * Drives the add-in through a simulated host, by menu clicks, text commands and direct calls. Each
 * test arranges files, failures or user answers, calls the add-in, and checks the menus, messages,
 * tables or lists that result. The objects that record launches and messages must exist before the
 * call that they observe.
 */
#include "BTL/collections/BTL_STR_StringList.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/shell/F6500_addin.h"
#include "tests/support/Desktop.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

using testing::ElementsAre;

class AddIn : public testing::Test {
protected:
    AddIn() { linked.Install("data/ids", "AddIns/TESMARO/Data/IDS"); }

    // A reference, so the fixture does not own the add-in. Members are initialised in this order,
    // so GetAddIn runs before the host is set up.
    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
};

TEST_F(AddIn, OpeningTheSubmenuEnablesTheDocumentsThatExistByThen) {
    CCmdReceiver receiver;
    receiver.Install();
    const host::MenuEntry& submenu = *linked.host.menus.Find(kCmdSubmenu);
    const auto entries = [&] {
        std::vector<UnicodeString> captions;
        for (const host::MenuEntry* entry : submenu.children) {
            captions.push_back(entry->Item().getCaption() + (entry->Item().getEnabled() ? u"" : u" off"));
        }
        return captions;
    };
    EXPECT_THAT(entries(), ElementsAre(u"Manual... off", u"Help... off", u"About..."));

    linked.Write("AddIns/TESMARO/Docs/Manual_en_GB.pdf", "");
    linked.host.menus.Click(submenu);
    // The one new file enables both entries, and only once the submenu has been opened again.
    EXPECT_THAT(entries(), ElementsAre(u"Manual...", u"Help...", u"About..."));

    const test::Desktop desktop;
    linked.host.menus.Click(*submenu.children.front());
    // Ends the test on a mismatch, since the next line reads the first launch.
    ASSERT_EQ(desktop.launches.size(), 1U);
    EXPECT_THAT(desktop.launches[0].back(), testing::EndsWith("Manual_en_GB.pdf"));
}

TEST_F(AddIn, TakesTheHostsTextCommandsLiterally) {
    test::ScriptedUser user({IDCANCEL});
    EXPECT_EQ(addIn.OnReceiveFrom(0, u"import", 0), 0);
    EXPECT_EQ(addIn.OnReceiveFrom(0, u"Import", 0), 1);
    EXPECT_TRUE(user.Saw(u"No port has been chosen"));
    EXPECT_EQ(addIn.OnReceiveFrom(0, u"Options", 0), 1);
    EXPECT_THAT(user.forms, ElementsAre(u"DLG_COM"));
}

TEST_F(AddIn, AFailedRegistrationLeavesNothingAndSparesTheOther) {
    constexpr char kCounts[] =
        "SELECT (SELECT count(*) FROM FUNC_ELEC_SAFETY), (SELECT count(*) FROM WS_ELEC_SAFETY), "
        "(SELECT count(*) FROM FUNC_VISUAL_TEST)";
    // Set before both calls, so that the first one meets the failure. Its two tables must end up
    // empty while the later call still adds its row.
    linked.host.storage.FailWrite(12);
    addIn.RegisterMeasuringFunctions();
    addIn.RegisterVisualTest();
    EXPECT_EQ(linked.Query(kCounts), "0|0|1");
}

TEST_F(AddIn, ReportsSettingsThatCannotBeWrittenOnce) {
    // Writing a file below the settings path makes that path a folder, so no settings file can be
    // created there.
    linked.Write("UserData/Ini/" + ToUtf8(addIn.GetModuleBaseName(true)) + "ini/a folder is in the way", "");
    const test::ScriptedUser user;
    EXPECT_TRUE(CINIFile().DisplayHint);
    EXPECT_EQ(user.messages.size(), 1U);
}

TEST_F(AddIn, OffersOneWorkingCopyToSupport) {
    for (const char* name : {"ZUZAVDMS_ESCAP.escap", "ZUZAV6500_FLK.flk"}) {
        const UnicodeString path = linked.Write(std::string("UserData/Temp/") + name, "");
        BTL::CStringList files;
        addIn.GetSupportFiles(files);
        // Nothing here removes the first file before the second pass, so a text equal to one path
        // shows that only the .flk copy is offered then.
        EXPECT_EQ(files->getText().Trim(), path);
    }
}

}  // namespace
}  // namespace F6500
