/*
 * Drives the text entry, question and grid view dialogs through a scripted user. Execute runs the
 * dialog modally, so a test installs its handler first; the handler acts on the shown form and
 * usually closes it, and the checks on the result follow once Execute returns. The grid tests
 * share a small grid from their fixture.
 */
#include "BTL/dialogs/BTL_TestSupport.h"
#include "BTL/dialogs/U_BTL_DLG_EditString.h"
#include "BTL/dialogs/U_BTL_QuestionDlg.h"
#include "BTL/dialogs/U_BTL_StringGridViewDialog.h"
#include "BTL/props/PROP_Typinfo.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Script.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

class CommonDialogs : public testing::Test {
protected:
    test::Installation installation;
    test::ScriptedUser user;
};

TEST_F(CommonDialogs, OnlyAnAllowedTextCanBeConfirmed) {
    // With allowUnchanged off, caseSensitive decides whether "TÜR" counts as a change from "Tür".
    // The last row shows that an allowed empty text passes as a change.
    const struct {
        bool allowEmpty, allowUnchanged, caseSensitive;
        const char16_t *start, *entry;
        bool accepted;
    } cases[] = {
        {false, true, true, u"", u"", false},         {false, true, true, u"Tür", u"Tür", true},
        {false, false, true, u"Tür", u"Tür", false},  {false, false, true, u"Tür", u"TÜR", true},
        {false, false, false, u"Tür", u"TÜR", false}, {false, false, false, u"Tür", u"Tor", true},
        {false, false, false, u"Tor", u"Tor", false}, {true, false, true, u"Tür", u"", true},
    };
    // One dialog serves every row, so nothing from an earlier showing may influence a later one.
    BTL::GAuto_FormPtr<TDLG_EditString> dialog;
    for (const auto& entry : cases) {
        dialog->AllowEmpty = entry.allowEmpty;
        dialog->AllowUnchanged = entry.allowUnchanged;
        dialog->CaseSensitive = entry.caseSensitive;
        user.onForm = [&](TCustomForm& form) {
            dialog->SetString(entry.entry);
            // The state of the OK button decides the key. Escape closes the dialog when the entry
            // is refused, since otherwise Execute would not return.
            platform::PressKey(form, dialog->fBtn_Ok->getEnabled() ? VK_RETURN : VK_ESCAPE);
        };
        UnicodeString text = entry.start;
        EXPECT_EQ(dialog->Execute(text), entry.accepted) << &entry - cases;
        // A refused entry must leave the caller's text at its starting value.
        EXPECT_EQ(text, entry.accepted ? entry.entry : entry.start);
    }
}

TEST_F(CommonDialogs, ThePromptIsForOneShowingAndTheButtonsStayInPlace) {
    BTL::GAuto_FormPtr<TDLG_EditString> dialog;
    std::vector<std::pair<int, int>> layouts;
    user.onForm = [&](TCustomForm& form) {
        layouts.emplace_back(form.getClientHeight(), dialog->fBtn_Cancel->getLeft());
    };
    user.steps = {u"fEdit=ä→"};
    AnsiString text = "a";
    EXPECT_TRUE(dialog->Execute(u"Rename", text, "New name"));
    // The entry was "ä→". The code page has a character for the first, and the arrow becomes "?".
    EXPECT_EQ(text, "\xE4?");
    dialog->Execute(text);
    dialog->setHelpContext(5);
    dialog->Execute(u"Rename", text, "New name");
    // Without the prompt the height falls from 107 to 79 and returns with it, which shows that the
    // prompt is not kept between showings. The Cancel button moves from 181 to 93 once a help
    // context is set.
    EXPECT_THAT(layouts, testing::ElementsAre(std::pair(107, 181), std::pair(79, 181), std::pair(107, 93)));
}

TEST_F(CommonDialogs, AQuestionIsAnsweredByKeyButtonOrClosing) {
    BTL::GAuto_FormPtr<TDLG_QuestionMsg> dialog;
    // The handler is replaced for each question, while the dialog stays the same. An empty details
    // text hides the memo, so a later question with details has to bring it back.
    const auto ask = [&](const char16_t* detailsId, std::function<void(TCustomForm&)> answer) {
        user.onForm = std::move(answer);
        return dialog->Execute(u"ids_XQ", u"IDS_OK", detailsId);
    };
    EXPECT_EQ(ask(u"", [](TCustomForm& form) { platform::PressKey(form, VK_ESCAPE); }), mrNo);
    EXPECT_FALSE(dialog->fMemo->getVisible());
    // Closing the window is a different answer from Escape: mrCancel here, mrNo above.
    EXPECT_EQ(ask(u"", [](TCustomForm& form) { form.Close(); }), mrCancel);
    EXPECT_EQ(ask(u"", [&](TCustomForm&) { platform::Click(dialog->fBtn_Cancel); }), mrCancel);
    EXPECT_EQ(ask(u"IDS_CANCEL", [](TCustomForm& form) { platform::PressKey(form, VK_RETURN); }), mrYes);
    EXPECT_TRUE(dialog->fMemo->getVisible());
    EXPECT_EQ(dialog->fLabel->getCaption() + dialog->fMemo->getText(), u"OKCancel");
}

