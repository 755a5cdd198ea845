#include "addin_base/U_AWU_DLG_Info.h"

#include <algorithm>

#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_Paths.h"
#include "BTL/system/WIN_Icon.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_IniFile.h"
#include "addin_base/AWU_Support.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Files.h"
#include "platform/win/Resources.h"
#include "platform/win/Shell.h"
#include "platform/win/Sound.h"

using AWU::gAddIn;

namespace {

struct CColorScheme {
    TColor bands;
    TColor testerName;
};

constexpr CColorScheme kBlueScheme = {RGB(203, 229, 254), RGB(235, 245, 250)};
constexpr CColorScheme kOrangeScheme = {RGB(254, 200, 118), RGB(255, 228, 177)};

/// Keeps a menu from opening right under the pointer.
constexpr int kMenuOffset = 4;

/// Older hosts are blue, and show the maker's logo. Versions compare as texts, so "10A1" is older too.
bool IsOlderHost() {
    return gAddIn->GetAppVersionNo() < u"8F04";
}

UnicodeString Text(const UnicodeString& id) {
    return I18N_Value(BTL::kSectionAWU, id);
}

UnicodeString TextOr(const UnicodeString& text, const UnicodeString& defaultId) {
    return text.IsEmpty() ? Text(defaultId) : text;
}

/// From the module's photo or else its bitmap of that name. False when it has neither.
bool LoadPicture(TImage* image, const UnicodeString& name) {
    for (const TResourceType type : {RT_RCDATA, RT_BITMAP}) {
        if (const auto bytes = FindResource(platform::ThisModule(), name, type)) {
            TMemoryStream stream{AnsiString(*bytes)};
            TWICImage picture;
            picture.LoadFromStream(&stream);
            image->getPicture()->Assign(&picture);
            return true;
        }
    }
    return false;
}

UnicodeString HostIconFile() {
    const UnicodeString program = Application->getExeName();
    const UnicodeString named =
        TIniFile(BTL::GetProductPath() + u"Application.ini").ReadString(u"Application", u"IconFile", program);
    return named == program ? program : BTL::GetProductPath() + named;
}

void ShowInFolder(const UnicodeString& file) {
    ShellExecute(u"open", u"explorer.exe", u"/select," + file);
}

}  // namespace

TINFO_DLG::TINFO_DLG(TComponent* owner) : TForm(owner) {
    BuildForm();
    InitControls();
    ApplyColorScheme();
}

void TINFO_DLG::InitControls() {
    try {
        setHelpFile(gAddIn->GetChmHelpFile());
        fLbl_CopyRight->setCaption(gAddIn->GetCopyrightText());
        ShowVersions();
        ShowTesterNames();
        fLbl_Manufacturer->setCaption(gAddIn->GetCompanyName());
    } catch (const Exception& error) {
        MessageDlg(Text(u"IDS_InitException") + u" " + error.getMessage(), mtError, mbOK);
    }
    fLbl_Top->setCaption(gAddIn->GetAppTitle() + u" - AddIn");
    ShowIcons();
    ShowTesterPicture();
    SetCaptionText(GetDefaultCaption());
    SetRequestSubject({});
    SetAddInForText({});
    SetWwwHint({});
    SetEmailHint({});
    fImg_OverImage->setAlign(alClient);
}

void TINFO_DLG::ShowVersions() {
    fLbl_Version->setCaption(u" Version: " + gAddIn->GetFileVersion() +
                             FormatDateTime(u"  (mmm, yyyy) ", gAddIn->GetFileDate()));
    fLbl_KernelVersion->setCaption(u" (XQ" + gAddIn->GetAppVersionNo() + u") ");
}

