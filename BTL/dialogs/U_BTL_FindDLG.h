#pragma once

#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "BTL/forms/BTL_FormExtension.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

/// Asks for a search text and its options, and keeps them for the next showing. The caller does the searching.
class TFindDLG : public TForm {
public:
    DECLARE_CLASS();
    explicit TFindDLG(TComponent* owner);

    /// True when the user confirms.
    bool Execute();
    void UpdateControls() { extension_.UpdateControls(); }

    UnicodeString getFindText() const { return fEdit->getText(); }
    void setFindText(const UnicodeString& text) { fEdit->setText(text); }
    bool getEntireWord() const { return fCB_EntireWord->getChecked(); }
    void setEntireWord(bool entireWord) { fCB_EntireWord->setChecked(entireWord); }
    bool getMatchCase() const { return fCB_MatchCase->getChecked(); }
    void setMatchCase(bool matchCase) { fCB_MatchCase->setChecked(matchCase); }
    bool getForward() const { return fRG_UpDown->getItemIndex() == kDown; }
    void setForward(bool forward) { fRG_UpDown->setItemIndex(forward ? kDown : kUp); }

    TLabel* fL_Edit;
    TEdit* fEdit;
    TCheckBox* fCB_EntireWord;
    TCheckBox* fCB_MatchCase;
    TRadioGroup* fRG_UpDown;
    TButton* fBtn_Ok;
    TButton* fBtn_Cancel;
    TButton* fBtn_Help;

    /// Execute adds it to the caption, in brackets.
    UnicodeString InfoCaption;

private:
    enum EDirection { kUp, kDown };

    void fEditChange(TObject* sender);

    BTL::CFormExtension extension_{this};
};

extern TFindDLG* FindDLG;
extern BTL::GAuto_FormCreator<TFindDLG> gFindDLG;
