/*
 * Checks the helper object attached to a form: stored placement, caption parts, close and web menu
 * items, help contexts, font size, temporary hiding and the committing of typed text. The fixture
 * builds a form with a grid, a button and a menu, and the extension works on that form through a
 * pointer. Placement travels through ini files in a temporary installation, and most other effects
 * are read back from the form and its controls. Settings, help handler and font size are shared by
 * the whole process, so tests that change them put them back.
 */
#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/controls/BTL_CU_MenuItem.h"
#include "BTL/controls/BTL_CU_Utilities.h"
#include "BTL/forms/BTL_FormExtension.h"
#include "BTL/forms/BTL_FormIni.h"
#include "BTL/forms/BTL_Utilities.h"
#include "platform/db/Connection.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBEdit.h"
#include "platform/vcl/DBGrid.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Script.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/Assertions.h"
#include "tests/support/Desktop.h"
#include "tests/support/Installation.h"

using namespace BTL;

namespace {

class FormExtension : public testing::Test {
protected:
    FormExtension() {
        // The name matters, as LoadIni without a file name reads the ini file called after the
        // form.
        form.setName(u"Main");
        form.SetBounds(10, 20, 300, 200);
        grid->setColCount(3);
    }

    void Place(const std::string& values) {
        // The text follows the [Form] header, so values may also open a section of their own, such
        // as [Grid].
        installation.Write("UserData/FormIni/Main.ini", "[Form]\n" + values);
        extension.LoadIni(false, {});
    }

    void Count(TObject*) { ++events; }

