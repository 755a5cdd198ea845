/*
 * Drives the edit control the way a user does, with simulated keys, focus moves, clicks and
 * dropped files on a shown form, then compares the resulting text, the button layout and the order
 * of events. The fixture places two edits on one form, so that moving the focus from one to the
 * other triggers the completion on exit. Its noting handlers append to one shared log, whose final
 * string shows which events fired and in which order. The German locale set at the start explains
 * the decimal commas and day-first dates in the expectations.
 */
#include "BTL/controls/BTL_TextValidator.h"
#include "BTL/controls/CTL_Edit.h"
#include "platform/vcl/Script.h"
#include "tests/BTL/controls/Fixtures.h"
#include "tests/support/Installation.h"

namespace {

using platform::PressKey;
using platform::TypeText;

// The handlers are public because a test body is a derived class, and C++ does not let it form
// &Edit::Free from a protected member.
class Edit : public test::FormTest {
public:
    // Deletes the control inside its own event, so the caller may not touch the control once the
    // handler returns.
    void Free(TObject* sender) { delete static_cast<TComponent*>(sender); }
    // Writes "? " for a foreign sender, so a log of "own " also proves that the edit, not its
    // button, was passed on.
    void Note(TObject* sender) { log += sender == edit ? "own " : "? "; }
    // Logs the number of the button and answers with allowDefault, which decides whether the
    // button's further action takes place.
    void NoteButton(TObject* sender, EControlButton button, bool& doDefault) {
        log += (sender == edit ? "any" : "?") + std::to_string(button) + " ";
        doDefault = allowDefault;
    }
    void FreeOnButton(TObject* sender, EControlButton, bool&) { Free(sender); }
    // Changes the list in place before the edit looks at it, so the number of files left decides
    // whether the drop is accepted.
    void DropBackups(TObject*, TStrings* files) {
        if (const int index = files->IndexOf(u"x.bak"); index >= 0) {
            files->Delete(index);
        }
    }
    void NoteFiles(TObject*, TStrings* files) { log += std::to_string(files->getCount()); }

protected:
    // The form has to be visible before the focus is set, as VCL refuses to focus a control in a
    // hidden window.
    Edit() {
        test::UseLocale(u"de_DE");
        form->Show();
        edit->SetFocus();
    }

    // The number in the name is the value of EControlButton, so it does not shift when other
    // buttons are hidden. The edit is the owner that is searched, although the parent is the form.
    // The result is null for a button that does not exist.
    TCTL_BitBtn* Button(int index) {
        return static_cast<TCTL_BitBtn*>(edit->FindComponent(FormatString(u"E_B%d", index)));
    }