class GridView : public CommonDialogs {
protected:
    // Row 0 holds the headings, and the cell beside "1" is left empty, which later appears as "1,"
    // with nothing after it.
    GridView() {
        grid.setColCount(2);
        grid.setRowCount(3);
        grid.setCells(0, 0, u"No");
        grid.setCells(1, 0, u"Value");
        grid.setCells(0, 1, u"1");
        grid.setCells(0, 2, u"2");
        grid.setCells(1, 2, u"0.25 Ohm");
    }

    /// The fields' texts, each after a "/" when it starts a lower line and a "," otherwise.
    UnicodeString Shown(TShiftState shift) {
        UnicodeString shown;
        user.onForm = [&](TCustomForm& form) {
            // Starting above any field makes the first one count as a new line. The exchange then
            // compares the previous field's top with the current one while storing the latter.
            int top = -1;
            for (TControl* view : static_cast<TBTL_StringGridViewDialog&>(form).fGridPanel->getControls()) {
                shown += (std::exchange(top, view->getTop()) < view->getTop() ? u"/" : u",") + view->getText();
            }
            platform::PressKey(form, VK_ESCAPE);
        };
        std::uint16_t key = VK_F11;
        BTL::ExecuteTestSupport(&grid, key, shift);
        // The key is passed by reference and set to 0 when handled. If no window appeared, it must
        // remain F11 so that others can still use it.
        EXPECT_EQ(key, shown.IsEmpty() ? VK_F11 : 0);
        return shown;
    }

    TStringGrid grid{nullptr};
};

TEST_F(GridView, TheKeysShowOneRowOrAll) {
    grid.setRow(2);
    EXPECT_EQ(Shown({ssCtrl}), u"/No,Value/2,0.25 Ohm");
    EXPECT_EQ(Shown({ssCtrl, ssShift}), u"/No,Value/1,/2,0.25 Ohm");
    EXPECT_EQ(Shown({ssCtrl, ssAlt}), u"");
    // With the heading row alone left, that row is shown both as heading and as content.
    grid.setRowCount(1);
    EXPECT_EQ(Shown({ssCtrl}), u"/No,Value/No,Value");
}

TEST_F(GridView, FieldsPublishTheirNumbersAndTheWindowKeepsItsSize) {
    std::vector<int> widths;
    user.onForm = [&](TCustomForm& form) {
        // The name gives the row first and then the column, the reverse of setCells: cell_2_1 was
        // filled through setCells(1, 2).
        TComponent* view = form.FindComponent(u"cell_2_1");
        EXPECT_EQ(PROP::GetPropValueAsVariant(view, u"FloatValueWithUnit"), Variant(0.25));
        // "0.25 Ohm" is no plain number, so the property that ignores units reads 0.
        EXPECT_EQ(PROP::GetPropValueAsVariant(view, u"FloatValue"), Variant(0.0));
        EXPECT_EQ(PROP::GetPropValueAsVariant(form.FindComponent(u"cell_2_0"), u"IntValue"), Variant(2));
        widths.push_back(form.getWidth());
        // The first showing widens the window to 620; the second sets it back to the initial 500,
        // so the remembered size does not leak into other tests.
        form.setWidth(widths.size() == 1 ? 620 : widths.front());
        form.Close();
    };
    // Each dialog object is a temporary that ends with its statement, so the width must be
    // remembered outside it.
    BTL::CStringGridViewDialog()->Execute(&grid, false);
    BTL::CStringGridViewDialog()->Execute(&grid, false);
    EXPECT_THAT(widths, testing::ElementsAre(500, 620));
}

TEST_F(GridView, AFieldIsMeasuredInItsOwnFontAndNotInThatOfTheForm) {
    TBTL_StringGridViewDialog::TCellView fresh(nullptr);
    TBitmap measure;
    measure.getCanvas()->getFont()->Assign(fresh.getFont());
    const int expected = measure.getCanvas()->TextWidth(u"0.25 Ohm") * 3 / 2;

    BTL::CStringGridViewDialog dialog;
    // Tripling the form's font exposes a width measured in that font; the expected one is one and
    // a half times the text width in the field's own font.
    dialog->getFont()->setSize(dialog->getFont()->getSize() * 3);
    user.onForm = [&](TCustomForm& form) {
        EXPECT_EQ(static_cast<TControl*>(form.FindComponent(u"cell_2_1"))->getWidth(), expected);
        form.Close();
    };
    dialog->Execute(&grid, false);
}

}  // namespace
