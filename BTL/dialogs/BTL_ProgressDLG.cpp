/*
 * Shows int counts directly on the bar, and can also let a timer move the bar to a target over a
 * given time. SetPositionDelayed sets target and step, and fTimerTimer takes one step per tick
 * until the target is reached or the user ends the run. Prepare, Start and Stop set the bar
 * without PositionChanged, so doing that neither raises nor fires OnMaxPosition.
 */
#include "BTL/dialogs/BTL_ProgressDLG.h"

#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/MetaClass.h"

std::int32_t TProgressDLG::smTop = 0;
TProgressDLG* ProgressDLG = nullptr;
BTL::GAuto_FormCreator<TProgressDLG> gProgressDLG(ProgressDLG);

DEFINE_CLASS(TProgressDLG, TCustomProgressDLG, MEMBER_PROPERTY(OnTimer), FIELD(fTimer), METHOD(fTimerTimer))

TProgressDLG::TProgressDLG(TComponent* owner)
    : TCustomProgressDLG(owner, {.width = 382,
                                 .linesHeight = 55,
                                 .leftSpacer = u"fPanel_Spacer1",
                                 .rightSpacer = u"fPanel_Spacer2",
                                 .bevel = u"fBevel1"}) {
    fTimer = AddComponent<TTimer>(u"fTimer");
    // A TTimer is enabled by default and would tick before a target is set.
    fTimer->setEnabled(false);
    fTimer->setOnTimer(Bind<&TProgressDLG::fTimerTimer>(this));
}

void TProgressDLG::Prepare(int max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                           const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width) {
    fProgressBar->setPosition(0);
    SetMax(max);
    AssignLines(lines);
    PrepareWindow({cancelRaises, showCancel, max != 0, lines != nullptr, caption, text1, text2, width, smTop});
}

void TProgressDLG::Start(int max) {
    UserCancel = false;
    fProgressBar->setPosition(0);
    if (max != 0) {
        SetMax(max);
        SetProgressBar(true);
    }
    OpenWindow();
}

void TProgressDLG::Stop() {
    fProgressBar->setPosition(GetMax());
    CloseWindow();
}

void TProgressDLG::SetPosition(int position) {
    fProgressBar->setPosition(position);
    PositionChanged();
}

void TProgressDLG::IncPosition(int delta) {
    StepBy(delta);
    PositionChanged();
}

void TProgressDLG::SetPositionDelayed(int target, unsigned duration, unsigned interval) {
    const std::int64_t ticks = interval == 0 ? 0 : duration / interval;
    // An interval of 0 or one longer than the duration leaves no tick, so the move happens at
    // once. So does a move to a target that is not ahead.
    if (ticks == 0 || GetPosition() >= target) {
        SetPosition(target);
        return;
    }
    fTimer->setEnabled(false);
    fTimer->setInterval(interval);
    delayedTarget_ = target;
    // From 0 to 105 in 1000 ms at 100 ms makes 10 ticks with a step of 10, rounded down. An
    // eleventh tick covers the rest.
    delayedStep_ = static_cast<int>((target - GetPosition()) / ticks);
    fTimer->setEnabled(true);
}

void TProgressDLG::EndByUser() {
    TCustomProgressDLG::EndByUser();
    // Without this, a delayed move would go on after a click or a close.
    fTimer->setEnabled(false);
}

void TProgressDLG::FormShow(TObject* sender) {
    TCustomProgressDLG::FormShow(sender);
    // Fetched at each show, replacing the captions given in the constructor.
    fBtn_Cancel->setCaption(I18N_Value(BTL::kSectionBTL, u"kIDS_ProgBarCancel"));
    fBtn_Ok->setCaption(I18N_Value(BTL::kSectionBTL, u"kIDS_ProgBarOk"));
}

void TProgressDLG::fTimerTimer(TObject*) {
    Fire(OnTimer);
    if (GetPosition() < delayedTarget_) {
        // IncPosition pumps messages, and another tick could otherwise enter this method again. If
        // it raises for a cancel, the timer stays off.
        fTimer->setEnabled(false);
        IncPosition(delayedStep_);
        // Cuts off the overshoot of the last step: in the example of 105, 110 goes back to 105.
        fProgressBar->setPosition(std::min(GetPosition(), delayedTarget_));
    }
    // The step has pumped messages, and a click on Cancel may have been among them.
    fTimer->setEnabled(GetPosition() < delayedTarget_ && !UserCancel);
}
