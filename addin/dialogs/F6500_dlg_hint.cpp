/*
 * Builds the hint dialog from a read-only text, an OK button and a check box. The box is saved by
 * its own click handler and not on closing, so it makes no difference to the setting how the
 * dialog is left.
 */
#include "addin/dialogs/F6500_dlg_hint.h"

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/StdCtrls.h"

using F6500::EIDS;
using F6500::Text;

DEFINE_CLASS(TDLG_Hint, F6500::TAddInDialog, FIELD(fCB_DisplayHint), METHOD(fCB_DisplayHintClick))

TDLG_Hint::TDLG_Hint(TComponent* owner) : TAddInDialog(owner, u"DLG_Hint", bsSingle, 567, 229) {
    setCaption(Text(EIDS::HintTitle));

    auto* text = AddControl<TRichEdit>(u"RichEdit1", this, Bounds(kMargin, kMargin, 543, 168));
    text->setReadOnly(true);
    text->setTabStop(false);
    text->setBorderStyle(bsNone);
    text->getFont()->setName(u"Arial");
    text->getFont()->setSize(13);
    text->setText(Text(EIDS::HintText));

    TWinControl* bar = AddButtonBar(u"Panel1");
    setActiveControl(AddOkButton(u"fb_OK", bar, /*alone=*/true));
    fCB_DisplayHint = AddControl<TCheckBox>(u"fCB_DisplayHint", bar, Bounds(kMargin, kMargin, 300, kButtonHeight),
                                            Text(EIDS::HintDoNotShowAgain));
    fCB_DisplayHint->setOnClick(Bind<&TDLG_Hint::fCB_DisplayHintClick>(this));
}

void TDLG_Hint::fCB_DisplayHintClick(TObject*) {
    // The box says "do not show" while the setting says "show", hence the negation: a ticked box
    // stores false, and clearing it again stores true.
    F6500::CINIFile().SetDisplayHint(!fCB_DisplayHint->getChecked());
}