    // Initialised after the form of the base class and before the constructor body, which already
    // uses edit. Both are plain pointers and dangle once a handler has freed the control.
    TCTL_Edit* edit = Add<TCTL_Edit>(u"E");
    TCTL_Edit* other = Add<TCTL_Edit>(u"Other");
    std::string log;
    bool allowDefault = true;
};

TEST_F(Edit, TheValueTypeRefusesKeysAndCompletesOnExit) {
    const test::Installation installation("de");
    // "typed" is the text while the edit still has the focus, "left" the text after the focus has
    // moved on. For the time 24:61 the 4 is refused because 24 is no hour and the 1 because 61 is
    // no minute, which leaves 2:6. The date loses the z and the doubled dot while typing, and on
    // exit day 31 becomes 29, the last day of February 2024.
    const struct {
        EEditValueType type;
        UnicodeString keys, typed, left;
    } cases[] = {
        {kEVT_None, u"1x,", u"1x,", u"1x,"},
        {kEVT_String, u"1x,", u"1x,", u"1x,"},
        {kEVT_Bool, u"y1", u"1", u"1"},
        {kEVT_Int, u"-1x,2", u"-12", u"-12"},
        {kEVT_Float, u"1x2,,", u"12,", u"12"},
        {kEVT_Currency, u"3,5$€", u"3,5€", u"3,5€"},
        {kEVT_Time, u"24:61", u"2:6", u"2:6"},
        {kEVT_Date, u"31.z2..2024", u"31.2.2024", u"29.02.2024"},
        {kEVT_DateTime, u"1.2.2024", u"1.2.2024", u"01.02.2024"},
    };
    for (const auto& [type, keys, typed, left] : cases) {
        edit->setValueType(type);
        edit->Clear();
        // The previous round left the focus on the other edit, and the keys go to whichever
        // control has it.
        edit->SetFocus();
        TypeText(*form, keys);
        EXPECT_EQ(edit->getText(), typed);
        other->SetFocus();
        EXPECT_EQ(edit->getText(), left);
    }
}

TEST_F(Edit, ARefusedKeyLeavesTextAndSelection) {
    edit->setValueType(kEVT_Int);
    edit->setIntValue(1234);
    // Selects "23" in 1234. The 9 then replaces it and gives 194; had the refused x dropped the
    // selection, the 9 would have been inserted and the number would have five digits.
    edit->setSelStart(1);
    edit->setSelLength(2);
    TypeText(*form, u"x");
    EXPECT_EQ(edit->getText(), u"1234");
    TypeText(*form, u"9");
    EXPECT_EQ(edit->getIntValue(), 194);

    // Text assigned by code is checked as well. An unusable one empties the edit instead of
    // bringing back the 194.
    edit->setText(u"no number");
    EXPECT_EQ(edit->getText(), u"");
}

TEST_F(Edit, EditsThatShareAValidatorKeepTheirOwnRules) {
    for (TCTL_Edit* each : {edit, other}) {
        each->setValueType(kEVT_Int);
    }
    edit->setMinValue(1);
    edit->setMaxValue(10);
    edit->setRequired(true);
    other->setMaxValue(50);
    // 99 is accepted while typing, although it exceeds both maxima; only the Tab that leaves the
    // edit cuts it to 10 and 50.
    TypeText(*form, u"99");
    PressKey(*form, VK_TAB);
    TypeText(*form, u"99");
    PressKey(*form, VK_TAB);
    EXPECT_EQ(edit->getText(), u"10");
    EXPECT_EQ(other->getText(), u"50");

    // The key went to the first edit, so its text must not turn up in the second.
    edit->SelectAll();
    PressKey(*form, VK_F2);
    other->setText(u"x");
    EXPECT_EQ(other->getText(), u"");

    for (TCTL_Edit* each : {edit, other}) {
        // 5 lies within both ranges, so only setRequired can make the difference: the first edit
        // takes its text back, the second may be empty.
        each->setText(u"5");
        each->SetFocus();
        each->SelectAll();
        PressKey(*form, VK_DELETE);
    }
    EXPECT_EQ(edit->getText(), u"5");
    EXPECT_EQ(other->getText(), u"");
}

TEST_F(Edit, NothingIsValidatedInTheDesigner) {
    edit->setDesigning(true);
    edit->setValueType(kEVT_Int);
    // While designing, the text is kept as it is, and reading an unusable one as a number gives 0.
    // Reading accepts a leading blank and a decimal point even in the German locale, whereas
    // writing uses the comma.
    edit->setText(u"12a");
    EXPECT_EQ(edit->getText(), u"12a");
    EXPECT_EQ(edit->getIntValue(), 0);
    edit->setText(u" 1.5");
    EXPECT_EQ(edit->getFloatValue(), 1.5);
    edit->setFloatValue(2.25);
    EXPECT_EQ(edit->getText(), u"2,25");
}

TEST_F(Edit, AValidatorMayRepairATextAndIgnoresOtherControls) {
    // Validate accepts only what is already in capitals; GetValidText repairs the text in place
    // and returns true to say that the result may be used.
    struct Capitals : BTL::ATextValidator {
        bool Validate(const UnicodeString& text) const override { return text == text.UpperCase(); }
        bool GetValidText(UnicodeString& text) const override {
            text = text.UpperCase();
            return true;
        }
    } validator;
    edit->setText(u"abc");
    form->setCaption(u"abc");
    validator.Change(edit);
    // The caption would fail Validate too, so it stays in small letters only because the form is
    // not an edit.
    validator.Change(form.get());
    EXPECT_EQ(edit->getText(), u"ABC");
    EXPECT_EQ(form->getCaption(), u"abc");

    EXPECT_TRUE(BTL::CUnitTextValidator(u"mA").Validate(u"3,5 mA"));
    EXPECT_FALSE(BTL::CTextValidator(nullptr).Validate(u""));
}

TEST_F(Edit, HandlersMayFreeTheEdit) {
    edit->setValueType(kEVT_Int);
    edit->setOnChange(Bind<&Edit::Free>(this));
    // OnChange frees the edit while the key is still being handled, even though an integer edit
    // refuses the x.
    TypeText(*form, u"x");
    other->setVisibleButtons({kCB_Clear});
    other->setOnButtonClick(Bind<&Edit::FreeOnButton>(this));
    platform::Click(other->FindComponent(u"Other_B1"));
    // Zero also covers the clear button: its parent is the form, yet it goes with the edit that
    // owns it.
    EXPECT_EQ(form->getControlCount(), 0);
}

TEST_F(Edit, DroppedFilesBecomeTheText) {
    // With several files allowed the text is comma text, so a name with a blank gets quotes; a
    // single-file edit takes the name as it is. Three files on a single-file edit change nothing.
    // For x.bak and a, the handler first removes the backup, and the one file left is accepted.
    const struct {
        bool multi;
        UnicodeString files, text;
    } cases[] = {
        {false, u"a b.flk", u"a b.flk"}, {true, u"a b.flk", u"\"a b.flk\""}, {true, u"a.flk", u"a.flk"},
        {true, u"a b\nc", u"\"a b\",c"}, {false, u"a\nb\nc", u"before"},     {false, u"x.bak\na", u"a"},
    };
    BTL::CEditExtension extension(edit);
    extension.BeforeDropFiles = Bind<&Edit::DropBackups>(this);
    extension.AfterDropFiles = Bind<&Edit::NoteFiles>(this);
    for (const auto& [multi, names, text] : cases) {
        TStringList files;
        files.setText(names);
        edit->setText(u"before");
        extension.setDragAcceptMultiFiles(multi);
        extension.DropFiles(&files);
        EXPECT_EQ(edit->getText(), text);
    }
    // One count for each case, taken after the backups are removed. The 3 shows that
    // AfterDropFiles runs even when the drop was refused.
    EXPECT_EQ(log, "111231");
}

TEST_F(Edit, ButtonsFollowTheEdit) {
    edit->setVisibleButtons({kCB_Clear, kCB_Refresh});
    // The edit covers 10 to 110, so the first button starts one pixel further on at 111 and the
    // next one 21 pixels later at 132.
    EXPECT_EQ(Button(1)->getBoundsRect(), Bounds(111, 20, 21, 21));
    EXPECT_EQ(Button(6)->getBoundsRect(), Bounds(132, 20, 21, 21));
    EXPECT_EQ(Button(6)->getIcon(), BTL::EIcon::Refresh);
    EXPECT_EQ(Button(6)->getParent(), form.get());

    edit->setBorderStyle(bsNone);
    edit->setHeight(16);
    // A button of height 21 is centred on an edit of height 16: 20 + (16 - 21) / 2 gives 18 in
    // integer arithmetic. Without a border the gap is two pixels.
    EXPECT_EQ(Button(1)->getBoundsRect(), Bounds(112, 18, 21, 21));
    edit->setAnchors({akLeft, akTop, akRight});
    form->setClientWidth(450);
    // The form grows by 50 pixels, the anchored edit grows with it, and the button moves from 112
    // to 162.
    EXPECT_EQ(Button(1)->getLeft(), 162);

    edit->setEnabled(false);
    EXPECT_FALSE(Button(1)->getEnabled());
    EXPECT_TRUE(Button(1)->getVisible());
    edit->Hide();
    EXPECT_FALSE(Button(6)->getVisible());

    edit->setVisibleButtons({kCB_Refresh});
    EXPECT_EQ(Button(1), nullptr);
    EXPECT_EQ(Button(6)->getLeft(), 162);
    // The edit has to notice that its button is gone, or Show would reach for a deleted object.
    delete Button(6);
    edit->Show();
}

TEST_F(Edit, ButtonsArePlacedAndOrderedWhenLoadingEnds) {
    edit->BeginLoading();
    edit->setVisibleButtons({kCB_Ellipsis, kCB_Open});
    EXPECT_NE(Button(0)->getLeft(), 111);
    // Upsets the tab order while loading; Loaded has to bring back the edit first, then its
    // buttons from left to right.
    Button(2)->setTabOrder(0);
    edit->Loaded();
    EXPECT_EQ(Button(0)->getLeft(), 111);
    EXPECT_EQ(Button(0)->getCaption(), u"...");
    EXPECT_THAT((std::vector{edit->getTabOrder(), Button(0)->getTabOrder(), Button(2)->getTabOrder()}),
                testing::ElementsAre(0, 1, 2));
}

TEST_F(Edit, TheCommonClickEventComesFirstAndCanVeto) {
    edit->setVisibleButtons({kCB_Ellipsis, kCB_Clear, kCB_Check});
    edit->setOnButtonClick(Bind<&Edit::NoteButton>(this));
    edit->setOnEllipsisButtonClick(Bind<&Edit::Note>(this));
    // The refusing round comes first, while the text is still there to be kept: the log gets only
    // the common events. In the second round the ellipsis event follows its common event, and
    // button 1 empties the text.
    for (const bool allow : {false, true}) {
        allowDefault = allow;
        edit->setText(u"text");
        for (const int index : {0, 1, 5}) {
            platform::Click(Button(index));
        }
        EXPECT_EQ(edit->getText().IsEmpty(), allow);
    }
    EXPECT_EQ(log, "any0 any1 any5 any0 own any1 any5 ");
}

TEST_F(Edit, ButtonKeysAndHints) {
    BTL::AControlButtons buttons(edit);
    // KeyDown takes the key by reference and sets it to 0 once it is used up; the copy in the
    // parameter lets the calls pass constants.
    const auto swallows = [&](std::uint16_t key) {
        buttons.KeyDown(key, {});
        return key == 0;
    };
    buttons.SetDefaultDbHints();
    buttons.setVisibleButtons({kCB_Clear, kCB_Options});
    EXPECT_FALSE(Button(1)->getShowHint());

    edit->setText(u"kept");
    buttons.OnClearButtonClick = Bind<&Edit::Note>(this);
    buttons.OnButtonClick = Bind<&Edit::NoteButton>(this);
    EXPECT_TRUE(swallows(VK_DELETE));
    EXPECT_TRUE(swallows(VK_F5));
    EXPECT_FALSE(swallows(VK_F4));
    edit->setReadOnly(true);
    EXPECT_FALSE(swallows(VK_F5));
    // Delete is reported as button 1 followed by its own event, F5 as button 4. F4 and the F5 on
    // the read-only edit were not taken and leave no entry.
    EXPECT_EQ(log, "any1 own any4 ");
    EXPECT_EQ(edit->getText(), u"kept");

    const test::Installation installation;
    buttons.SetDefaultDbHints();
    buttons.setVisibleButtons({kCB_Clear, kCB_Open});
    EXPECT_EQ(Button(1)->getHint(), u"");
    EXPECT_EQ(Button(2)->getHint(), u"Open");
    EXPECT_TRUE(Button(2)->getShowHint());
}

}  // namespace
