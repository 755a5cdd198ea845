#pragma once

#include "addin/dialogs/F6500_dialog.h"

class TCheckBox;

/// Tells how the tester writes an export file. Ticking its box switches it off in the settings, at once.
class TDLG_Hint : public F6500::TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_Hint(TComponent* owner);

private:
    void fCB_DisplayHintClick(TObject* sender);

    TCheckBox* fCB_DisplayHint;
};
