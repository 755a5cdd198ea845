/*
 * Shows a modal message while a worker thread waits for the tester. Run stores the thread and
 * opens the dialog, FormShow starts the thread, and FormHide detaches and suspends it, so the
 * thread is tied to the time the form is visible. SetMessageState chooses the text separately from
 * this.
 */
#include "addin/dialogs/F6500_dlg_msg.h"

#include "BTL/forms/BTL_ActionThread.h"
#include "addin/base/F6500_messages.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Timer.h"

using F6500::EIDS;
using F6500::Text;

namespace {

TDLG_MSG* DLG_MSG = nullptr;

}  // namespace

AWE::GAuto_FormCreator<TDLG_MSG> gDLG_MSG(DLG_MSG);

DEFINE_CLASS(TDLG_MSG, F6500::TAddInDialog, FIELD(fRichEdit_Message), METHOD(FormShow), METHOD(FormHide))

TDLG_MSG::TDLG_MSG(TComponent* owner) : TAddInDialog(owner, u"DLG_MSG", bsSingle, 312, 326) {
    setCaption(u"Datentransfer");
    setCursor(crAppStart);
    setOnShow(Bind<&TDLG_MSG::FormShow>(this));
    setOnHide(Bind<&TDLG_MSG::FormHide>(this));

    auto* panel =
        AddControl<TPanel>(u"Panel1", this, Bounds(0, 0, getClientWidth(), getClientHeight() - kButtonBarHeight));
    panel->setBevelOuter(bvNone);
    fRichEdit_Message = AddControl<TRichEdit>(u"fRichEdit_Message", panel, Bounds(kMargin, kMargin, 288, 265));
    fRichEdit_Message->setReadOnly(true);
    fRichEdit_Message->setTabStop(false);
    fRichEdit_Message->setAlignment(taCenter);
    fRichEdit_Message->getFont()->setName(u"Arial");
    fRichEdit_Message->getFont()->setSize(16);

    TWinControl* bar = AddButtonBar(u"Panel2");
    TButton* cancel = AddCancelButton(u"FButton_Cancel", bar);
    cancel->setLeft((getClientWidth() - cancel->getWidth()) / 2);

    // This tester is started by its own keys, and the wait has no time limit: these two stay off.
    auto* start = AddControl<TButton>(u"FButton_Start", bar, Bounds(kMargin, kMargin, kButtonWidth, kButtonHeight),
                                      Text(EIDS::ButtonStart));
    start->setModalResult(mrOk);
    start->Hide();
    AddComponent<TTimer>(u"Timer1")->setEnabled(false);
}

bool TDLG_MSG::Run(BTL::TActionThread& waitThread) {
    // Set before ShowModal, because FormShow runs inside that call and reads it. By the time the
    // call returns, FormHide has set it back to null.
    fWaitThread = &waitThread;
    return ShowModal() == mrOk;
}

void TDLG_MSG::SetMessageState(EMessageState state) {
    // The exchange stores the new state and yields the old one, so the text is touched on a real
    // change alone.
    if (std::exchange(fMessageState, state) != state) {
        fRichEdit_Message->setText(state == EMessageState::WaitingForTester ? Text(EIDS::MsgWaitingForTester) : u"");
    }
}

void TDLG_MSG::FormShow(TObject*) {
    // Null when the form is shown by other means than Run; then there is nothing to start.
    if (fWaitThread) {
        fWaitThread->Start();
    }
}

void TDLG_MSG::FormHide(TObject*) {
    SetMessageState(EMessageState::None);
    // Taking the pointer and clearing it in one step makes a second hide do nothing. The thread is
    // not freed here, as the form merely borrows it from the caller of Run.
    if (BTL::TActionThread* const thread = std::exchange(fWaitThread, nullptr)) {
        thread->OnAction = nullptr;
        thread->Suspend();
    }
}
