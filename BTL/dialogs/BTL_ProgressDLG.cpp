#include "BTL/dialogs/BTL_ProgressDLG.h"

#include "BTL/forms/BTL_HourGlassCursor.h"
#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/MetaClass.h"

namespace {

constexpr int kWidth = 382;
constexpr int kMargin = 8;

}  // namespace

std::int32_t TProgressDLG::smTop = 0;
TProgressDLG* ProgressDLG = nullptr;
BTL::GAuto_FormCreator<TProgressDLG> gProgressDLG(ProgressDLG);

DEFINE_CLASS(TProgressDLG, TForm, MEMBER_PROPERTY(OnTimer), MEMBER_PROPERTY(OnMaxPosition), MEMBER_PROPERTY(OnUserOk),
             MEMBER_PROPERTY(OnUserCancel))

TProgressDLG::TProgressDLG(TComponent* owner) : TForm(owner) {
    setCaption(u"Progress");
    setBorderStyle(bsDialog);
    setPosition(poOwnerFormCenter);
    SetClientSize(kWidth, 162);
    setOnShow(Bind<&TProgressDLG::FormShow>(this));
    setOnHide(Bind<&TProgressDLG::FormHide>(this));
    setOnClose(Bind<&TProgressDLG::FormClose>(this));

    fPanel1 = AddPanel(u"fPanel1", this, Bounds(0, 0, kWidth, 28), alTop);
    fProgressBar = AddControl<TProgressBar>(u"fProgressBar", fPanel1, Bounds(kMargin, 8, kWidth - 2 * kMargin, 17));
    fProgressBar->setAnchors({akLeft, akTop, akRight});
    fPanel2 = AddPanel(u"fPanel2", this, Bounds(0, 28, kWidth, 18), alTop);
    fLabel1 = AddTextLine(u"fLabel1", fPanel2);
    fPanel3 = AddPanel(u"fPanel3", this, Bounds(0, 46, kWidth, 18), alTop);
    fLabel2 = AddTextLine(u"fLabel2", fPanel3);

    fPanel4 = AddPanel(u"fPanel4", this, Bounds(0, 64, kWidth, 55), alTop);
    fPanel_Spacer1 = AddPanel(u"fPanel_Spacer1", fPanel4, Bounds(0, 0, kMargin, 55), alLeft);
    fPanel_Spacer2 = AddPanel(u"fPanel_Spacer2", fPanel4, Bounds(kWidth - kMargin, 0, kMargin, 55), alRight);
    fMemo = AddControl<TMemo>(u"fMemo", fPanel4, {});
    fMemo->setAlign(alClient);
    fMemo->setReadOnly(true);
    fMemo->setBorderStyle(bsNone);
    fMemo->setTabStop(false);
    fMemo->setColor(clBtnFace);

    fPanel5 = AddPanel(u"fPanel5", this, Bounds(0, 119, kWidth, 43), alBottom);
    fBevel1 = AddControl<TBevel>(u"fBevel1", fPanel5, Bounds(0, 3, kWidth, 2));
    fBevel1->setShape(bsTopLine);
    fBevel1->setAnchors({akLeft, akTop, akRight});
    fBtn_Cancel = AddControl<TButton>(u"fBtn_Cancel", fPanel5, Bounds(154, 11, 75, 25), u"Abbrechen");
    fBtn_Cancel->setCancel(true);
    fBtn_Cancel->setModalResult(mrCancel);
    fBtn_Cancel->setOnClick(Bind<&TProgressDLG::fBtn_CancelClick>(this));
    fBtn_Ok = AddControl<TButton>(u"fBtn_Ok", fPanel5, Bounds(58, 11, 75, 25), u"Beenden");
    fBtn_Ok->setModalResult(mrOk);
    fBtn_Ok->setOnClick(Bind<&TProgressDLG::fBtn_OkClick>(this));
    fBtn_Ok->Hide();

    fTimer = AddComponent<TTimer>(u"fTimer");
    fTimer->setEnabled(false);
    fTimer->setOnTimer(Bind<&TProgressDLG::fTimerTimer>(this));

    setActiveControl(fBtn_Cancel);
    SetShowLines(false);
}

