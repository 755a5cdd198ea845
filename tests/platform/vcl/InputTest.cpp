/*
 * Sends keys, text and mouse clicks to a sample form and checks which control reacts, in which
 * order and with what effect. A recorder bound to the events logs the sender's name with each
 * event, and a test takes the log after each action, which also empties it for the next one.
 * Handlers get their key by reference, so changing it alters what the controls behind them
 * receive.
 */
#include "tests/platform/vcl/SampleForm.h"

using platform::PressKey;
using test::Handler;
using test::TSampleForm;

namespace {

/// Writes down what it is told; turns '?' into '!', and swallows '#' and F2.
struct Recorder {
    void Note(TObject* sender, const UnicodeString& what) {
        log.Add(static_cast<TComponent*>(sender)->getName() + u'.' + what);
    }
    void Enter(TObject* sender) { Note(sender, u"enter"); }
    void Exit(TObject* sender) { Note(sender, u"exit"); }
    void Click(TObject* sender) { Note(sender, u"click"); }
    void KeyDown(TObject* sender, std::uint16_t& key, TShiftState) {
        // Noted before the key is cleared, so the log also shows the handler that swallowed F2.
        Note(sender, u"down");
        key = key == VK_F2 ? 0 : key;
    }
    void KeyPress(TObject*, char16_t& key) { key = key == u'?' ? u'!' : key == u'#' ? u'\0' : key; }
    void Mouse(TObject* sender, TMouseButton, TShiftState shift, int x, int y) {
        // The comparison is exact: the left button counts as held while it goes down but no longer
        // when it comes up, so one Ctrl+click logs "ctrl6/5" and later plain "6/5".
        Note(sender, FormatString(shift == TShiftState{ssCtrl, ssLeft} ? u"ctrl%d/%d" : u"%d/%d", x, y));
    }

    UnicodeString Take() {
        const UnicodeString text = log.getCommaText();
        log.Clear();
        return text;
    }

    TStringList log;
};

}  // namespace

TEST(Input, TabSkipsWhatCannotTakeTheFocusAndFiresExitAndEnter) {
    Recorder recorder;
    TSampleForm form;
    for (TWinControl* control : std::initializer_list<TWinControl*>{form.name, form.panel, form.ok, form.cancel}) {
        control->setOnEnter(Bind<&Recorder::Enter>(&recorder));
        control->setOnExit(Bind<&Recorder::Exit>(&recorder));
    }
    // With the check box disabled and Cancel moved to the front of its panel, Tab leads from Name
    // straight to Cancel. The panel is entered before its child and left after it.
    form.check->setEnabled(false);
    form.cancel->setTabOrder(0);
    form.Show();
    EXPECT_EQ(recorder.Take(), u"Name.enter");
    PressKey(form, VK_TAB);
    EXPECT_EQ(recorder.Take(), u"Name.exit,Panel.enter,Cancel.enter");
    PressKey(form, u'N', {ssAlt});
    EXPECT_EQ(recorder.Take(), u"Cancel.exit,Panel.exit,Name.enter");
    // Going back from the first control wraps round to the last one in tab order, which is OK now
    // that Cancel comes before it.
    PressKey(form, VK_TAB, {ssShift});
    EXPECT_TRUE(form.ok->Focused());

    // Hiding the parent takes the focus from OK as well, and a control inside a hidden parent
    // refuses it.
    form.panel->Hide();
    EXPECT_EQ(form.getActiveControl(), nullptr);
    EXPECT_THROW(form.ok->SetFocus(), EInvalidOperation);
}

TEST(Input, HandlersSeeKeysFirstAndMayChangeThem) {
    Recorder recorder;
    TSampleForm form;
    form.setKeyPreview(true);
    form.setOnKeyDown(Bind<&Recorder::KeyDown>(&recorder));
    form.name->setOnKeyDown(Bind<&Recorder::KeyDown>(&recorder));
    form.name->setOnKeyPress(Bind<&Recorder::KeyPress>(&recorder));
    form.name->setMaxLength(3);
    form.Show();
    PressKey(form, VK_F5);
    // F5 reaches the form and then Name; F2 is set to 0 by the form's handler, so Name never hears
    // of it.
    PressKey(form, VK_F2);
    EXPECT_EQ(recorder.Take(), u"Sample.down,Name.down,Sample.down");
    // '#' is swallowed and takes up no room, '?' arrives as '!', and 'b' fills the limit of three,
    // so 'c' is dropped.
    platform::TypeText(form, u"ä#?bc");
    EXPECT_EQ(form.name->getText(), u"ä!b");
    EXPECT_TRUE(form.name->getModified());
}

