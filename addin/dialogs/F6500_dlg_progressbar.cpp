/*
 * Drives one progress form through the phases of an import or a live measurement, and lets the
 * steps of an import find it. The Prepare methods for the phases go through PreparePhase, which
 * passes on the bar length and texts and blanks the counter; Step and StepRound then move bar and
 * counter together. CPublishedProgress sets the shared pointer `published` for its lifetime, and
 * Progress reads it.
 */
#include "addin/dialogs/F6500_dlg_progressbar.h"

#include <utility>

#include "BTL/controls/CTL_Label.h"
#include "BTL/forms/BTL_HourGlassCursor.h"
#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dialog.h"
#include "addin_base/AWE_FormCreator.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Clock.h"

namespace F6500 {
namespace {

constexpr int kImportSteps = 10;

/// Milliseconds for which the user gets to see the end of a phase, and of the whole.
constexpr std::uint32_t kPhasePause = 50;
constexpr std::uint32_t kFinishPause = 70;

/// An empty line would be hidden, and the counter with it.
constexpr char16_t kBlankLine[] = u" ";

// Borrowed, not owned: it points into a living CPublishedProgress, whose destructor puts the
// former value back.
CProgressCreator* published = nullptr;

// This creator makes the class known to the host.
TDLG_PROGRESSBAR* DLG_PROGRESSBAR = nullptr;
const AWE::GAuto_FormCreator<TDLG_PROGRESSBAR> creator(DLG_PROGRESSBAR);

}  // namespace

DEFINE_CLASS(TDLG_PROGRESSBAR, TProgressDLG, FIELD(FLabel3), METHOD(FormKeyDown))

TDLG_PROGRESSBAR::TDLG_PROGRESSBAR(TComponent* owner) : TProgressDLG(owner) {
    setName(u"DLG_PROGRESSBAR");
    setClientWidth(439);
    // Lets the form see a key before the focused control does, so FormKeyDown gets the help key
    // wherever the focus is.
    setKeyPreview(true);
    setOnKeyDown(Bind<&TDLG_PROGRESSBAR::FormKeyDown>(this));
    fBtn_Ok->setCaption(Text(EIDS::ButtonFinish));
    fBtn_Cancel->setCaption(Text(EIDS::ButtonCancel));

    // The bar covers this heading, and the base form's spacers and line do the work of the next three.
    auto* heading = AddControl<TCTL_Label>(u"FLabel0", fPanel1, Bounds(8, 8, 12, 16), u"...");
    heading->getFont()->setStyle({fsBold});
    heading->SendToBack();
    AddControl<TPanel>(u"Panel1", fPanel4, {})->setBevelOuter(bvNone);
    AddControl<TPanel>(u"Panel2", fPanel4, {})->setBevelOuter(bvNone);
    AddControl<TBevel>(u"Bevel1", fPanel5, {});

    fLabel2->getFont()->setColor(clBlue);
    FLabel3 = AddControl<TCTL_Label>(u"FLabel3", fPanel3, Bounds(fPanel3->getClientWidth() - 108, 1, 100, 16));
    // With a fixed width and right alignment the number grows to the left, and the anchors keep it
    // at the panel's right edge when the form is resized.
    FLabel3->setAutoSize(false);
    FLabel3->setAlignment(taRightJustify);
    FLabel3->setAnchors({akTop, akRight});
    FLabel3->getFont()->setColor(clBlue);
}

void TDLG_PROGRESSBAR::PrepareImport() {
    PreparePhase(kImportSteps, Text(EIDS::MsgPreparingImport), kBlankLine);
}

void TDLG_PROGRESSBAR::PrepareRead(int steps) {
    SetPosition(0);
    Sleep(kPhasePause);
    PreparePhase(steps, Text(EIDS::MsgReading), Text(EIDS::MsgRecordsRead));
    // PreparePhase blanks the caption but leaves the tag alone. Without this line Step would go on
    // counting from the number of an earlier phase.
    SetCount(0);
}

void TDLG_PROGRESSBAR::PrepareMasterData(int stages) {
    PreparePhase(stages, Text(EIDS::MsgPreparingData) + u"...", {});
    // Comes after PreparePhase, which passes a caption of its own; set earlier, this one would be
    // replaced.
    setCaption(u"F6500");
}

void TDLG_PROGRESSBAR::PrepareWrite(int records) {
    // Fills the bar of the phase that ends. This has to happen before PreparePhase, which brings
    // in the length of the next phase.
    SetPosition(GetMax());
    Sleep(kPhasePause);
    PreparePhase(records, Text(EIDS::MsgWriting), Text(EIDS::MsgReportsWritten));
    SetCount(0);
}

void TDLG_PROGRESSBAR::PrepareGridWrite(int steps) {
    FLabel3->Hide();
    PreparePhase(steps, Text(EIDS::MsgWriting), kBlankLine);
}

void TDLG_PROGRESSBAR::PrepareTransfer(int steps) {
    PreparePhase(steps, Text(EIDS::MsgMeasuring), {});
    SetPosition(GetMax());
}

void TDLG_PROGRESSBAR::StartWithCursor() {
    // Lives until the end of the method, so the busy cursor covers the whole call of Start.
    const BTL::CHourGlassCursorAppStart busy;
    Start(0);
}

void TDLG_PROGRESSBAR::Step() {
    SetCount(FLabel3->getTag() + 1);
    IncPosition(1);
}

void TDLG_PROGRESSBAR::StepRound() {
    // Tested before the step, so a full bar stays visible until the next record arrives. With a
    // length of 5 the fifth step fills the bar; the sixth empties it and moves it to 1, while the
    // counter goes on to 6.
    if (GetPosition() == GetMax()) {
        SetPosition(0);
    }
    Step();
}

void TDLG_PROGRESSBAR::ShowStage(int position, EIDS stage) {
    SetPosition(position);
    SetText1(Text(EIDS::MsgPreparingData) + u" (" + Text(stage) + u")...");
}

void TDLG_PROGRESSBAR::Finish() {
    SetPosition(GetMax());
    Sleep(kFinishPause);
    Stop();
}

void TDLG_PROGRESSBAR::PreparePhase(int steps, const UnicodeString& text1, const UnicodeString& text2) {
    const UnicodeString caption = AWU::gAddIn->GetCompanyName() + u" " + AWU::gAddIn->GetAddInTitle();
    Prepare(steps, false, false, caption, text1, text2, nullptr, 0);
    FLabel3->setCaption({});
}

void TDLG_PROGRESSBAR::SetCount(std::int64_t count) {
    FLabel3->setTag(count);
    FLabel3->setCaption(IntToStr(count));
}

void TDLG_PROGRESSBAR::FormKeyDown(TObject*, std::uint16_t& key, TShiftState) {
    HandleHelpKey(key);
}

// Keeps the former pointer so that instances can nest: the inner one hides the outer one and gives
// it back when destroyed. This relies on their being destroyed in the reverse order of their
// construction.
CPublishedProgress::CPublishedProgress() : former_(std::exchange(published, &creator_)) {}

CPublishedProgress::~CPublishedProgress() {
    published = former_;
}

CProgressCreator* GetProgressDialogCreator() {
    return published;
}

TDLG_PROGRESSBAR& Progress() {
    if (!published) {
        throw Exception(u"No import is running");
    }
    return *published->GetForm();
}

}  // namespace F6500
