#include "addin_base/AWU_AddIn.h"
#include "addin_base/U_AWU_DLG_Info.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"

namespace {

// The heights of a line of text.
constexpr int kLargeText = 16;
constexpr int kSmallText = 13;

}  // namespace

DEFINE_CLASS(TINFO_DLG, TForm, FIELD(fPnl_Top), FIELD(fImg_Icon_Application), FIELD(fLbl_Top), FIELD(fImg_TestDev),
             FIELD(fLbl_TesterName), FIELD(fLbl_Version), FIELD(fImg_OverImage), FIELD(fImg_Icon_COMPANY),
             FIELD(fImg_Icon_Developer_Initials), FIELD(fLbl_AddInFor), FIELD(fLbl_Manufacturer), FIELD(fPnl_Bottom),
             FIELD(fLbl_CopyRight), FIELD(fImg_WWW_COMPANY), FIELD(fImg_Email_COMPANY), FIELD(fPopMenu_Menu1),
             FIELD(fMenuItem_IniFile1), FIELD(fMenuItem_LogFile1), FIELD(fMenuItem_DatFile1), FIELD(fPopMenu_Menu2),
             FIELD(fMenuItem_Supportmode1), FIELD(fMenuItem_Supportfile1), FIELD(fPopMenu_Menu3),
             FIELD(fMenuItem_MailAddInRequest), FIELD(fMenuItem_MailSupportData), FIELD(fLbl_KernelVersion),
             METHOD(FormHide), METHOD(FormKeyPress), METHOD(FormMouseDown), METHOD(fImg_OverImageClick),
             METHOD(fImg_Icon_COMPANYMouseDown), METHOD(fImg_Icon_COMPANYMouseUp), METHOD(fImg_WWW_COMPANYClick),
             METHOD(fImg_Email_COMPANYMouseDown), METHOD(fMenuItem_IniFile1Click), METHOD(fMenuItem_LogFile1Click),
             METHOD(fMenuItem_DatFile1Click), METHOD(fMenuItem_Supportmode1Click), METHOD(fMenuItem_Supportfile1Click),
             METHOD(fMenuItem_MailAddInRequestClick))

void TINFO_DLG::BuildForm() {
    setName(u"INFO_DLG");
    setBorderStyle(bsSingle);
    setBorderIcons({biSystemMenu});
    SetClientSize(364, 343);
    setFormStyle(fsStayOnTop);
    setPosition(poScreenCenter);
    setColor(clWindow);
    setShowHint(true);
    setOnHide(Bind<&TINFO_DLG::FormHide>(this));
    setOnKeyPress(Bind<&TINFO_DLG::FormKeyPress>(this));
    setOnMouseDown(Bind<&TINFO_DLG::FormMouseDown>(this));

    BuildTitleBand();
    BuildMiddle();
    BuildFooter();
    BuildMenus();
}

TLabel* TINFO_DLG::AddLabel(const UnicodeString& name, TWinControl* parent, const TRect& bounds, int fontHeight,
                            TAlignment alignment) {
    auto* label = AddControl<TLabel>(name, parent, bounds);
    label->setAutoSize(false);
    label->setAlignment(alignment);
    label->setLayout(tlCenter);
    label->getFont()->setName(u"Arial");
    label->getFont()->setHeight(fontHeight);
    return label;
}

void TINFO_DLG::BuildTitleBand() {
    fPnl_Top = AddControl<TPanel>(u"fPnl_Top", this, Bounds(0, 0, 364, 38));
    fPnl_Top->setAlign(alTop);
    fImg_Icon_Application = AddControl<TImage>(u"fImg_Icon_Application", fPnl_Top, Bounds(4, 3, 32, 32));
    fLbl_Top = AddLabel(u"fLbl_Top", fPnl_Top, Bounds(58, 3, 248, 32), kLargeText, taCenter);
    fLbl_Top->getFont()->setStyle({fsBold});

    fImg_Icon_COMPANY = AddControl<TImage>(u"fImg_Icon_COMPANY", fPnl_Top, Bounds(325, 3, 35, 32));
    fImg_Icon_COMPANY->setStretch(true);
    fImg_Icon_COMPANY->setHint(AWU::kMaker);
    fImg_Icon_COMPANY->setOnMouseDown(Bind<&TINFO_DLG::fImg_Icon_COMPANYMouseDown>(this));
    fImg_Icon_COMPANY->setOnMouseUp(Bind<&TINFO_DLG::fImg_Icon_COMPANYMouseUp>(this));
    fImg_Icon_Developer_Initials =
        AddControl<TImage>(u"fImg_Icon_Developer_Initials", fPnl_Top, Bounds(308, 3, 52, 32));
    fImg_Icon_Developer_Initials->Hide();
}

