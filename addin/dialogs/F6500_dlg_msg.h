#pragma once

#include "addin/dialogs/F6500_dialog.h"
#include "addin_base/AWE_FormCreator.h"

namespace BTL {
class TActionThread;
}

class TRichEdit;

/// Asks the user to start the transfer on the tester, and waits.
class TDLG_MSG : public F6500::TAddInDialog {
public:
    enum class EMessageState { None, WaitingForTester };

    DECLARE_CLASS();
    explicit TDLG_MSG(TComponent* owner);

    /// Lets the suspended thread run for as long as the dialog shows. Its action ends the wait with mrOk, and has been
    /// cleared on return. False when the user cancels.
    bool Run(BTL::TActionThread& waitThread);
    /// Chooses the message. Hiding the dialog clears it.
    void SetMessageState(EMessageState state);

private:
    void FormShow(TObject* sender);
    void FormHide(TObject* sender);

    TRichEdit* fRichEdit_Message;
    EMessageState fMessageState = EMessageState::None;
    BTL::TActionThread* fWaitThread = nullptr;
};

extern AWE::GAuto_FormCreator<TDLG_MSG> gDLG_MSG;
