#include "BTL/dialogs/U_BTL_QuestionDlg.h"

#include "BTL/dialogs/BTL_DialogParts.h"
#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/MetaClass.h"

using BTL::AddBarButton;
using BTL::AddFlatPanel;
using BTL::kSectionXQ;

TDLG_QuestionMsg* DLG_QuestionMsg = nullptr;
BTL::GAuto_FormCreator<TDLG_QuestionMsg> gDLG_QuestionMsg(DLG_QuestionMsg);

DEFINE_CLASS(TDLG_QuestionMsg, TForm, FIELD(fPanel1), FIELD(fBtn_No), FIELD(fBtn_Yes), FIELD(fBtn_Cancel),
             FIELD(Panel1), FIELD(fPanel_Question), FIELD(fMemo), FIELD(fLabel))

TDLG_QuestionMsg::TDLG_QuestionMsg(TComponent* owner) : TForm(owner) {
    constexpr int kWidth = 429;
    constexpr TAnchors kAllSides{akLeft, akTop, akRight, akBottom};
    setName(u"DLG_QuestionMsg");
    setCaption(Application->getTitle());
    setBorderStyle(bsDialog);
    setPosition(poMainFormCenter);
    SetClientSize(kWidth, 190);
    getFont()->setName(u"Segoe UI");

    fPanel1 = AddFlatPanel(this, u"fPanel1", this, Bounds(0, 149, kWidth, BTL::kButtonBarHeight), alBottom);
    fBtn_Yes = AddBarButton(this, u"fBtn_Yes", fPanel1, 160, I18N_Value(kSectionXQ, u"IDS_YES"), mrYes);
    fBtn_Yes->setDefault(true);
    fBtn_No = AddBarButton(this, u"fBtn_No", fPanel1, 248, I18N_Value(kSectionXQ, u"IDS_NO"), mrNo);
    fBtn_No->setCancel(true);
    fBtn_Cancel = AddBarButton(this, u"fBtn_Cancel", fPanel1, 336, I18N_Value(kSectionXQ, u"IDS_CANCEL"), mrCancel);

    fPanel_Question = AddFlatPanel(this, u"fPanel_Question", this, Bounds(0, 0, kWidth, 41), alTop);
    fPanel_Question->setColor(clWindow);
    fLabel = AddControl<TLabel>(u"fLabel", fPanel_Question, Bounds(16, 8, 397, 30));
    fLabel->setAutoSize(false);
    fLabel->setWordWrap(true);
    fLabel->setLayout(tlCenter);
    fLabel->setAnchors(kAllSides);
    fLabel->getFont()->setStyle({fsBold});

    Panel1 = AddFlatPanel(this, u"Panel1", this, Bounds(0, 41, kWidth, 108), alClient);
    Panel1->setColor(clWindow);
    fMemo = AddControl<TMemo>(u"fMemo", Panel1, Bounds(14, 2, 401, 98));
    fMemo->setReadOnly(true);
    fMemo->setBorderStyle(bsNone);
    fMemo->setAnchors(kAllSides);
}

int TDLG_QuestionMsg::Execute(const UnicodeString& section, const UnicodeString& questionId,
                              const UnicodeString& detailsId) {
    fLabel->setCaption(I18N_Value(section, questionId));
    fMemo->setVisible(!detailsId.IsEmpty());
    fMemo->setText(detailsId.IsEmpty() ? UnicodeString() : I18N_Value(section, detailsId));
    // Or else Enter would press the button of the former answer.
    setActiveControl(fBtn_Yes);
    return ShowModal();
}
