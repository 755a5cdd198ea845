#pragma once

#include "addin/dialogs/F6500_dialog.h"

class TCTL_Edit;

/// Asks for the serial number of a tester that did not send one.
class TDLG_SerialNo : public F6500::TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_SerialNo(TComponent* owner);

    /// Offers the number entered last, and remembers the new one. Cancel gives false and changes nothing.
    bool Execute(UnicodeString& serialNo);

private:
    void E_PrueferKeyPress(TObject* sender, char16_t& key);

    TCTL_Edit* fEdit_SerNr;
};
