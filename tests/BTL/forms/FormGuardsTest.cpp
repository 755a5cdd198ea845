/*
 * Checks objects that change something for the length of a scope: creators that own a form, the
 * busy cursor, the wait splash and the hiding of a form. Each test looks at the state inside the
 * scope and again after it. Cursor, splash and the disabled count are global, so whatever a scope
 * leaves behind would disturb the tests that follow. Weak pointers show whether a form was really
 * freed.
 */
#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "BTL/forms/BTL_HideForm.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "BTL/forms/BTL_WaitSplash.h"
#include "platform/db/Connection.h"
#include "platform/vcl/DBEdit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Script.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace BTL {
namespace {

using platform::Weak;

// Notes the cursor and the splash while it is being constructed, since both are back to normal
// once the creator returns.
struct TProbeForm : TForm {
    explicit TProbeForm(TComponent* owner) : TForm(owner) {
        if (fails) {
            throw Exception(u"no form");
        }
    }

    static inline bool fails = false;
    const TCursor cursorAtCreation = Screen->getCursor();
    const bool splashAtCreation = CWaitSplash::smSplash != nullptr;
};

TEST(FormCreator, CreatesOnFirstUseAndLeavesNothingAfterAFailure) {
    TProbeForm* variable = nullptr;
    // The creator keeps a reference to the variable and fills it on first use, so it is still null
    // here.
    GAuto_FormCreator<TProbeForm> creator(variable, /*showWaitSplash=*/true);
    EXPECT_EQ(variable, nullptr);

    TProbeForm::fails = true;
    // The splash is already up when the constructor throws. It must go away again, and the
    // variable must stay null.
    EXPECT_THROW(creator.CreateForm(), Exception);
    TProbeForm::fails = false;
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(CWaitSplash::smSplash, nullptr);

    const Weak<TProbeForm> form = creator.GetForm();
    EXPECT_TRUE(form->splashAtCreation);
    EXPECT_EQ(creator.GetForm(), form.get());
    creator.Free();
    EXPECT_FALSE(form);

    // Without the splash the hourglass shows that the program is busy, and only during creation.
    creator.CreateForm(false);
    EXPECT_EQ(variable->cursorAtCreation, crHourGlass);
    EXPECT_EQ(Screen->getCursor(), crDefault);
}

TEST(FormCreator, LeavesItsFormToTheApplicationOnlyWhenThereIsAMainForm) {
    TProbeForm* variable = nullptr;
    // The creator is a temporary and ends with this statement. With no main form it takes its form
    // along.
    Weak<TProbeForm> form = GAuto_FormCreator<TProbeForm>(variable).GetForm();
    EXPECT_FALSE(form);
    EXPECT_EQ(variable, nullptr);

    TForm* main = nullptr;
    // The first form created through Application becomes the main form, which changes the outcome
    // of the same statement below.
    Application->CreateForm(main);
    form = GAuto_FormCreator<TProbeForm>(variable).GetForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->getOwner(), Application);

    // This kind frees its form in either case.
    form = GAuto_FormPtr<TProbeForm>().GetForm();
    EXPECT_FALSE(form);
    // Frees the forms left with Application, so that the next test starts without a main form.
    Application->DestroyComponents();
}

TEST(FormCreator, HidesTheCallerForTheModalRun) {
    TForm caller(nullptr);
    caller.Show();
    test::ScriptedUser user;
    // The result tells whether the caller was hidden while the dialog ran.
    user.onForm = [&](TCustomForm& form) { form.setModalResult(caller.getVisible() ? mrNo : mrYes); };
    EXPECT_EQ(GAuto_FormPtr<TProbeForm>().ShowModal(&caller), mrYes);
    EXPECT_TRUE(caller.getVisible() && caller.getEnabled());
}

TEST(BusyCursor, NestsAndCanBeSilenced) {
    {
        const CHourGlassCursor outer;
        {
            const CHourGlassCursorSQLWait inner;
            // Created with false it has no effect, so the cursor of the guard before it stays.
            const CHourGlassCursorAppStart off(false);
            EXPECT_EQ(Screen->getCursor(), crSQLWait);
        }
        EXPECT_EQ(Screen->getCursor(), crHourGlass);
    }
    // Enabling more often than disabling must not take the count below zero, or the next Disable
    // would have no effect.
    AHourGlassCursor::Enable();
    int token = AHourGlassCursor::kNoToken;
    AHourGlassCursor::Disable(token);
    AHourGlassCursor::Disable(token);
    AHourGlassCursor::Disable();
    const CHourGlassCursor silenced;
    EXPECT_EQ(Screen->getCursor(), crDefault);
    // The token leads back to the level before its first Disable, so the plain Disable after it is
    // undone too and the count is 0.
    AHourGlassCursor::Enable(token);
    EXPECT_EQ(AHourGlassCursor::smDisabled, 0);
}

TEST(WaitSplash, OnlyTheFirstShows) {
    {
        const CWaitSplash first(u"One", true);
        {
            // A splash is already up, so this one must neither replace it nor take it down at the
            // end of its block.
            const CWaitForDataSplashEx second(true);
            EXPECT_EQ(Screen->getCursor(), crHourGlass);
        }
        EXPECT_EQ(CWaitSplash::smSplash->fLabel->getCaption(), u"One");
        EXPECT_EQ(AHourGlassCursor::smDisabled, 1);
    }
    EXPECT_EQ(CWaitSplash::smSplash, nullptr);
    EXPECT_EQ(AHourGlassCursor::smDisabled, 0);
    EXPECT_EQ(Screen->getCursor(), crDefault);
}

TEST(HideForm, SavesPendingTypingAndParksOnlyEnabledSources) {
    const test::TempFolder folder;
    TForm form(nullptr);
    form.AddComponent<TSQLiteUniProvider>(u"provider");
    auto* connection = form.AddComponent<TUniConnection>(u"connection");
    connection->setProviderName(u"SQLite");
    connection->setDatabase(folder.Write("test.db", ""));
    connection->Connect();
    auto* query = form.AddComponent<TUniQuery>(u"query");
    query->setConnection(connection);
    query->setSQL(u"SELECT 'stored' AS NAME");
    query->Open();
    auto* source = form.AddComponent<TDataSource>(u"source");
    source->setDataSet(query);
    auto* idle = form.AddComponent<TDataSource>(u"idle");
    // Disabled beforehand, so the guard must not enable it when it ends.
    idle->setEnabled(false);
    auto* edit = form.AddControl<TDBEdit>(u"edit", &form, Bounds(0, 0, 80, 21));
    edit->setDataSource(source);
    edit->setDataField(u"NAME");
    form.Show();
    edit->SelectAll();
    // The text is only in the edit so far. Disabling the source makes the edit drop it, so the
    // guard has to commit it first.
    platform::TypeText(form, u"typed");
    {
        const CHideForm hidden(&form, false);
        EXPECT_FALSE(form.getVisible() || form.getEnabled() || source->getEnabled());
    }
    EXPECT_TRUE(source->getEnabled());
    EXPECT_FALSE(idle->getEnabled());
    EXPECT_EQ(query->getField(0)->getAsString(), u"typed");
    EXPECT_EQ(edit->getText(), u"typed");
    EXPECT_EQ(form.getActiveControl(), edit);
}

}  // namespace
}  // namespace BTL