TPanel* TProgressDLG::AddPanel(const UnicodeString& name, TWinControl* parent, const TRect& bounds, TAlign align) {
    auto* panel = AddControl<TPanel>(name, parent, bounds);
    panel->setBevelOuter(bvNone);
    panel->setAlign(align);
    return panel;
}

TLabel* TProgressDLG::AddTextLine(const UnicodeString& name, TPanel* panel) {
    auto* label = AddControl<TLabel>(name, panel, Bounds(kMargin, 2, kWidth - 2 * kMargin, 15));
    label->setAutoSize(false);
    label->setAnchors({akLeft, akTop, akRight});
    return label;
}

void TProgressDLG::Prepare(int max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                           const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width) {
    fProgressBar->setPosition(0);
    SetMax(max);
    UserCancel = false;
    cancelRaises_ = cancelRaises;
    setCaption(caption);
    fLabel1->setCaption(text1);
    fLabel2->setCaption(text2);
    GetLines()->Clear();
    if (lines) {
        GetLines()->Assign(lines);
    }

    SetProgressBar(max != 0);
    SetShowText1(!text1.IsEmpty());
    SetShowText2(!text2.IsEmpty());
    SetShowLines(lines != nullptr);
    SetShowCancel(showCancel);
    if (width != 0) {
        setWidth(width);
    }
    AlignPanels();

    setPosition(smTop == 0 ? poScreenCenter : poDesigned);
    if (smTop != 0) {
        SetBounds(Screen->getWidth() / 2 - getWidth() / 2, smTop, getWidth(), getHeight());
    }
}

void TProgressDLG::Start(int max) {
    UserCancel = false;
    fProgressBar->setPosition(0);
    if (max != 0) {
        SetMax(max);
        SetProgressBar(true);
    }
    Show();
    InitControls();
    Application->ProcessMessages();
}

void TProgressDLG::Stop() {
    fProgressBar->setPosition(GetMax());
    Application->ProcessMessages();
    Hide();
}

void TProgressDLG::SetPosition(int position) {
    fProgressBar->setPosition(position);
    PositionChanged();
}

void TProgressDLG::IncPosition(int delta) {
    StepBy(delta);
    PositionChanged();
}

void TProgressDLG::IncPositionExt(int delta, int line, const UnicodeString& text) {
    IncPosition(delta);
    SetText(line, text);
}

void TProgressDLG::IncPositionExt_VA(int delta, int line, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString text = FormatStringV(format, arguments);
    va_end(arguments);
    IncPositionExt(delta, line, text);
}

void TProgressDLG::IncPositionExt_VA(int delta, int line, const char16_t* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString text = FormatStringV(format, arguments);
    va_end(arguments);
    IncPositionExt(delta, line, text);
}

void TProgressDLG::SetPositionDelayed(int target, unsigned duration, unsigned interval) {
    const std::int64_t ticks = interval == 0 ? 0 : duration / interval;
    if (ticks == 0 || GetPosition() >= target) {
        SetPosition(target);
        return;
    }
    fTimer->setEnabled(false);
    fTimer->setInterval(interval);
    delayedTarget_ = target;
    delayedStep_ = static_cast<int>((target - GetPosition()) / ticks);
    fTimer->setEnabled(true);
}

void TProgressDLG::PositionChanged() {
    Application->ProcessMessages();
    ThrowIfUserCancel();
    if (GetPosition() >= GetMax()) {
        Fire(OnMaxPosition);
    }
}

void TProgressDLG::ThrowIfUserCancel() const {
    if (cancelRaises_ && UserCancel) {
        throw kProgressCancelled;
    }
}

TLabel* TProgressDLG::LabelOf(int line) const {
    return line == 1 ? fLabel1 : line == 2 ? fLabel2 : nullptr;
}

