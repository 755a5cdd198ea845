// A test date that is cleared in the review grid's table while the grid is open.

#include <filesystem>

#include "addin/base/F6500_messages.h"
#include "addin/shell/F6500_addin.h"
#include "platform/vcl/Forms.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

// Prepares an import of one failed record, dated 05-MAR-21, and a user who empties that date
// behind the grid's back. The two tests differ only in the rights of the user.
class ReviewDate : public testing::Test {
protected:
    ReviewDate() {
        linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
        std::filesystem::copy_file(test::StageDir() + "/AddIns/TESMARO/F6500.DB",
                                   linked.Native("AddIns/TESMARO/F6500.DB"));
        linked.Write("UserData/Ini/AddIn_TESMARO.ini",
                     "[SPECIFIC]\r\nUse Importinterface=1\r\nUse task kinds=0\r\nDisplay hint=0\r\n");
        user.file =
            linked.Write("records.flk",
                         "MODEL 6500-02\r\nSN 7\r\n\r\nTEST NUMBER 1\r\nDATE 05-MAR-21\r\nITEM A\r\nSITE Acme\r\n"
                         "USER Ann\r\nVISUAL F\r\n\r\nEND OF DATA\r\n");
        // The handler is called for other forms too, so the name check keeps the update to the
        // moment when the grid's table is filled. Without a WHERE, the update clears the date of
        // each row.
        user.onForm = [this](TCustomForm& form) {
            if (form.getName() == u"DLG_EditRecord") {
                linked.Query("ATTACH '" + linked.Native("UserData/Temp/F6500.db") +
                             "' AS review; UPDATE review.RecordTable SET TESTDATE = NULL");
            }
        };
    }

    /// The reports that the grid wrote.
    std::string Import() {
        user.steps = {u"fUmSetCheckImportForAllDev", u"fM_DataImport", u"fM_Close"};
        addIn.OnCommand(kCmdImportFromFile);
        linked.host.EndCommand();
        // With an inner join and no rows, the text is empty, which is how the tests see that no
        // report was written.
        return linked.Query("SELECT DEV_NO, FINAL_RSLT FROM TEST_REPORT JOIN C_DEVICE USING (DEV_ID)");
    }

    CAddIn& addIn = GetAddIn();
    test::LinkedHost linked;
    test::ScriptedUser user;
};

TEST_F(ReviewDate, AClearedDateStopsTheImportOfAUserWhoMaySetIt) {
    EXPECT_EQ(Import(), "");
    EXPECT_TRUE(user.Saw(Text(EIDS::ReviewRowIncomplete)));
}

// Both tests end without a report, so only the message tells them apart: here the row gets past
// the grid and is turned down at the writing.
TEST_F(ReviewDate, WithoutTheRightToSetItTheRowGoesOnAndIsRefusedAloud) {
    linked.host.rights.Deny(u"GLOBAL.TESTING.6");
    EXPECT_EQ(Import(), "");
    EXPECT_FALSE(user.Saw(Text(EIDS::ReviewRowIncomplete)));
    const UnicodeString refusal = Text(EIDS::MsgRecordsNotWritten);
    // The message carries the record names in place of %1, so only the text before the placeholder
    // is looked for.
    EXPECT_TRUE(user.Saw(refusal.SubString(1, refusal.Pos(u"%1") - 1)));
}

}  // namespace
}  // namespace F6500
