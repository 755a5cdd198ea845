#include "BTL/dialogs/U_BTL_DLG_EditString.h"

#include "BTL/controls/BTL_CU_Utilities.h"
#include "BTL/dialogs/BTL_DialogParts.h"
#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"

using BTL::AddBarButton;
using BTL::AddFlatPanel;

namespace {

constexpr int kWidth = 280;
constexpr int kPromptHeight = 28;
constexpr int kButtonPitch = 88;

}  // namespace

TDLG_EditString* DLG_EditString = nullptr;
BTL::GAuto_FormCreator<TDLG_EditString> gDLG_EditString(DLG_EditString);

DEFINE_CLASS(TDLG_EditString, TForm, FIELD(fPanel_Bottom), FIELD(fBtn_Cancel), FIELD(fBtn_Ok), FIELD(fBtn_Help),
             FIELD(fPanel_Label), FIELD(fPanel_Edit), FIELD(fEdit), FIELD(fLabel), METHOD(FormShow),
             METHOD(fEdit_StringChange), METHOD(fBtn_HelpClick))

TDLG_EditString::TDLG_EditString(TComponent* owner) : TForm(owner) {
    constexpr TAnchors kStretching{akLeft, akTop, akRight};
    setName(u"DLG_EditString");
    setCaption(u"Edit");
    setBorderIcons({biSystemMenu});
    setPosition(poScreenCenter);
    SetClientSize(kWidth, 107);
    setOnShow(Bind<&TDLG_EditString::FormShow>(this));

    fPanel_Bottom = AddFlatPanel(this, u"fPanel_Bottom", this, Bounds(0, 66, kWidth, BTL::kButtonBarHeight), alBottom);
    fBtn_Ok = AddBarButton(this, u"fBtn_Ok", fPanel_Bottom, 5, u"OK", mrOk);
    fBtn_Ok->setDefault(true);
    fBtn_Cancel = AddBarButton(this, u"fBtn_Cancel", fPanel_Bottom, 93, u"Abbrechen", mrCancel);
    fBtn_Cancel->setCancel(true);
    fBtn_Help = AddBarButton(this, u"fBtn_Help", fPanel_Bottom, 181, u"Hilfe", mrNone);
    fBtn_Help->setOnClick(Bind<&TDLG_EditString::fBtn_HelpClick>(this));

    fPanel_Edit = AddFlatPanel(this, u"fPanel_Edit", this, Bounds(0, kPromptHeight, kWidth, 38), alBottom);
    fEdit = AddControl<TCTL_Edit>(u"fEdit", fPanel_Edit, Bounds(9, 8, 247, 21));
    fEdit->setAnchors(kStretching);
    fEdit->setOnChange(Bind<&TDLG_EditString::fEdit_StringChange>(this));

    fPanel_Label = AddFlatPanel(this, u"fPanel_Label", this, Bounds(0, 0, kWidth, kPromptHeight), alClient);
    fLabel = AddControl<TLabel>(u"fLabel", fPanel_Label, Bounds(9, 11, 247, 16));
    fLabel->setAutoSize(false);
    fLabel->setAnchors(kStretching);
    fLabel->getFont()->setName(u"Segoe UI");
    fLabel->getFont()->setStyle({fsBold});
}

void TDLG_EditString::AfterConstruction() {
    TForm::AfterConstruction();
    if (BTL::IsIDSLoaded()) {
        fBtn_Ok->setCaption(I18N_Value(BTL::kSectionXQ, u"IDS_OK"));
        fBtn_Cancel->setCaption(I18N_Value(BTL::kSectionXQ, u"IDS_CANCEL"));
    }
}

bool TDLG_EditString::Execute(UnicodeString& text) {
    startingText_ = text;
    SetString(text);
    // The field may have held this text already, and so has reported no change.
    fEdit_StringChange(this);
    const bool confirmed = ShowModal() == mrOk;
    if (confirmed) {
        text = GetString();
    }
    fLabel->setCaption({});
    return confirmed;
}

bool TDLG_EditString::Execute(AnsiString& text) {
    UnicodeString wide = text;
    const bool confirmed = Execute(wide);
    text = AnsiString(wide);
    return confirmed;
}

bool TDLG_EditString::IsAcceptable(const UnicodeString& text) const {
    if (!AllowEmpty && text.IsEmpty()) {
        return false;
    }
    return AllowUnchanged ||
           (CaseSensitive ? text != startingText_ : AnsiUpperCase(text) != AnsiUpperCase(startingText_));
}

void TDLG_EditString::FormShow(TObject*) {
    setActiveControl(fEdit);

    fBtn_Help->setVisible(getHelpContext() != 0);
    fBtn_Cancel->setLeft(fBtn_Help->getLeft() - (fBtn_Help->getVisible() ? kButtonPitch : 0));
    fBtn_Ok->setLeft(fBtn_Cancel->getLeft() - kButtonPitch);

    const bool prompted = !fLabel->getCaption().IsEmpty();
    fPanel_Label->setVisible(prompted);
    SetHeightConstraints(0, 0);
    setClientHeight((prompted ? kPromptHeight : 0) + fPanel_Edit->getHeight() + fPanel_Bottom->getHeight());
    SetHeightConstraints(getHeight(), getHeight());
}

void TDLG_EditString::fEdit_StringChange(TObject*) {
    fBtn_Ok->setEnabled(IsAcceptable(GetString()));
}

void TDLG_EditString::fBtn_HelpClick(TObject*) {
    BTL::ExecHelp(this, 0);
}
