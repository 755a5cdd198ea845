/*
 * Builds a modeless progress window from stacked panels and takes it through a run. PrepareWindow
 * fills in the texts, shows or hides panels and places the window; OpenWindow shows it and
 * CloseWindow hides it. In between, PositionChanged handles waiting messages, which is how a click
 * gets through while the main thread is busy. A click or a close only sets UserCancel; the run
 * ends when a later check raises or the caller reads the flag. The form's height follows the
 * visible panels, so they are switched through SetShowPanel.
 */
#include "BTL/dialogs/BTL_CustomProgressDLG.h"

#include "BTL/dialogs/BTL_DialogParts.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "platform/rtl/MetaClass.h"

namespace {

constexpr int kMargin = 8;

}  // namespace

DEFINE_CLASS(TCustomProgressDLG, TForm, MEMBER_PROPERTY(OnMaxPosition), MEMBER_PROPERTY(OnUserOk),
             MEMBER_PROPERTY(OnUserCancel), FIELD(fPanel1), FIELD(fProgressBar), FIELD(fPanel2), FIELD(fLabel1),
             FIELD(fPanel3), FIELD(fLabel2), FIELD(fPanel4), FIELD(fMemo), FIELD(fPanel5), FIELD(fBtn_Cancel),
             FIELD(fBtn_Ok), METHOD(FormShow), METHOD(FormHide), METHOD(FormClose), METHOD(fBtn_CancelClick),
             METHOD(fBtn_OkClick))

TCustomProgressDLG::TCustomProgressDLG(TComponent* owner, const Design& design) : TForm(owner) {
    setCaption(u"Progress");
    setBorderStyle(bsDialog);
    setPosition(poOwnerFormCenter);
    // The height is the sum of the panels with a memo of 55: 28 + 18 + 18 + 55 + 43 = 162.
    SetClientSize(design.width, 162);
    setOnShow(Bind<&TCustomProgressDLG::FormShow>(this));
    setOnHide(Bind<&TCustomProgressDLG::FormHide>(this));
    setOnClose(Bind<&TCustomProgressDLG::FormClose>(this));

    fPanel1 = BTL::AddFlatPanel(this, u"fPanel1", this, Bounds(0, 0, design.width, 28), alTop);
    fProgressBar =
        AddControl<TProgressBar>(u"fProgressBar", fPanel1, Bounds(kMargin, 8, design.width - 2 * kMargin, 17));
    fProgressBar->setAnchors({akLeft, akTop, akRight});
    fPanel2 = BTL::AddFlatPanel(this, u"fPanel2", this, Bounds(0, 28, design.width, 18), alTop);
    fLabel1 = AddTextLine(u"fLabel1", fPanel2);
    fPanel3 = BTL::AddFlatPanel(this, u"fPanel3", this, Bounds(0, 46, design.width, 18), alTop);
    fLabel2 = AddTextLine(u"fLabel2", fPanel3);

    fPanel4 = BTL::AddFlatPanel(this, u"fPanel4", this, Bounds(0, 64, design.width, design.linesHeight), alTop);
    BTL::AddFlatPanel(this, design.leftSpacer, fPanel4, Bounds(0, 0, kMargin, design.linesHeight), alLeft);
    BTL::AddFlatPanel(this, design.rightSpacer, fPanel4, Bounds(design.width - kMargin, 0, kMargin, design.linesHeight),
                      alRight);
    fMemo = AddControl<TMemo>(u"fMemo", fPanel4, {});
    fMemo->setAlign(alClient);
    fMemo->setReadOnly(true);
    fMemo->setBorderStyle(bsNone);
    fMemo->setTabStop(false);
    fMemo->setColor(clBtnFace);

    fPanel5 = BTL::AddFlatPanel(this, u"fPanel5", this, Bounds(0, 119, design.width, 43), alBottom);
    auto* bevel = AddControl<TBevel>(design.bevel, fPanel5, Bounds(0, 3, design.width, 2));
    bevel->setShape(bsTopLine);
    bevel->setAnchors({akLeft, akTop, akRight});
    fBtn_Cancel = AddControl<TButton>(u"fBtn_Cancel", fPanel5, Bounds(154, 11, 75, 25), u"Abbrechen");
    // Esc clicks this button too. The window is opened with Show, where a modal result closes
    // nothing, so it stays up after a click until CloseWindow.
    fBtn_Cancel->setCancel(true);
    fBtn_Cancel->setModalResult(mrCancel);
    fBtn_Cancel->setOnClick(Bind<&TCustomProgressDLG::fBtn_CancelClick>(this));
    fBtn_Ok = AddControl<TButton>(u"fBtn_Ok", fPanel5, Bounds(58, 11, 75, 25), u"Beenden");
    fBtn_Ok->setModalResult(mrOk);
    fBtn_Ok->setOnClick(Bind<&TCustomProgressDLG::fBtn_OkClick>(this));
    fBtn_Ok->Hide();

    setActiveControl(fBtn_Cancel);
    // Comes last because it runs AlignPanels and InitControls, which need the panels and both
    // buttons to exist.
    SetShowLines(false);
}

