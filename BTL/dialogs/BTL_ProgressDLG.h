#pragma once

#include "BTL/dialogs/BTL_CustomProgressDLG.h"
#include "platform/vcl/Timer.h"

/// The progress dialog for 32-bit counts, which its bar holds.
class TProgressDLG : public TCustomProgressDLG {
public:
    DECLARE_CLASS();
    explicit TProgressDLG(TComponent* owner);

    /// From then on Prepare puts every dialog at this top; 0 centres it on the screen.
    static void SetTop(int top) { smTop = top; }

    /// A maximum of 0, an empty text and null lines hide their panel. A width of 0 keeps the width.
    void Prepare(int max, bool cancelRaises, bool showCancel, const UnicodeString& caption, const UnicodeString& text1,
                 const UnicodeString& text2, const TStrings* lines, int width);
    /// A maximum of 0 keeps the prepared one.
    void Start(int max);
    void Stop();

    int GetMax() const { return fProgressBar->getMax(); }
    void SetMax(int max) { fProgressBar->setMax(max); }
    int GetPosition() const { return fProgressBar->getPosition(); }
    /// These end with PositionChanged.
    void SetPosition(int position);
    void IncPosition(int delta) override;
    /// Approaches the target in timer steps, or at once when the duration holds no whole interval. In milliseconds.
    void SetPositionDelayed(int target, unsigned duration, unsigned interval);
    /// These only move the bar.
    void StepIt() { fProgressBar->StepIt(); }
    void StepBy(int delta) { fProgressBar->StepBy(delta); }

    TTimer* fTimer;
    FPtr_ControlButtonClick OnTimer;

    static std::int32_t smTop;

private:
    bool IsAtMax() const override { return GetPosition() >= GetMax(); }
    void EndByUser() override;
    void FormShow(TObject* sender) override;
    void fTimerTimer(TObject* sender);

    int delayedTarget_ = 0;
    int delayedStep_ = 0;
};

extern TProgressDLG* ProgressDLG;
extern BTL::GAuto_FormCreator<TProgressDLG> gProgressDLG;