void TINFO_DLG::ShowTesterNames() {
    constexpr int kPadding = 3;
    const UnicodeString names = StringReplace(gAddIn->GetShortTitle(), u";", u",\n", rfReplaceAll);
    const int lines = 1 + static_cast<int>(std::ranges::count(names, u'\n'));
    const TRect design = fLbl_TesterName->getBoundsRect();
    setHeight(getHeight() + (lines - 1) * design.Height());
    fLbl_TesterName->setCaption(names);
    fLbl_TesterName->SetBounds(design.Left, design.Top, design.Width(), lines * (design.Height() - kPadding));
}

void TINFO_DLG::ShowIcons() {
    if (const HICON icon = WIN::ExtractIconW(HostIconFile(), 0)) {
        fImg_Icon_Application->getPicture()->getIcon()->setHandle(icon);
    } else {
        // A host program without an icon of its own shows the module's placeholder.
        LoadPicture(fImg_Icon_Application, u"IMG_APPLICATION");
    }
    fImg_Icon_Application->setHint(gAddIn->GetAppTitle());

    // A form without an icon shows the application's.
    if (const HICON icon = gAddIn->GetAddInIcon()) {
        getIcon()->setHandle(icon);
    } else if (FindResource(platform::ThisModule(), u"MAINICON", RT_ICON)) {
        getIcon()->LoadFromResourceName(platform::ThisModule(), u"MAINICON");
    }

    LoadPicture(fImg_Icon_COMPANY, u"IMG_COMPANY");
    LoadPicture(fImg_Icon_Developer_Initials, u"IMG_DEVLOGO");
    LoadPicture(fImg_WWW_COMPANY, u"IMG_WWW");
    LoadPicture(fImg_Email_COMPANY, u"IMG_EMAIL");
}

void TINFO_DLG::ShowTesterPicture() {
    if (LoadPicture(fImg_TestDev, u"IMG_TESTER")) {
        return;
    }
    if (const UnicodeString file = gAddIn->GetDocsPath(true) + u"Image.bmp"; FileExists(file)) {
        fImg_TestDev->getPicture()->LoadFromFile(file);
    } else {
        setHeight(getHeight() - fImg_TestDev->getHeight() + fLbl_AddInFor->getHeight());
    }
}

void TINFO_DLG::ApplyColorScheme() {
    const CColorScheme& scheme = IsOlderHost() ? kBlueScheme : kOrangeScheme;
    fPnl_Top->setColor(scheme.bands);
    fLbl_CopyRight->setColor(scheme.bands);
    fLbl_TesterName->setColor(scheme.testerName);
    fImg_Icon_COMPANY->setVisible(IsOlderHost());
}

UnicodeString TINFO_DLG::GetDefaultCaption() {
    return Text(u"IDS_AboutThe") + u" " + gAddIn->GetAddInTitle() + u" - AddIn";
}

UnicodeString TINFO_DLG::GetDefaultRequestSubject() {
    return AWU::GetMailSubject(u"IDS_QuestionAboutAddIn");
}

void TINFO_DLG::SetCaptionText(const UnicodeString& text) {
    setCaption(TextOr(text, u"IDS_AboutTheAddIn"));
}

void TINFO_DLG::SetAddInForText(const UnicodeString& text) {
    fLbl_AddInFor->setCaption(TextOr(text, u"IDS_AddInFor") + u":");
}

void TINFO_DLG::SetWwwHint(const UnicodeString& text) {
    fImg_WWW_COMPANY->setHint(TextOr(text, u"IDS_VisitCOMPANYatWWW"));
}

void TINFO_DLG::SetEmailHint(const UnicodeString& text) {
    fImg_Email_COMPANY->setHint(TextOr(text, u"IDS_SendEmailToCOMPANY"));
}

void TINFO_DLG::SetRequestSubject(const UnicodeString& text) {
    fMailSubject = text.IsEmpty() ? GetDefaultRequestSubject() : text;
    fMailUrl = u"mailto:" + UnicodeString(AWU::kSupportAddress) + u"?subject=" + AWU::EncodeMailText(fMailSubject);
}

