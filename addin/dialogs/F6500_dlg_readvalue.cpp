/*
 * Lays out a small notice without buttons: a panel over the whole client area, with a picture and
 * a blue text beside it. The constructor does all the work and keeps no pointers to the controls;
 * CloseForm takes the notice away.
 */
#include "addin/dialogs/F6500_dlg_readvalue.h"

#include "addin/base/F6500_messages.h"
#include "addin_base/AWE_FormCreator.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// The creator makes the class known to the host.
TDLG_ReadValue* DLG_ReadValue = nullptr;
const AWE::GAuto_FormCreator<TDLG_ReadValue> creator(DLG_ReadValue);

}  // namespace

DEFINE_CLASS(TDLG_ReadValue, F6500::TAddInDialog)

TDLG_ReadValue::TDLG_ReadValue(TComponent* owner) : TAddInDialog(owner, u"DLG_ReadValue", bsSingle, 269, 50) {
    setCaption(u"Zuzav 6500");
    auto* panel = AddControl<TPanel>(u"Panel1", this, getClientRect());
    AddPicture(u"Image1", panel, Bounds(4, 9, 32, 32), u"BMP_TESTER");
    TLabel* label = AddParagraph(u"Label1", panel, Bounds(40, 9, 221, 32), F6500::Text(F6500::EIDS::ReadingValues));
    // Centres the text vertically in its box, which has the height of the picture, so even a
    // single line stands level with it.
    label->setLayout(tlCenter);
    label->getFont()->setColor(clBlue);
}
