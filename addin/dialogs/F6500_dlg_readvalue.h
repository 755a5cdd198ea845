#pragma once

#include "addin/dialogs/F6500_dialog.h"

/// The notice that measured values are being read.
class TDLG_ReadValue : public F6500::TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_ReadValue(TComponent* owner);

    void CloseForm() { Close(); }
};
