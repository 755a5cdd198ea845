/*
 * Tests helpers that pick, enable, free and reveal controls, and those that open the help. The
 * first fixture builds a small tree in which owner and parent differ for one button, so that
 * choosing by owner can be told from choosing by parent. The help fixture hooks the application's
 * help handler and records both the contexts it is asked for and the programs launched, which
 * shows the way a request took.
 */
#include "BTL/controls/BTL_CU_Utilities.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/BTL/controls/Fixtures.h"
#include "tests/support/Assertions.h"
#include "tests/support/Desktop.h"
#include "tests/support/Folders.h"

namespace {

using namespace BTL;
using testing::ElementsAre;

class ControlUtilities : public test::FormTest {
protected:
    // The panel both owns this button and is its parent, whereas the form owns the other controls.
    ControlUtilities() { foreign->setParent(panel); }

    TPanel* panel = Add<TPanel>(u"Panel");
    TButton* button = Add<TBitBtn>(u"Button", panel);
    TEdit* edit = Add<TEdit>(u"Edit", panel);
    TButton* outside = Add<TButton>(u"Outside");
    TButton* foreign = platform::Create<TButton>(panel);
};

TEST_F(ControlUtilities, ControlsAreChosenByOwnerParentAndClass) {
    CControls controls;
    // The class matches descendants too, as button is a TBitBtn. foreign is left out here and in
    // the calls below, although the panel is its parent.
    controls.AddChildrenOf(panel, TButton::Class());
    // The list is read and extended in the same call. Direct parents are added and the search
    // stops there, so the form does not appear.
    controls.AddParentsOf(controls);
    EXPECT_THAT(controls, ElementsAre(button, panel));
    EXPECT_EQ(controls.FindFirstByName(u"Panel"), panel);
    EXPECT_EQ(controls.FindFirstByName(u"panel"), nullptr);

    const auto enabled = [&] {
        return std::vector{button->getEnabled(), edit->getEnabled(), outside->getEnabled(), foreign->getEnabled()};
    };
    DisableControls(form.get(), TButton::Class());
    EXPECT_THAT(enabled(), ElementsAre(false, true, false, true));
    EnableControlsOf(panel, false);
    EnableControlsOf(panel, TButton::Class(), true);
    EXPECT_THAT(enabled(), ElementsAre(true, false, false, true));

    EXPECT_EQ(FindParentOf(button, TForm::Class()), form.get());
    // The search starts above the control, so a panel is not its own parent. IsRoot below does
    // count a control as its own root.
    EXPECT_EQ(FindParentOf(panel, TPanel::Class()), nullptr);
    EXPECT_TRUE(IsRoot(button, form.get()) && IsRoot(button, button) && IsRoot(nullptr, nullptr));
    EXPECT_FALSE(IsRoot(outside, panel) || IsRoot(button, nullptr) || IsRoot(nullptr, panel));
}

TEST_F(ControlUtilities, EachControlIsFreedOnce) {
    DeleteChildren(panel);
    EXPECT_EQ(panel->getControlCount(), 0);

    CControls controls;
    // The list holds the panel twice, a null, and a child that would also go with its parent; none
    // of this may lead to a second delete. The fixture's pointers to the freed controls must not
    // be used afterwards.
    controls.Add(panel).Add(nullptr).Add(Add<TEdit>(u"Inner", panel)).Add(panel);
    controls.DeleteControls();
    EXPECT_EQ(controls.getCount(), 0);
    EXPECT_THAT(form->getComponents(), ElementsAre(outside));
}

TEST_F(ControlUtilities, ANullContainerIsReported) {
    // A failed check does not throw, so the calls run one after another and their places come back
    // in call order, separated by blanks.
    EXPECT_EQ(test::FailedChecks([] {
                  DisableControls(nullptr, TButton::Class());
                  EnableControlsOf(nullptr, TButton::Class(), true);
                  EnableControlsOf(nullptr, true);
                  DeleteChilds(nullptr);
              }),
              "BTL_CU_Utilities:64 BTL_CU_Utilities:82 BTL_CU_Utilities:97 BTL_CU_Utilities:158");
}

TEST_F(ControlUtilities, APageWithATabCountsAsShownAndIsTurnedTo) {
    auto* pages = Add<TPageControl>(u"Pages");
    TTabSheet* first = pages->AddPage(u"First", u"1");
    TTabSheet* second = pages->AddPage(u"Second", u"2");
    panel->setParent(second);
    form->Show();
    // The active page is First, yet edit counts as visible since the tab of its page can be turned
    // to.
    EXPECT_TRUE(IsControlRecursiveVisible(edit));

    panel->Hide();
    EXPECT_FALSE(IsControlRecursiveVisible(edit));
    // A hidden parent cannot be revealed by turning pages, so the active page stays. The same
    // holds below for a page without a tab.
    ShowControlRecursive(edit);
    EXPECT_EQ(pages->getActivePage(), first);

    panel->Show();
    second->setTabVisible(false);
    EXPECT_FALSE(IsControlRecursiveVisible(edit));
    ShowControlRecursive(panel);
    EXPECT_EQ(pages->getActivePage(), first);

    second->setTabVisible(true);
    ShowControlRecursive(edit);
    EXPECT_EQ(pages->getActivePage(), second);
}

class Help : public test::FormTest {
protected:
    Help() { Application->setOnHelp(Bind<&Help::Answer>(this)); }
    ~Help() override {
        // Application outlives the fixture, so a handler left in place would be called on a
        // destroyed object.
        Application->setOnHelp(nullptr);
        Application->setHelpFile({});
    }

    bool Answer(std::uint16_t, std::int64_t context, bool& callHelp) {
        asked.push_back(context);
        // Clearing callHelp and returning true marks the request as dealt with, so no help viewer
        // starts.
        callHelp = false;
        return true;
    }

    test::TempFolder folder;
    test::Desktop desktop;
    std::vector<std::int64_t> asked;
};

TEST_F(Help, WebPagesOpenInTheBrowserAtTheirContext) {
    Application->setHelpFile(folder.Write("my help/index.Html", "<html>"));
    form->setHelpContext(5);
    // A context passed in wins over the form's own; 0 falls back to the form's 5, and without a
    // form the address gets no context at all.
    ExecHelp(form.get(), 77);
    ExecHelp(form.get(), 0);
    ExecHelp(nullptr, 0);

    const std::string page = "file://" + folder.Native("my%20help/index.Html");
    EXPECT_THAT(desktop.launches,
                ElementsAre(ElementsAre(testing::_, page + "?contextid=77"),
                            ElementsAre(testing::_, page + "?contextid=5"), ElementsAre(testing::_, page)));
    EXPECT_TRUE(asked.empty());
}

TEST_F(Help, OnlyAnHlpFileBypassesTheHandler) {
    Application->setHelpFile(folder.Write("manual.hlp", "?"));
    ExecHelp(nullptr, 3);
    ExecHelpFinder();
    // Both calls start a program. That the handler was not asked shows in the last check, where
    // asked holds just the two requests for the chm file.
    EXPECT_EQ(desktop.launches.size(), 2u);

    Application->setHelpFile(folder.Write("manual.chm", "?"));
    ExecHelp(nullptr, 4);
    ExecHelpFinder();
    EXPECT_THAT(asked, ElementsAre(4, 0));
}

}  // namespace
