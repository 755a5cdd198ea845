#pragma once

#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "BTL/forms/BTL_FormExtension.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

/// Asks a question from the string tables. Enter answers Yes, and Escape answers No.
class TDLG_QuestionMsg : public TForm {
public:
    DECLARE_CLASS();
    explicit TDLG_QuestionMsg(TComponent* owner);

    /// Returns mrYes, mrNo or mrCancel. An empty details id shows no explanation.
    int Execute(const UnicodeString& section, const UnicodeString& questionId, const UnicodeString& detailsId);

    TPanel* fPanel1;
    TButton* fBtn_No;
    TButton* fBtn_Yes;
    TButton* fBtn_Cancel;
    TPanel* Panel1;
    TPanel* fPanel_Question;
    TMemo* fMemo;
    TLabel* fLabel;

private:
    BTL::CFormExtension extension_{this};
};

extern TDLG_QuestionMsg* DLG_QuestionMsg;
extern BTL::GAuto_FormCreator<TDLG_QuestionMsg> gDLG_QuestionMsg;
