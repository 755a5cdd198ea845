#include "BTL/dialogs/U_BTL_FindDLG.h"

#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/MetaClass.h"

TFindDLG* FindDLG = nullptr;
BTL::GAuto_FormCreator<TFindDLG> gFindDLG(FindDLG);

DEFINE_CLASS(TFindDLG, TForm, FIELD(fL_Edit), FIELD(fEdit), FIELD(fCB_EntireWord), FIELD(fCB_MatchCase),
             FIELD(fRG_UpDown), FIELD(fBtn_Ok), FIELD(fBtn_Cancel), FIELD(fBtn_Help), METHOD(fEditChange))

TFindDLG::TFindDLG(TComponent* owner) : TForm(owner) {
    setName(u"FindDLG");
    setCaption(u"Suchen");
    setBorderStyle(bsDialog);
    setPosition(poScreenCenter);
    SetClientSize(381, 107);

    fL_Edit = AddControl<TLabel>(u"fL_Edit", this, Bounds(8, 13, 68, 13), u"Suchen &nach:");
    fEdit = AddControl<TEdit>(u"fEdit", this, Bounds(82, 10, 208, 21));
    fEdit->setOnChange(Bind<&TFindDLG::fEditChange>(this));
    fL_Edit->setFocusControl(fEdit);
    fCB_EntireWord = AddControl<TCheckBox>(u"fCB_EntireWord", this, Bounds(8, 52, 136, 17), u"Als &Wort");
    fCB_MatchCase = AddControl<TCheckBox>(u"fCB_MatchCase", this, Bounds(8, 76, 136, 17), u"&Groß-/Kleinschreibung");
    fRG_UpDown = AddControl<TRadioGroup>(u"fRG_UpDown", this, Bounds(144, 44, 150, 52), u"Suchrichtung");
    fRG_UpDown->setColumns(2);
    fRG_UpDown->getItems()->Add(u"A&ufwärts");
    fRG_UpDown->getItems()->Add(u"Abw&ärts");
    setForward(true);

    const auto addButton = [this](const char16_t* name, int top, const char16_t* textId) {
        return AddControl<TButton>(name, this, Bounds(298, top, 75, 25), I18N_Value(BTL::kSectionXQ, textId));
    };
    fBtn_Ok = addButton(u"fBtn_Ok", 8, u"IDS_FIND");
    fBtn_Ok->setDefault(true);
    fBtn_Ok->setEnabled(false);
    fBtn_Ok->setModalResult(mrOk);
    fBtn_Cancel = addButton(u"fBtn_Cancel", 40, u"IDS_CANCEL");
    fBtn_Cancel->setCancel(true);
    fBtn_Cancel->setModalResult(mrCancel);
    fBtn_Help = addButton(u"fBtn_Help", 72, u"IDS_HELP");
    extension_.setHelpControl(fBtn_Help);
}

bool TFindDLG::Execute() {
    extension_.SetInfoCaption(InfoCaption);
    UpdateControls();
    setActiveControl(fEdit);
    return ShowModal() == mrOk;
}

void TFindDLG::fEditChange(TObject*) {
    fBtn_Ok->setEnabled(!getFindText().IsEmpty());
}