TEST(Input, EnterAndEscapeFindTheirButtons) {
    TSampleForm form;
    auto* memo = form.AddControl<TMemo>(u"Memo", &form, Bounds(8, 70, 200, 60));
    const auto resultOf = [&](TWinControl* focused, std::uint16_t key) {
        // Cleared first, so that a result left by the former key cannot pass for the answer to
        // this one.
        form.setModalResult(mrNone);
        focused->SetFocus();
        PressKey(form, key);
        return form.getModalResult();
    };
    form.Show();
    EXPECT_EQ(resultOf(form.name, VK_RETURN), mrOk);
    // A focused button takes Enter for itself, ahead of the default button. A memo also keeps
    // Enter, as a line break, but lets Escape through.
    EXPECT_EQ(resultOf(form.cancel, VK_RETURN), mrCancel);
    EXPECT_EQ(resultOf(memo, VK_ESCAPE), mrCancel);
    EXPECT_EQ(resultOf(memo, VK_RETURN), mrNone);
    EXPECT_EQ(memo->getText(), u"\r\n");
    form.ok->setEnabled(false);
    EXPECT_EQ(resultOf(form.name, VK_RETURN), mrNone);
}

TEST(Input, ShortCutsReachOnlyItemsThatCouldBeChosen) {
    Handler save;
    TSampleForm form;
    form.setMenu(new TMainMenu(&form));
    TMenuItem* file = form.getMenu()->getItems()->AddItem(u"File", u"&File");
    file->AddItem(u"Save", u"Save", save)->setShortCut(TextToShortCut(u"Ctrl+S"));
    form.Show();
    PressKey(form, u'S', {ssCtrl});
    // The extra Shift makes it another shortcut, and a disabled parent menu blocks its items, so
    // only the first press counts.
    PressKey(form, u'S', {ssCtrl, ssShift});
    file->setEnabled(false);
    PressKey(form, u'S', {ssCtrl});
    EXPECT_EQ(save.calls, 1);
    EXPECT_EQ(ShortCutToText(ShortCut(VK_F11, {ssCtrl, ssShift})), u"Ctrl+Shift+F11");
    EXPECT_EQ(TextToShortCut(u"Ctrl+Nonsense"), 0);
}

TEST(Input, F1OpensTheNearestHelpContext) {
    struct Help {
        bool Show(std::uint16_t, std::int64_t data, bool& callHelp) {
            context = data;
            callHelp = false;
            return true;
        }
        std::int64_t context = 0;
    } help;
    TSampleForm form;
    form.setHelpContext(77);
    form.Show();
    Application->setOnHelp(Bind<&Help::Show>(&help));
    PressKey(form, VK_F1);
    // The application outlives this test, so the handler must come off before the local object
    // that it points to is gone.
    Application->setOnHelp(nullptr);
    EXPECT_EQ(help.context, 77);
}

TEST(Input, TheMouseMeetsTheTopmostControl) {
    Recorder recorder;
    TSampleForm form;
    auto* cover = form.AddControl<TImage>(u"Cover", &form, Bounds(2, 3, 290, 150));
    cover->setOnMouseDown(Bind<&Recorder::Mouse>(&recorder));
    cover->setOnMouseUp(Bind<&Recorder::Mouse>(&recorder));
    cover->setOnClick(Bind<&Recorder::Click>(&recorder));
    form.setPopupMenu(new TPopupMenu(&form));
    form.getPopupMenu()->getItems()->AddItem(u"", u"Item");
    form.Show();

    // The label's corner lies at 8,8 on the form and the cover starts at 2,3, so the cover above
    // it gets 6,5. The click is fired between button down and button up.
    platform::ClickMouse(form.label, {0, 0}, mbLeft, {ssCtrl});
    EXPECT_EQ(recorder.Take(), u"Cover.ctrl6/5,Cover.click,Cover.6/5");
    platform::ClickMouse(form.check, {5, 8});
    EXPECT_TRUE(form.check->getChecked()) << "windowed controls lie above graphic ones";
    // The right button does not toggle the box; it opens the menu of the form, since the box has
    // none of its own.
    platform::ClickMouse(form.check, {5, 8}, mbRight);
    EXPECT_TRUE(form.check->getChecked());
    EXPECT_TRUE(form.getPopupMenu()->isOpen());
}
