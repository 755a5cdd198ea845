#pragma once

#include "addin/dialogs/F6500_dialog.h"

class TCTL_Edit;

/// Asks who tested, for the records that do not say, and for the test session.
class TDLG_Pruefer : public F6500::TAddInDialog {
public:
    DECLARE_CLASS();
    explicit TDLG_Pruefer(TComponent* owner);

    /// Offers `testerName`, or else the name entered last; without `mayChangeTester` an offered name is final.
    /// Cancel gives false and changes nothing.
    bool Execute(UnicodeString& testerName, bool mayChangeTester, UnicodeString& testSession);

private:
    void E_PrueferKeyPress(TObject* sender, char16_t& key);
    void B_OKClick(TObject* sender);
    void B_TesterClick(TObject* sender);

    TButton* B_Tester;
    TCTL_Edit* E_Pruefer;
    TCTL_Edit* E_TestSession;
};
