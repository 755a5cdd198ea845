#pragma once

#include "BTL/dialogs/BTL_CProgressDialog.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Edits.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Timer.h"

using FPtr_ControlButtonClick = TNotifyEvent;

/// The modeless window of a long operation on the main thread. A run is Prepare, Start, position changes, Stop.
/// Position and text changes pump messages, so any handler of the application may run inside them.
class TProgressDLG : public TForm {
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
    void IncPosition(int delta);
    void IncPositionExt(int delta, int line, const UnicodeString& text);
    void IncPositionExt_VA(int delta, int line, const char* format, ...);
    void IncPositionExt_VA(int delta, int line, const char16_t* format, ...);
    /// Approaches the target in timer steps, or at once when the duration holds no whole interval. In milliseconds.
    void SetPositionDelayed(int target, unsigned duration, unsigned interval);
    /// These only move the bar.
    void StepIt() { fProgressBar->StepIt(); }
    void StepBy(int delta) { fProgressBar->StepBy(delta); }

    /// Pumps messages, calls ThrowIfUserCancel, and fires OnMaxPosition when the bar is full.
    void PositionChanged();
    /// Throws EProgressException when the user has cancelled a run that was prepared to raise.
    void ThrowIfUserCancel() const;
    void UserCancelClick() { fBtn_CancelClick(this); }

    UnicodeString GetText1() const { return GetText(1); }
    void SetText1(const UnicodeString& text) { SetText(1, text); }
    UnicodeString GetText2() const { return GetText(2); }
    void SetText2(const UnicodeString& text) { SetText(2, text); }
    /// Lines other than 1 and 2 are ignored.
    UnicodeString GetText(int line) const;
    void SetText(int line, const UnicodeString& text);
    void SetText_V(int line, const char* format, std::va_list arguments);
    void SetText_V(int line, const char16_t* format, std::va_list arguments);
    void SetText_VA(int line, const char* format, ...);
    void SetText_VA(int line, const char16_t* format, ...);
    TStrings* GetLines() const { return fMemo->getLines(); }
    void SetLinesHeight(int height);

    bool GetShowOk() const { return fBtn_Ok->getVisible() && fPanel5->getVisible(); }
    void SetShowOk(bool show) { ShowButton(fBtn_Ok, show); }
    bool GetShowCancel() const { return fBtn_Cancel->getVisible() && fPanel5->getVisible(); }
    void SetShowCancel(bool show) { ShowButton(fBtn_Cancel, show); }
    void SetProgressBar(bool show) { SetShowPanel(fPanel1, show); }
    void SetShowText1(bool show) { SetShowPanel(fPanel2, show); }
    void SetShowText2(bool show) { SetShowPanel(fPanel3, show); }
    void SetShowLines(bool show) { SetShowPanel(fPanel4, show); }
    /// The form's height follows.
    void SetShowPanel(TPanel* panel, bool show);
    void AlignPanels();
    /// Centres the visible buttons.
    void InitControls();

    TPanel* fPanel1;
    TProgressBar* fProgressBar;
    TPanel* fPanel2;
    TLabel* fLabel1;
    TPanel* fPanel3;
    TLabel* fLabel2;
    TPanel* fPanel4;
    TPanel* fPanel_Spacer1;
    TPanel* fPanel_Spacer2;
    TMemo* fMemo;
    TPanel* fPanel5;
    TBevel* fBevel1;
    TButton* fBtn_Cancel;
    TButton* fBtn_Ok;
    TTimer* fTimer;

    FPtr_ControlButtonClick OnTimer;
    FPtr_ControlButtonClick OnMaxPosition;
    FPtr_ControlButtonClick OnUserOk;
    FPtr_ControlButtonClick OnUserCancel;
    /// Set by either button and by closing the window; cleared by Prepare and Start.
    bool UserCancel = false;

    static std::int32_t smTop;

private:
    TPanel* AddPanel(const UnicodeString& name, TWinControl* parent, const TRect& bounds, TAlign align);
    TLabel* AddTextLine(const UnicodeString& name, TPanel* panel);
    TLabel* LabelOf(int line) const;
    void ShowButton(TButton* button, bool show);
    void EndByUser();

    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void fTimerTimer(TObject* sender);
    void fBtn_CancelClick(TObject* sender);
    void fBtn_OkClick(TObject* sender);

    bool cancelRaises_ = false;
    int delayedTarget_ = 0;
    int delayedStep_ = 0;
};

extern TProgressDLG* ProgressDLG;
extern BTL::GAuto_FormCreator<TProgressDLG> gProgressDLG;
