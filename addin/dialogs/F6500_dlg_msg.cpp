#include "addin/dialogs/F6500_dlg_msg.h"

#include "BTL/forms/BTL_ActionThread.h"
#include "addin/shell/F6500_messages.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/StdCtrls.h"

namespace {

TDLG_MSG* DLG_MSG = nullptr;

}  // namespace

AWE::GAuto_FormCreator<TDLG_MSG> gDLG_MSG(DLG_MSG);

DEFINE_CLASS(TDLG_MSG, F6500::TAddInDialog, METHOD(FormShow), METHOD(FormHide))

TDLG_MSG::TDLG_MSG(TComponent* owner) : TAddInDialog(owner, u"DLG_MSG", bsSingle, 312, 326) {
    setCaption(u"Datentransfer");
    setCursor(crAppStart);
    setOnShow(Bind<&TDLG_MSG::FormShow>(this));
    setOnHide(Bind<&TDLG_MSG::FormHide>(this));

    auto* message = AddControl<TRichEdit>(u"fRichEdit_Message", this, Bounds(kMargin, kMargin, 288, 265));
    message->setReadOnly(true);
    message->setTabStop(false);
    message->setAlignment(taCenter);
    message->getFont()->setName(u"Arial");
    message->getFont()->setSize(16);
    message->setText(F6500::Text(F6500::EIDS::MsgWaitingForTester));

    TButton* cancel = AddCancelButton(u"FButton_Cancel", AddButtonBar(u"Panel2"));
    cancel->setLeft((getClientWidth() - cancel->getWidth()) / 2);
}

bool TDLG_MSG::Run(BTL::TActionThread& waitThread) {
    fWaitThread = &waitThread;
    return ShowModal() == mrOk;
}

void TDLG_MSG::FormShow(TObject*) {
    if (fWaitThread) {
        fWaitThread->Start();
    }
}

void TDLG_MSG::FormHide(TObject*) {
    if (BTL::TActionThread* const thread = std::exchange(fWaitThread, nullptr)) {
        thread->OnAction = nullptr;
        thread->Suspend();
    }
}