void TINFO_DLG::SendAddInRequest() {
    ShellExecute(u"open", fMailUrl);
}

void TINFO_DLG::SendSupportFile() {
    AWU::SendSupportFile();
}

void TINFO_DLG::PopUp(TPopupMenu* menu, TObject* over, int x, int y) {
    const TPoint place = static_cast<TControl*>(over)->ClientToScreen({x + kMenuOffset, y + kMenuOffset});
    menu->Popup(place.X, place.Y);
}

void TINFO_DLG::UpdateSupportMenu() {
    AWU::CIniFile settings;
    const bool stored = settings.ValueExists(AWU::CIniFile::kCommunicationSection, AWU::CIniFile::kSupportModeKey);
    settings.ReadFile();
    fMenuItem_Supportmode1->setEnabled(stored);
    fMenuItem_Supportmode1->setChecked(stored && settings.IsSupportMode());
    fMenuItem_Supportfile1->setEnabled(fMenuItem_Supportmode1->getChecked());
}

void TINFO_DLG::PlayInfoSound(bool on) {
    if (std::exchange(fSoundOn, on) != on) {
        const auto wave = on ? FindResource(platform::ThisModule(), u"INFOSOUND", RT_WAVE) : std::nullopt;
        PlaySound(wave.value_or(""), true);
    }
}

void TINFO_DLG::FormHide(TObject*) {
    PlayInfoSound(false);
}

void TINFO_DLG::FormKeyPress(TObject*, char16_t& key) {
    if (key == VK_ESCAPE || key == VK_RETURN) {
        Close();
    } else if (key == u'y') {
        fPopMenu_Menu1->Popup(0, 0);
    }
}

void TINFO_DLG::FormMouseDown(TObject* sender, TMouseButton, TShiftState shift, int x, int y) {
    if (shift == TShiftState{ssCtrl, ssRight}) {
        PopUp(fPopMenu_Menu1, sender, x, y);
    } else if (shift == TShiftState{ssShift, ssRight}) {
        UpdateSupportMenu();
        PopUp(fPopMenu_Menu2, sender, x, y);
    }
}

void TINFO_DLG::fImg_OverImageClick(TObject*) {
    Close();
}

void TINFO_DLG::fImg_Icon_COMPANYMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    fImg_Icon_COMPANY->Hide();
    fImg_Icon_Developer_Initials->Show();
    PlayInfoSound(true);
}

void TINFO_DLG::fImg_Icon_COMPANYMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    fImg_Icon_COMPANY->setVisible(IsOlderHost());
    fImg_Icon_Developer_Initials->Hide();
}

void TINFO_DLG::fImg_WWW_COMPANYClick(TObject*) {
    ShellExecute(u"open", AWU::kMakerWebSite);
}

void TINFO_DLG::fImg_Email_COMPANYMouseDown(TObject* sender, TMouseButton button, TShiftState, int x, int y) {
    if (button == mbLeft) {
        PopUp(fPopMenu_Menu3, sender, x, y);
    }
}

void TINFO_DLG::fMenuItem_IniFile1Click(TObject*) {
    ShowInFolder(gAddIn->GetIniFileName());
}

void TINFO_DLG::fMenuItem_LogFile1Click(TObject*) {
    ShowInFolder(gAddIn->GetCommLogFileName());
}

void TINFO_DLG::fMenuItem_DatFile1Click(TObject*) {
    ShowInFolder(gAddIn->GetDataFileName());
}

void TINFO_DLG::fMenuItem_Supportmode1Click(TObject*) {
    AWU::CIniFile settings;
    settings.ReadFile();
    settings.SetSupportMode(!fMenuItem_Supportmode1->getChecked());
    settings.WriteFile();
}

void TINFO_DLG::fMenuItem_Supportfile1Click(TObject*) {
    SendSupportFile();
}

void TINFO_DLG::fMenuItem_MailAddInRequestClick(TObject*) {
    SendAddInRequest();
}
