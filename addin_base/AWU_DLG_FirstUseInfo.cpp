#include "addin_base/AWU_DLG_FirstUseInfo.h"

#include "BTL/system/BTL_Ci18n.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_SystemInfo.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Files.h"

namespace AWU {
namespace {

/// The pixels of the title bar that are not there for the caption.
int TitleBarMargin() {
    const OSVERSIONINFOEXW version = SystemInfo().GetVersionInfo();
    switch (version.dwMajorVersion * 10 + version.dwMinorVersion) {
        case 50:
        case 51:
        case 52:
        case 60: return 35;
        case 61: return 50;
        default: return 105;
    }
}

}  // namespace

DEFINE_CLASS(TDLG_FirstUseInfo, TForm, FIELD(fREd_Info), FIELD(fPnl_Bottom), FIELD(fCB_DontShowAgain),
             FIELD(fPnl_Buttons), FIELD(fBtn_Ok), METHOD(FormShow))

TDLG_FirstUseInfo::TDLG_FirstUseInfo(TComponent* owner) : TForm(owner) {
    setName(u"DLG_FirstUseInfo");
    setCaption(gAddIn ? gAddIn->GetCaption() : UnicodeString());
    setBorderIcons({});
    setBorderStyle(bsSingle);
    setBorderWidth(8);
    SetClientSize(352, 286);
    setFormStyle(fsStayOnTop);
    setPosition(poScreenCenter);
    setOnShow(Bind<&TDLG_FirstUseInfo::FormShow>(this));
    I18N_SetSect(BTL::kSectionAWU);

    fREd_Info = AddControl<TRichEdit>(u"fREd_Info", this, Bounds(0, 0, 352, 245));
    fREd_Info->setAlign(alClient);
    fREd_Info->setBorderStyle(bsNone);
    fREd_Info->setColor(clWhite);
    fREd_Info->getFont()->setHeight(-12);
    fREd_Info->setReadOnly(true);

    fPnl_Bottom = AddControl<TPanel>(u"fPnl_Bottom", this, Bounds(0, 245, 352, 41));
    fPnl_Bottom->setAlign(alBottom);
    fPnl_Bottom->setBevelOuter(bvNone);
    fCB_DontShowAgain = AddControl<TCheckBox>(u"fCB_DontShowAgain", fPnl_Bottom, Bounds(8, 14, 185, 17),
                                              I18N_Value(u"IDS_Dont_Open_Again"));

    fPnl_Buttons = AddControl<TPanel>(u"fPnl_Buttons", fPnl_Bottom, Bounds(248, 0, 104, 41));
    fPnl_Buttons->setAlign(alRight);
    fPnl_Buttons->setBevelOuter(bvNone);
    fBtn_Ok = AddControl<TButton>(u"fBtn_Ok", fPnl_Buttons, Bounds(5, 10, 91, 25), I18N_Value(u"IDS_Btn_Close"));
    fBtn_Ok->setDefault(true);
    fBtn_Ok->setCancel(true);
    fBtn_Ok->setModalResult(mrOk);
    setActiveControl(fBtn_Ok);
}

bool TDLG_FirstUseInfo::ShowAndGetDontShowAgain() {
    if (!fCB_DontShowAgain->getChecked()) {
        ShowModal();
    }
    return fCB_DontShowAgain->getChecked();
}

void TDLG_FirstUseInfo::FormShow(TObject*) {
    AppendVersionToCaption();
    if (gAddIn && FileExists(gAddIn->GetReadMeFile())) {
        fREd_Info->getLines()->LoadFromFile(gAddIn->GetReadMeFile());
    } else {
        fREd_Info->setText(u"\n\n\t\t\tMissing Infofile");
    }
}

// Blanks push the version to the right end of the title bar. A caption that fills the bar goes without it.
void TDLG_FirstUseInfo::AppendVersionToCaption() {
    const UnicodeString version = gAddIn ? u"v" + gAddIn->GetFileVersion() : UnicodeString();
    const int room = getWidth() - TitleBarMargin();
    UnicodeString padded = getCaption();
    UnicodeString text = padded;
    while (getCanvas()->TextWidth(text) < room && padded.Length() < room) {
        padded += u' ';
        text = padded + version;
    }
    setCaption(text);
}

}  // namespace AWU
