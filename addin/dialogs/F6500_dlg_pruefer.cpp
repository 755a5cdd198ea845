/*
 * Asks for the name of the person who tested and for a test session. Execute fills the fields from
 * the caller's value and the settings, decides whether the name may be edited, and hands the
 * entries back after OK. The name can be typed, or taken from the host's employee list by
 * B_TesterClick. The OK button and Return in the name field both end the dialog by setting mrOk.
 */
#include "addin/dialogs/F6500_dlg_pruefer.h"

#include "BTL/controls/CTL_Edit.h"
#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/host/F6500_host_records.h"
#include "addin_base/AWE_FormCreator.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_LST.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

using F6500::EIDS;
using F6500::Text;

namespace {

constexpr int kMaxNameLength = 80;
constexpr int kMaxSessionLength = 30;

// The creator makes the class known to the host.
TDLG_Pruefer* DLG_Pruefer = nullptr;
const AWE::GAuto_FormCreator<TDLG_Pruefer> creator(DLG_Pruefer);

}  // namespace

DEFINE_CLASS(TDLG_Pruefer, F6500::TAddInDialog, FIELD(B_Tester), FIELD(E_Pruefer), FIELD(E_TestSession),
             METHOD(E_PrueferKeyPress), METHOD(B_OKClick), METHOD(B_TesterClick))

TDLG_Pruefer::TDLG_Pruefer(TComponent* owner) : TAddInDialog(owner, u"DLG_Pruefer", bsDialog, 420, 224) {
    setCaption(Text(EIDS::TesterNameTitle));
    AddParagraph(u"Label2", this, Bounds(kMargin, kMargin, 396, 34), Text(EIDS::EnterReportData));
    AddParagraph(u"L_Text", this, Bounds(kMargin, 52, 396, 34),
                 Text(EIDS::TesterNameHeading) + u" \r\n" + Text(EIDS::TesterNameExplanation));
    AddPicture(u"Image1", this, Bounds(kMargin, 94, 16, 16), u"BMP_PERSON");
    B_Tester = AddControl<TButton>(u"B_Tester", this, Bounds(36, 90, 136, kButtonHeight), Text(EIDS::TesterNameButton));
    B_Tester->setOnClick(Bind<&TDLG_Pruefer::B_TesterClick>(this));
    E_Pruefer = AddControl<TCTL_Edit>(u"E_Pruefer", this, Bounds(180, 91, 228, kLineHeight));
    E_Pruefer->setMaxLength(kMaxNameLength);
    E_Pruefer->setOnKeyPress(Bind<&TDLG_Pruefer::E_PrueferKeyPress>(this));

    AddControl<TBevel>(u"Bevel2", this, Bounds(kMargin, 128, 396, 2))->setShape(bsTopLine);
    E_TestSession = AddControl<TCTL_Edit>(u"E_TestSession", this, Bounds(180, 142, 228, kLineHeight));
    E_TestSession->setMaxLength(kMaxSessionLength);
    // The handler is shared with the name field but acts for that sender alone, so keys typed here
    // pass through it unchanged.
    E_TestSession->setOnKeyPress(Bind<&TDLG_Pruefer::E_PrueferKeyPress>(this));
    AddParagraph(u"Label1", this, Bounds(36, 145, 136, 16), Text(EIDS::TestSessionLabel))
        ->setFocusControl(E_TestSession);

    TButton* ok = AddOkButton(u"B_OK", this);
    // With mrNone a click does not close the dialog by itself; B_OKClick looks at the name first
    // and then sets mrOk.
    ok->setModalResult(mrNone);
    ok->setOnClick(Bind<&TDLG_Pruefer::B_OKClick>(this));
    AddCancelButton(u"fB_Cancel", this);
}

bool TDLG_Pruefer::Execute(UnicodeString& testerName, bool mayChangeTester, UnicodeString& testSession) {
    F6500::CINIFile settings;
    setCaption(AWU::gAddIn->GetAddInTitle());
    // The caller's name wins, and the stored one fills in for an empty one. Either counts as the
    // offered name in the test below.
    E_Pruefer->setText(testerName.IsEmpty() ? UnicodeString(settings.LastTester) : testerName);
    E_TestSession->Clear();
    // The name is locked just when the caller forbids changes and there is a name to show. With
    // mayChangeTester false, "Ann" is locked, but a blank field stays editable, since B_OKClick
    // would refuse it and the user could not get past the dialog with OK.
    const bool editable = mayChangeTester || E_Pruefer->getText().Trim().IsEmpty();
    B_Tester->setEnabled(editable);
    E_Pruefer->setEnabled(editable);
    // A disabled control cannot take the focus, so with a locked name the dialog opens on the
    // session field.
    setActiveControl(editable ? E_Pruefer : E_TestSession);
    if (ShowModal() != mrOk) {
        return false;
    }
    testSession = E_TestSession->getText();
    testerName = E_Pruefer->getText();
    settings.SetLastTester(AnsiString(testerName));
    return true;
}

void TDLG_Pruefer::E_PrueferKeyPress(TObject* sender, char16_t& key) {
    if (sender == E_Pruefer && key == VK_RETURN && !E_Pruefer->getText().IsEmpty()) {
        // A key of 0 swallows the Return, so the edit control does not process it as well.
        key = 0;
        setModalResult(mrOk);
    }
}

void TDLG_Pruefer::B_OKClick(TObject*) {
    if (E_Pruefer->getText().Trim().IsEmpty()) {
        // Else the button would seem dead.
        F6500::ShowWarning(Text(EIDS::TesterNameMissing));
        // The field can take the focus here: Execute disables it for a name that is not blank, and
        // a blank one is what led to this branch.
        E_Pruefer->SetFocus();
    } else {
        setModalResult(mrOk);
    }
}

void TDLG_Pruefer::B_TesterClick(TObject*) {
    const std::int64_t id = AW::CLST(AW::kListEmployees).ExecuteSelectLST();
    // An id of 0 counts as no selection, and the name already in the field stays. The same holds
    // if no employee can be loaded for the id.
    if (id == 0) {
        return;
    }
    AW::CRoDatabase database;
    if (const auto employee = F6500::Load<XQRO::AwCEmployee>(database, F6500::kIdField, id)) {
        const AnsiString firstName = employee->Get_F_FIRST_NAME();
        // The space belongs to the first name and is dropped with it: "Ann" and "Lee" give "Ann
        // Lee", while an empty first name gives "Lee" without a leading space.
        E_Pruefer->setText((firstName.IsEmpty() ? "" : firstName + " ") + employee->Get_F_LAST_NAME());
    }
}