void TINFO_DLG::BuildMiddle() {
    fImg_TestDev = AddControl<TImage>(u"fImg_TestDev", this, Bounds(5, 46, 353, 193));
    fImg_TestDev->setCenter(true);
    fLbl_AddInFor = AddLabel(u"fLbl_AddInFor", this, Bounds(8, 44, 110, 19), kLargeText, taLeftJustify);
    fLbl_AddInFor->getFont()->setStyle({fsBold});
    fLbl_AddInFor->setWordWrap(true);

    fLbl_TesterName = AddLabel(u"fLbl_TesterName", this, Bounds(0, 246, 364, 22), kLargeText, taCenter);
    fLbl_TesterName->getFont()->setStyle({fsBold});
    fLbl_TesterName->getFont()->setColor(clNavy);
    fLbl_TesterName->setTransparent(false);
    fLbl_Manufacturer = AddLabel(u"fLbl_Manufacturer", this, Bounds(0, 271, 364, 19), kLargeText, taCenter);
    fLbl_Manufacturer->getFont()->setColor(clBlue);
    fLbl_Version = AddLabel(u"fLbl_Version", this, Bounds(0, 296, 244, 16), kSmallText, taLeftJustify);

    fImg_OverImage = AddControl<TImage>(u"fImg_OverImage", this, Bounds(0, 38, 364, 274));
    fImg_OverImage->setOnClick(Bind<&TINFO_DLG::fImg_OverImageClick>(this));
    fImg_OverImage->setOnMouseDown(getOnMouseDown());

    fLbl_KernelVersion = AddLabel(u"fLbl_KernelVersion", this, Bounds(244, 296, 120, 16), kSmallText, taRightJustify);
    for (TLabel* label : {fLbl_Version, fLbl_KernelVersion}) {
        label->setTransparent(false);
        label->setColor(cl3DLight);
    }
    for (TLabel* label : {fLbl_TesterName, fLbl_Manufacturer, fLbl_Version, fLbl_KernelVersion}) {
        label->setAnchors({akLeft, akBottom});
    }
}

void TINFO_DLG::BuildFooter() {
    fPnl_Bottom = AddControl<TPanel>(u"fPnl_Bottom", this, Bounds(0, 312, 364, 31));
    fPnl_Bottom->setAlign(alBottom);
    fPnl_Bottom->setBevelInner(bvLowered);
    fLbl_CopyRight = AddLabel(u"fLbl_CopyRight", fPnl_Bottom, fPnl_Bottom->getClientRect(), kLargeText, taCenter);
    fLbl_CopyRight->setAlign(alClient);
    fLbl_CopyRight->getFont()->setColor(clBlue);
    fLbl_CopyRight->setTransparent(false);

    fImg_WWW_COMPANY = AddControl<TImage>(u"fImg_WWW_COMPANY", fPnl_Bottom, Bounds(0, -1, 60, 33));
    fImg_WWW_COMPANY->setOnClick(Bind<&TINFO_DLG::fImg_WWW_COMPANYClick>(this));
    fImg_Email_COMPANY = AddControl<TImage>(u"fImg_Email_COMPANY", fPnl_Bottom, Bounds(304, -1, 60, 33));
    fImg_Email_COMPANY->setOnMouseDown(Bind<&TINFO_DLG::fImg_Email_COMPANYMouseDown>(this));
    for (TImage* image : {fImg_WWW_COMPANY, fImg_Email_COMPANY}) {
        image->setCenter(true);
        image->setCursor(crHandPoint);
    }
}

void TINFO_DLG::BuildMenus() {
    fPopMenu_Menu1 = AddComponent<TPopupMenu>(u"fPopMenu_Menu1");
    TMenuItem* files = fPopMenu_Menu1->getItems();
    fMenuItem_IniFile1 =
        files->AddItem(u"fMenuItem_IniFile1", u"Ini-File", Bind<&TINFO_DLG::fMenuItem_IniFile1Click>(this));
    fMenuItem_LogFile1 =
        files->AddItem(u"fMenuItem_LogFile1", u"Log-File", Bind<&TINFO_DLG::fMenuItem_LogFile1Click>(this));
    fMenuItem_DatFile1 =
        files->AddItem(u"fMenuItem_DatFile1", u"Dat-File", Bind<&TINFO_DLG::fMenuItem_DatFile1Click>(this));

    const TNotifyEvent sendSupportFile = Bind<&TINFO_DLG::fMenuItem_Supportfile1Click>(this);
    fPopMenu_Menu2 = AddComponent<TPopupMenu>(u"fPopMenu_Menu2");
    TMenuItem* support = fPopMenu_Menu2->getItems();
    fMenuItem_Supportmode1 = support->AddItem(u"fMenuItem_Supportmode1", u"Support mode",
                                              Bind<&TINFO_DLG::fMenuItem_Supportmode1Click>(this));
    fMenuItem_Supportfile1 = support->AddItem(u"fMenuItem_Supportfile1", u"E-Mail - Support file", sendSupportFile);

    fPopMenu_Menu3 = AddComponent<TPopupMenu>(u"fPopMenu_Menu3");
    TMenuItem* mail = fPopMenu_Menu3->getItems();
    fMenuItem_MailAddInRequest = mail->AddItem(u"fMenuItem_MailAddInRequest", u"E-Mail - Addin request",
                                               Bind<&TINFO_DLG::fMenuItem_MailAddInRequestClick>(this));
    fMenuItem_MailSupportData = mail->AddItem(u"fMenuItem_MailSupportData", u"E-Mail - Support data", sendSupportFile);
}