TCTL_Label* TCustomProgressDLG::AddTextLine(const UnicodeString& name, TPanel* panel) {
    auto* label = AddControl<TCTL_Label>(name, panel, Bounds(kMargin, 2, panel->getWidth() - 2 * kMargin, 15));
    label->setAutoSize(false);
    label->SetTextHasAttributes(true);
    label->setShowAccelChar(false);  // With the markup off it shows paths.
    label->setAnchors({akLeft, akTop, akRight});
    return label;
}

void TCustomProgressDLG::AssignLines(const TStrings* lines) {
    GetLines()->Clear();
    if (lines) {
        GetLines()->Assign(lines);
    }
}

void TCustomProgressDLG::PrepareWindow(const Run& run) {
    UserCancel = false;
    cancelRaises_ = run.cancelRaises;
    setCaption(run.caption);
    // Set directly, since SetText would pump messages while the window is only half prepared.
    fLabel1->setCaption(run.text1);
    fLabel2->setCaption(run.text2);

    SetProgressBar(run.showBar);
    SetShowText1(!run.text1.IsEmpty());
    SetShowText2(!run.text2.IsEmpty());
    SetShowLines(run.showLines);
    SetShowCancel(run.showCancel);
    if (run.width != 0) {
        setWidth(run.width);
    }
    AlignPanels();

    // The placing waits until panels and width are settled, because the bounds use both. On a
    // screen 1920 wide, a window of 400 gets a left of 960 - 200 = 760. With poDesigned, Show
    // leaves these bounds alone.
    setPosition(run.top == 0 ? poScreenCenter : poDesigned);
    if (run.top != 0) {
        SetBounds(Screen->getWidth() / 2 - getWidth() / 2, run.top, getWidth(), getHeight());
    }
}

void TCustomProgressDLG::OpenWindow() {
    Show();
    InitControls();
    // Lets the window paint before the caller goes on with its work.
    Application->ProcessMessages();
}

// Pumps first so that the bar's last position is still painted. Hide runs FormHide but not
// FormClose, so a normal stop does not count as a cancel.
void TCustomProgressDLG::CloseWindow() {
    Application->ProcessMessages();
    Hide();
}

// The position goes first: if it raises for a cancel, the text stays as it was.
void TCustomProgressDLG::IncPositionExt(int delta, int line, const UnicodeString& text) {
    IncPosition(delta);
    SetText(line, text);
}

// The pump comes first so that a click is noticed in the same step, and the check comes before the
// event so that a raising cancel suppresses OnMaxPosition. The event fires again at each call made
// while the maximum is reached.
void TCustomProgressDLG::PositionChanged() {
    Application->ProcessMessages();
    ThrowIfUserCancel();
    if (IsAtMax()) {
        Fire(OnMaxPosition);
    }
}

// Leaves the flag set, so later calls raise again until the next run clears it.
void TCustomProgressDLG::ThrowIfUserCancel() const {
    if (cancelRaises_ && UserCancel) {
        throw kProgressCancelled;
    }
}

