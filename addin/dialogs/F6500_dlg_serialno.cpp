/*
 * Prompts for a serial number in a modal dialog. Execute fills the field with the number from the
 * settings, shows the form, and after OK passes the entry to the caller and stores it as the next
 * proposal. Return in the field also ends the dialog, provided that something has been entered.
 */
#include "addin/dialogs/F6500_dlg_serialno.h"

#include "BTL/controls/CTL_Edit.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/StdCtrls.h"

using F6500::EIDS;
using F6500::Text;

namespace {

constexpr int kMaxSerialNoLength = 30;

}  // namespace

DEFINE_CLASS(TDLG_SerialNo, F6500::TAddInDialog, FIELD(fEdit_SerNr), METHOD(E_PrueferKeyPress))

TDLG_SerialNo::TDLG_SerialNo(TComponent* owner) : TAddInDialog(owner, u"DLG_SerialNo", bsDialog, 357, 143) {
    AddParagraph(u"Label2", this, Bounds(kMargin, 8, 333, 34), Text(EIDS::EnterReportData));
    AddParagraph(u"Label1", this, Bounds(kMargin, 48, 333, 16), Text(EIDS::SerialNoLabel));
    AddPicture(u"Image2", this, Bounds(kMargin, 70, 16, 16), u"BMP_TESTER");
    fEdit_SerNr = AddControl<TCTL_Edit>(u"fEdit_SerNr", this, Bounds(36, 67, 309, kLineHeight));
    fEdit_SerNr->setMaxLength(kMaxSerialNoLength);
    fEdit_SerNr->setOnKeyPress(Bind<&TDLG_SerialNo::E_PrueferKeyPress>(this));
    AddOkButton(u"B_OK", this);
    AddCancelButton(u"fB_Cancel", this);
}

bool TDLG_SerialNo::Execute(UnicodeString& serialNo) {
    F6500::CINIFile settings;
    setCaption(AWU::gAddIn->GetAddInTitle());
    fEdit_SerNr->setText(settings.LastTestDeviceSerialNr);
    if (ShowModal() != mrOk) {
        return false;
    }
    serialNo = fEdit_SerNr->getText();
    settings.SetLastTestDeviceSerialNr(AnsiString(serialNo));
    return true;
}

void TDLG_SerialNo::E_PrueferKeyPress(TObject*, char16_t& key) {
    if (key == VK_RETURN) {
        // The Return is swallowed in both cases, so the edit control does not process it as well.
        key = 0;
        // A modal dialog stays open as long as its result is mrNone, so Return on an empty field
        // leaves the user where they are.
        setModalResult(fEdit_SerNr->getText().IsEmpty() ? mrNone : mrOk);
    }
}