    test::Installation installation;
    // Declared before the extension, so the extension is destroyed first and does not outlive its
    // form.
    TForm form{nullptr};
    CFormExtension extension{&form};
    TStringGrid* grid = form.AddControl<TStringGrid>(u"Grid", &form, Bounds(0, 0, 100, 100));
    TButton* button = form.AddControl<TButton>(u"Button", &form, Bounds(0, 100, 75, 25));
    TMenuItem* menu = form.AddComponent<TMainMenu>(u"Menu")->getItems();
    const TNotifyEvent count = Bind<&FormExtension::Count>(this);
    int events = 0;
};

TEST_F(FormExtension, ThePlacementIsStoredInItsFormatAndComesBack) {
    // A grid without a name has no section to be stored under; the file below shows only [Grid].
    form.AddControl<TStringGrid>({}, &form, {});
    grid->setColWidths(1, 120);
    extension.SaveIni(false, u"Other");
    EXPECT_THAT(installation.Read("UserData/FormIni/Other.ini"),
                testing::MatchesRegex("\\[Form]\r\nVersion=0\r\nWindowState=0\r\nLeft=10\r\nTop=20\r\nHeight=200\r\n"
                                      "Width=300[\r\n]+\\[Grid]\r\nColWidths=\\[64,120,64]\r\n"));

    form.SetBounds(0, 0, 150, 150);
    form.setPosition(poScreenCenter);
    grid->setColWidths(1, 5);
    // Only Other.ini has been written, so a load under the form's own name finds nothing and
    // changes nothing.
    extension.LoadIni(false, {});
    EXPECT_EQ(form.getPosition(), poScreenCenter) << "That is another file";
    extension.LoadIni(false, u"Other");
    // A form still set to poScreenCenter would be centred on showing, so loading must have dropped
    // that along with restoring the bounds.
    form.Show();
    EXPECT_EQ(form.getBoundsRect(), Bounds(10, 20, 300, 200));
    EXPECT_EQ(grid->getColWidths(1), 120);
}

TEST_F(FormExtension, UnusablePlacementValuesChangeNothing) {
    // In turn an unknown state, text, a number too large to add a height to, a negative and an
    // empty value. Two widths for three columns void the whole list, so column 0 keeps 64 and does
    // not become 1.
    Place("WindowState=7\nLeft=abc\nTop=2147483647\nWidth=-5\nHeight=\n[Grid]\nColWidths=[1,2]");
    EXPECT_EQ(form.getBoundsRect(), Bounds(10, 20, 300, 200));
    EXPECT_EQ(form.getWindowState(), wsNormal);
    EXPECT_EQ(grid->getColWidths(0), 64);

    // The count is right this time, so just the bad entry is skipped: column 1 keeps 64 and column
    // 2 becomes 3.
    Place("[Grid]\nColWidths=[1,abc,3]");
    EXPECT_EQ(grid->getColWidths(1), 64);
    EXPECT_EQ(grid->getColWidths(2), 3);
}

TEST_F(FormExtension, PlacementRespectsTheScreenTheBorderAndTheState) {
    // The form is 300 wide, so at -299 one column of pixels is still on the screen. At -300
    // nothing would be, and it goes to 0.
    Place("Left=-299");
    EXPECT_EQ(form.getLeft(), -299);
    Place("Left=-300");
    EXPECT_EQ(form.getLeft(), 0);
    Place("Top=20000");
    EXPECT_LE(form.getBoundsRect().Bottom, Screen->getHeight());

    form.setBorderStyle(bsDialog);
    // Taken after the change of border, which can alter the size. A dialog accepts the stored
    // position but keeps its own size.
    const TRect designed = Bounds(1, 2, form.getWidth(), form.getHeight());
    Place("Left=1\nTop=2\nWidth=555\nHeight=444");
    EXPECT_EQ(form.getBoundsRect(), designed);
    // For a maximised form the state is applied and the position is not, so Left stays at 1.
    Place("WindowState=2\nLeft=50");
    EXPECT_EQ(form.getWindowState(), wsMaximized);
    EXPECT_EQ(form.getLeft(), 1);
}

TEST_F(FormExtension, TheCaptionBuildsOnTheFirstOne) {
    form.setCaption(u"Kunden");
    // The first extension remembers "Kunden" as the base, so the caption set directly afterwards
    // is lost at the next rebuild.
    extension.ExtendCaption3(u"A", {}, u"C");
    form.setCaption(u"Changed");
    extension.SetInfoCaption(u"neu");
    // Replaces just the first part, "A". "C" stays, the empty second part leaves no brackets, and
    // the order in the caption does not depend on the order of calls.
    extension.ExtendCaption1(u"Filter");
    extension.SetDbAndUserCaption(u"DB1", u"Admin");
    EXPECT_EQ(form.getCaption(), u"Kunden [neu] [Filter] [C] [DB1, Admin]");

    extension.ClearCaptionExtensions();
    // Without a user the database name is not shown either.
    extension.SetDbAndUserCaption(u"DB1", {});
    extension.setOriginalCaption(u"Orte");
    EXPECT_EQ(form.getCaption(), u"Orte");
}

TEST_F(FormExtension, OnlyOneCloseItemIsLive) {
    TMenuItem* own = menu->AddItem({}, u"File")->AddItem({}, u"Close", count);
    TMenuItem* plain = menu->AddItem({}, u"Report")->AddItem({}, u"Close");
    // Three of the four calls fail a check: activating before any item was added, adding null, and
    // activating an item that is not in the list. Adding own passes.
    EXPECT_EQ(test::FailedChecks([&] {
                  extension.ActivateCloseMenu(own);
                  extension.AddCloseMenuItem(nullptr);
                  extension.AddCloseMenuItem(own);
                  extension.ActivateCloseMenu(plain);
              }),
              "BTL_FormExtension:170 BTL_FormExtension:155 BTL_FormExtension:172");
    extension.AddCloseMenuItem(plain);
    // The shortcut is looked up in the form's menu, so the menu has to be attached before keys are
    // pressed.
    form.setMenu(static_cast<TMainMenu*>(form.FindComponent(u"Menu")));
    form.Show();

    // own has a handler, so Ctrl+Q runs that and leaves the form open. plain has none and closes
    // the form.
    extension.ActivateCloseMenu(own);
    platform::PressKey(form, u'Q', {ssCtrl});
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(form.getVisible());
    extension.ActivateCloseMenu(plain);
    // own was the single item under File, so the whole submenu goes with it.
    EXPECT_FALSE(own->getParent()->getVisible());
    platform::PressKey(form, u'Q', {ssCtrl});
    EXPECT_FALSE(form.getVisible());
}

TEST_F(FormExtension, CloseControlsAndItemsAreKeptApartFromTheOnesThatAreSet) {
    TMenuItem* item = menu->AddItem({}, u"Close");
    // The lists come into being with the first entry; until then the getters return null.
    EXPECT_EQ(extension.getCloseControls(), nullptr);
    EXPECT_EQ(extension.getCloseMenuItems(), nullptr);
    extension.AddCloseControl(button);
    extension.AddCloseMenuItem(item);
    ASSERT_NE(extension.getCloseControls(), nullptr);
    ASSERT_NE(extension.getCloseMenuItems(), nullptr);
    EXPECT_THAT(*extension.getCloseControls(), testing::ElementsAre(button));
    EXPECT_THAT(*extension.getCloseMenuItems(), testing::ElementsAre(item));
    // Adding to the list does not make a control the one that is set.
    EXPECT_EQ(extension.getCloseControl(), nullptr);
    EXPECT_EQ(extension.getCloseMenuItem(), nullptr);

    extension.setCloseMenuItem(item);
    extension.setCloseControl(button);
    EXPECT_EQ(extension.getCloseMenuItem(), item);
    EXPECT_EQ(extension.getCloseControl(), button);
    form.Show();
    button->Click();
    EXPECT_FALSE(form.getVisible());
    extension.setCloseControl(nullptr);
    EXPECT_EQ(extension.getCloseControl(), nullptr);
}

TEST_F(FormExtension, WebItemsOpenTheirAddressOrHide) {
    installation.Write(
        "ProgramData/Product/Application.ini",
        "[Application]\nHomePageURL=home.example\nVendorURL=home.example\nExtra=Shop\nExtraURL=shop.example\n");
    const CApplicationIni settings;
    // The settings are reached through a global pointer to this local object. They are read in the
    // constructor, so the file must be written first.
    CApplicationIni::Set(&settings);
    const test::Desktop desktop;
    extension.setNewsMenuItem(menu->AddItem({}, u"News"));
    extension.setVendorURLMenuItem(menu->AddItem({}, {}));
    extension.setExtraURLMenuItem(menu->AddItem({}, {}));
    // Null is accepted and means that there is no such item.
    extension.setForumMenuItem(nullptr);
    menu->getItem(2)->Click();
    // Reset before the first ASSERT, which could leave the test early and leave the pointer behind
    // to a dead object.
    CApplicationIni::Set(nullptr);

    // News has no address in the file, and the vendor's is the same as the home page. Both items
    // are hidden.
    EXPECT_FALSE(menu->getItem(0)->getVisible());
    EXPECT_FALSE(menu->getItem(1)->getVisible());
    EXPECT_EQ(menu->getItem(2)->getCaption(), u"Shop...");
    ASSERT_EQ(desktop.launches.size(), 1U);
    EXPECT_THAT(desktop.launches[0].back(), testing::HasSubstr("://shop.example"));
}

TEST_F(FormExtension, UpdatingFollowsTheHelpContextAndTheCommonFontSize) {
    TFont* gridFont = form.AddControl<TDBGrid>(u"Data", &form, {})->getFont();
    extension.AddHelpControl(button);
    extension.UpdateControls();
    // The form has no help context yet, so there is no help to offer.
    EXPECT_FALSE(button->getEnabled());

    // The size is static and shared by all forms, so the former one is kept and restored at the
    // end.
    const int formerSize = std::exchange(CFormExtension::smFontSize, 10);
    form.setHelpContext(7);
    extension.UpdateControls();
    EXPECT_TRUE(button->getEnabled());
    EXPECT_EQ(gridFont->getSize(), 10);
    gridFont->setSize(12);
    // Resizing must not apply the common size again, so a font changed since then keeps its 12.
    extension.ResizeForm();
    EXPECT_EQ(gridFont->getSize(), 12);
    CFormExtension::SetFontSize(formerSize);
}

TEST_F(FormExtension, HidingNestsAndCommittingLeavesTheControlOnce) {
    form.Show();
    button->SetFocus();
    button->setOnExit(count);
    // A button has no field to update, so it is left for a moment, which fires OnExit once.
    extension.UpdateDbFieldOfActiveControl();
    EXPECT_EQ(events, 1);

    // An end without a begin must not count. If it took the counter to -1, the single end after
    // the two begins would already show the form again.
    extension.EndHideTemp();
    extension.BeginHideTemp();
    extension.BeginHideTemp();
    extension.EndHideTemp();
    EXPECT_FALSE(form.getVisible());
    extension.EndHideTemp();
    EXPECT_TRUE(form.getVisible());
    EXPECT_EQ(form.getActiveControl(), button);
}

TEST_F(FormExtension, CommittingHandsTypedTextToTheFieldWithoutLeavingTheEdit) {
    form.AddComponent<TSQLiteUniProvider>({});
    auto* connection = form.AddComponent<TUniConnection>({});
    connection->setProviderName(u"SQLite");
    connection->setDatabase(installation.Write("test.db", ""));
    connection->Connect();
    auto* query = form.AddComponent<TUniQuery>({});
    query->setConnection(connection);
    // The constant gives a field to edit without any table in the empty database.
    query->setSQL(u"SELECT 'stored' AS NAME");
    query->Open();
    auto* edit = form.AddControl<TDBEdit>({}, &form, Bounds(0, 130, 80, 21));
    edit->setDataSource(form.AddComponent<TDataSource>({}));
    edit->getDataSource()->setDataSet(query);
    edit->setDataField(u"NAME");
    edit->setOnExit(count);
    form.Show();
    edit->SetFocus();
    // With everything selected the typing replaces "stored" and is not added to it.
    edit->SelectAll();
    platform::TypeText(form, u"typed");
    // Typed text stays in the edit until it is committed, so the field still has the old value.
    ASSERT_EQ(query->getField(0)->getAsString(), u"stored");

    extension.UpdateDbFieldOfActiveControl();
    EXPECT_EQ(query->getField(0)->getAsString(), u"typed");
    // Focus did not move, unlike with the button, so OnExit stays silent.
    EXPECT_EQ(events, 0);
}

TEST_F(FormExtension, EachPageHasItsOwnHelpContext) {
    struct PagedExtension : CFormExtension {
        // The page control is a member that derived classes fill in, hence the local subclass.
        PagedExtension(TCustomForm* form, TPageControl* pages) : CFormExtension(form) { pageControl_ = pages; }
        bool Answer(std::uint16_t, std::int64_t context, bool& callHelp) {
            asked.push_back(context);
            // Records the request and keeps the real help from opening.
            callHelp = false;
            return true;
        }
        std::vector<std::int64_t> asked;
    };
    auto* pages = form.AddControl<TPageControl>({}, &form, {});
    PagedExtension paged(&form, pages);
    form.setHelpContext(7);
    Application->setOnHelp(Bind<&PagedExtension::Answer>(&paged));

    // Without pages the given context is passed on as it is.
    paged.ExecHelp(3);
    pages->AddPage({}, u"First");
    pages->setActivePage(pages->AddPage({}, u"Second"));
    // With the second page active the given 3 yields to 107, the form's context 7 plus 100.
    paged.ExecHelp(3);
    // The handler points to a local object and must be gone before that is.
    Application->setOnHelp(nullptr);
    EXPECT_THAT(paged.asked, testing::ElementsAre(3, 107));
}

TEST_F(FormExtension, GuardsRestoreWhatTheyFound) {
    TMenuItem* item = menu->AddItem({}, u"Item");
    button->Hide();
    {
        // The guards are undone in reverse order, each returning to the state it found: the button
        // was hidden before, so it ends up hidden again.
        const CShowControl shown(button);
        const CDisableControl disabled(button);
        const CDisableMenu locked(item);
        // A null control is allowed and gives a guard that does nothing.
        const CHideControl none(nullptr);
        const CHideControl freed(grid);
        EXPECT_TRUE(button->getVisible() && !button->getEnabled() && !item->getEnabled() && !grid->getVisible());
        // The grid dies while a guard still refers to it, so that guard must notice and not touch
        // it at the end of the block.
        delete grid;
    }
    EXPECT_TRUE(!button->getVisible() && button->getEnabled() && item->getEnabled());
}

}  // namespace
