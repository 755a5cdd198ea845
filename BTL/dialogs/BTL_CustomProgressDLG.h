#pragma once

#include "BTL/controls/BTL_ControlButtons.h"
#include "BTL/controls/CTL_Label.h"
#include "BTL/dialogs/BTL_CProgressDialog.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Edits.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

/// The modeless window of a long operation on the main thread; the derived classes do the counting. A run is Prepare,
/// Start, position changes, Stop. Position and text changes pump messages, so any handler of the application may run
/// inside them.
class TCustomProgressDLG : public TForm {
public:
    DECLARE_CLASS();

    /// These end with PositionChanged.
    virtual void IncPosition(int delta) = 0;
    void IncPositionExt(int delta, int line, const UnicodeString& text);
    template <class Char, class... Values>
    void IncPositionExt_VA(int delta, int line, const Char* format, Values... values) {
        IncPositionExt(delta, line, FormatString(format, values...));
    }

    /// Pumps messages, calls ThrowIfUserCancel, and fires OnMaxPosition when the maximum is reached.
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
    template <class Char>
    void SetText_V(int line, const Char* format, std::va_list arguments) {
        SetText(line, FormatStringV(format, arguments));
    }
    template <class Char, class... Values>
    void SetText_VA(int line, const Char* format, Values... values) {
        SetText(line, FormatString(format, values...));
    }
    TStrings* GetLines() const { return fMemo->getLines(); }
    void SetLinesHeight(int height);

    bool GetShowOk() const { return fBtn_Ok->getVisible() && fPanel5->getVisible(); }
    void SetShowOk(bool show) { ShowButton(fBtn_Ok, show); }
    bool GetShowCancel() const { return fBtn_Cancel->getVisible() && fPanel5->getVisible(); }
    virtual void SetShowCancel(bool show) { ShowButton(fBtn_Cancel, show); }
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
    TCTL_Label* fLabel1;
    TPanel* fPanel3;
    TCTL_Label* fLabel2;
    TPanel* fPanel4;
    TMemo* fMemo;
    TPanel* fPanel5;
    TButton* fBtn_Cancel;
    TButton* fBtn_Ok;

    FPtr_ControlButtonClick OnMaxPosition;
    FPtr_ControlButtonClick OnUserOk;
    FPtr_ControlButtonClick OnUserCancel;
    /// Set by either button and by closing the window; cleared by Prepare and Start.
    bool UserCancel = false;

protected:
    /// Where the windows of the derived classes differ.
    struct Design {
        int width;
        int linesHeight;
        const char16_t* leftSpacer;
        const char16_t* rightSpacer;
        const char16_t* bevel;
    };

    /// What one run shows and allows.
    struct Run {
        bool cancelRaises;
        bool showCancel;
        bool showBar;
        bool showLines;
        UnicodeString caption;
        UnicodeString text1;
        UnicodeString text2;
        int width;  ///< 0 keeps the width.
        int top;    ///< 0 centres the window on the screen.
    };

    TCustomProgressDLG(TComponent* owner, const Design& design);

    /// Null empties the memo.
    void AssignLines(const TStrings* lines);
    void PrepareWindow(const Run& run);
    void OpenWindow();
    void CloseWindow();

    virtual bool IsAtMax() const = 0;
    virtual void EndByUser() { UserCancel = true; }
    virtual void FormShow(TObject* sender);

private:
    TCTL_Label* AddTextLine(const UnicodeString& name, TPanel* panel);
    TCTL_Label* LabelOf(int line) const;
    void ShowButton(TButton* button, bool show);

    void FormHide(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void fBtn_CancelClick(TObject* sender);
    void fBtn_OkClick(TObject* sender);

    bool cancelRaises_ = false;
};