UnicodeString TProgressDLG::GetText(int line) const {
    const TLabel* label = LabelOf(line);
    return label ? label->getCaption() : UnicodeString();
}

void TProgressDLG::SetText(int line, const UnicodeString& text) {
    if (TLabel* label = LabelOf(line); label && label->getCaption() != text) {
        label->setCaption(text);
        Application->ProcessMessages();
    }
}

void TProgressDLG::SetText_V(int line, const char* format, std::va_list arguments) {
    SetText(line, FormatStringV(format, arguments));
}

void TProgressDLG::SetText_V(int line, const char16_t* format, std::va_list arguments) {
    SetText(line, FormatStringV(format, arguments));
}

void TProgressDLG::SetText_VA(int line, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString text = FormatStringV(format, arguments);
    va_end(arguments);
    SetText(line, text);
}

void TProgressDLG::SetText_VA(int line, const char16_t* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const UnicodeString text = FormatStringV(format, arguments);
    va_end(arguments);
    SetText(line, text);
}

void TProgressDLG::SetLinesHeight(int height) {
    if (fPanel4->getVisible()) {
        setHeight(getHeight() + height - fPanel4->getHeight());
    }
    fPanel4->setHeight(height);
}

void TProgressDLG::ShowButton(TButton* button, bool show) {
    button->setVisible(show);
    SetShowPanel(fPanel5, fBtn_Ok->getVisible() || fBtn_Cancel->getVisible());
    InitControls();
}

void TProgressDLG::SetShowPanel(TPanel* panel, bool show) {
    if (panel->getVisible() != show) {
        panel->setVisible(show);
        setHeight(getHeight() + (show ? panel->getHeight() : -panel->getHeight()));
        AlignPanels();
        InitControls();
    }
}

void TProgressDLG::AlignPanels() {
    // Each move aligns at once. Sending every panel to the top, the lowest first, stacks them whatever their order was.
    for (TPanel* panel : {fPanel4, fPanel3, fPanel2, fPanel1}) {
        panel->setTop(-panel->getHeight());
    }
}

void TProgressDLG::InitControls() {
    const int centre = fPanel5->getWidth() / 2 - fPanel5->getBevelWidth() / 2;
    const int quarter = centre / 2;
    const bool both = fBtn_Ok->getVisible() && fBtn_Cancel->getVisible();
    fBtn_Ok->setLeft((both ? quarter : centre) - fBtn_Ok->getWidth() / 2);
    fBtn_Cancel->setLeft((both ? 3 * quarter : centre) - fBtn_Cancel->getWidth() / 2);
}

void TProgressDLG::EndByUser() {
    UserCancel = true;
    fTimer->setEnabled(false);
}

void TProgressDLG::FormShow(TObject*) {
    BTL::AHourGlassCursor::Disable();
    fBtn_Cancel->setCaption(I18N_Value(BTL::kSectionBTL, u"kIDS_ProgBarCancel"));
    fBtn_Ok->setCaption(I18N_Value(BTL::kSectionBTL, u"kIDS_ProgBarOk"));
}

void TProgressDLG::FormHide(TObject*) {
    BTL::AHourGlassCursor::Enable();
}

void TProgressDLG::FormClose(TObject*, TCloseAction& action) {
    if (action == caHide || action == caFree) {
        EndByUser();
    }
}

void TProgressDLG::fTimerTimer(TObject*) {
    Fire(OnTimer);
    if (GetPosition() < delayedTarget_) {
        fTimer->setEnabled(false);
        IncPosition(delayedStep_);
        fProgressBar->setPosition(std::min(GetPosition(), delayedTarget_));
    }
    // The step has pumped messages, and a click on Cancel may have been among them.
    fTimer->setEnabled(GetPosition() < delayedTarget_ && !UserCancel);
}

void TProgressDLG::fBtn_CancelClick(TObject*) {
    EndByUser();
    Fire(OnUserCancel);
}

void TProgressDLG::fBtn_OkClick(TObject*) {
    EndByUser();
    Fire(OnUserOk);
}