TCTL_Label* TCustomProgressDLG::LabelOf(int line) const {
    return line == 1 ? fLabel1 : line == 2 ? fLabel2 : nullptr;
}

UnicodeString TCustomProgressDLG::GetText(int line) const {
    const TCTL_Label* label = LabelOf(line);
    return label ? label->getCaption() : UnicodeString();
}

void TCustomProgressDLG::SetText(int line, const UnicodeString& text) {
    // An unchanged text costs neither a repaint nor a pump. A cancel clicked during the pump
    // raises only at the next check.
    if (TCTL_Label* label = LabelOf(line); label && label->getCaption() != text) {
        label->setCaption(text);
        Application->ProcessMessages();
    }
}

void TCustomProgressDLG::SetLinesHeight(int height) {
    // The form is resized first, while the panel still has its old height: from 55 to 100 it grows
    // by 45. A hidden panel only stores its height, which SetShowPanel adds later.
    if (fPanel4->getVisible()) {
        setHeight(getHeight() + height - fPanel4->getHeight());
    }
    fPanel4->setHeight(height);
}

void TCustomProgressDLG::ShowButton(TButton* button, bool show) {
    button->setVisible(show);
    // The bar stays as long as one button does. InitControls is called separately, as SetShowPanel
    // does nothing when the bar's state is unchanged.
    SetShowPanel(fPanel5, fBtn_Ok->getVisible() || fBtn_Cancel->getVisible());
    InitControls();
}

void TCustomProgressDLG::SetShowPanel(TPanel* panel, bool show) {
    // Without this test, hiding a hidden panel would take its height off the form a second time.
    if (panel->getVisible() != show) {
        panel->setVisible(show);
        setHeight(getHeight() + (show ? panel->getHeight() : -panel->getHeight()));
        AlignPanels();
        InitControls();
    }
}

void TCustomProgressDLG::AlignPanels() {
    // Each move aligns at once. Sending every panel to the top, the lowest first, stacks them whatever their order was.
    for (TPanel* panel : {fPanel4, fPanel3, fPanel2, fPanel1}) {
        // A top of minus its own height lies above the panels already aligned, so alTop puts this
        // one first. fPanel1 moves last and ends up on top.
        panel->setTop(-panel->getHeight());
    }
}

// With a bar 382 wide and a bevel width of 1, centre is 191 and quarter 95. One button 75 wide
// gets a left of 191 - 37 = 154; two get 95 - 37 = 58 and 285 - 37 = 248.
void TCustomProgressDLG::InitControls() {
    const int centre = fPanel5->getWidth() / 2 - fPanel5->getBevelWidth() / 2;
    const int quarter = centre / 2;
    const bool both = fBtn_Ok->getVisible() && fBtn_Cancel->getVisible();
    fBtn_Ok->setLeft((both ? quarter : centre) - fBtn_Ok->getWidth() / 2);
    fBtn_Cancel->setLeft((both ? 3 * quarter : centre) - fBtn_Cancel->getWidth() / 2);
}

// FormHide makes the matching Enable call, so an override has to call this one to keep the two
// balanced.
void TCustomProgressDLG::FormShow(TObject*) {
    BTL::AHourGlassCursor::Disable();
}

void TCustomProgressDLG::FormHide(TObject*) {
    BTL::AHourGlassCursor::Enable();
}

void TCustomProgressDLG::FormClose(TObject*, TCloseAction& action) {
    // Other actions leave the window open and the run going. Unlike the Cancel button, closing
    // fires no OnUserCancel.
    if (action == caHide || action == caFree) {
        EndByUser();
    }
}

void TCustomProgressDLG::fBtn_CancelClick(TObject*) {
    // Sets the flag before the event, so that the handler already sees it.
    EndByUser();
    Fire(OnUserCancel);
}

void TCustomProgressDLG::fBtn_OkClick(TObject*) {
    // Ok ends the run just as Cancel does: in a run that raises, the next check throws after this
    // click as well.
    EndByUser();
    Fire(OnUserOk);
}
