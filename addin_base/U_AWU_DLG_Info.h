#pragma once

#include "platform/vcl/Forms.h"

class TImage;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;

/// The about box of the current add-in. A click, Enter or Escape closes it. It hides three menus: Ctrl with the right
/// button, or "y", for the add-in's files; Shift with the right button for the support mode; the envelope for mail.
class TINFO_DLG : public TForm {
public:
    DECLARE_CLASS();
    explicit TINFO_DLG(TComponent* owner);

    TModalResult Execute() { return ShowModal(); }

    // An empty text stands for the standard one.
    void SetCaptionText(const UnicodeString& text);
    void SetAddInForText(const UnicodeString& text);
    void SetWwwHint(const UnicodeString& text);
    void SetEmailHint(const UnicodeString& text);
    void SetRequestSubject(const UnicodeString& text);

    // Each prepares a mail in the user's mail program.
    void SendAddInRequest();
    void SendSupportFile();

    TPanel* fPnl_Top;
    TImage* fImg_Icon_Application;
    TLabel* fLbl_Top;
    TImage* fImg_TestDev;
    TLabel* fLbl_TesterName;
    TLabel* fLbl_Version;
    TImage* fImg_OverImage;
    TImage* fImg_Icon_COMPANY;
    TImage* fImg_Icon_Developer_Initials;
    TLabel* fLbl_AddInFor;
    TLabel* fLbl_Manufacturer;
    TPanel* fPnl_Bottom;
    TLabel* fLbl_CopyRight;
    TImage* fImg_WWW_COMPANY;
    TImage* fImg_Email_COMPANY;
    TPopupMenu* fPopMenu_Menu1;
    TMenuItem* fMenuItem_IniFile1;
    TMenuItem* fMenuItem_LogFile1;
    TMenuItem* fMenuItem_DatFile1;
    TPopupMenu* fPopMenu_Menu2;
    TMenuItem* fMenuItem_Supportmode1;
    TMenuItem* fMenuItem_Supportfile1;
    TPopupMenu* fPopMenu_Menu3;
    TMenuItem* fMenuItem_MailAddInRequest;
    TMenuItem* fMenuItem_MailSupportData;
    TLabel* fLbl_KernelVersion;

private:
    // The form as it is designed: U_AWU_DLG_Info_form.cpp.
    void BuildForm();
    void BuildTitleBand();
    void BuildMiddle();
    void BuildFooter();
    void BuildMenus();
    TLabel* AddLabel(const UnicodeString& name, TWinControl* parent, const TRect& bounds, int fontHeight,
                     TAlignment alignment);

    void InitControls();
    void ShowVersions();
    void ShowTesterNames();
    void ShowIcons();
    void ShowTesterPicture();
    void ApplyColorScheme();
    static UnicodeString GetDefaultCaption();
    static UnicodeString GetDefaultRequestSubject();

    void PopUp(TPopupMenu* menu, TObject* over, int x, int y);
    void UpdateSupportMenu();
    void PlayInfoSound(bool on);

    void FormHide(TObject* sender);
    void FormKeyPress(TObject* sender, char16_t& key);
    void FormMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void fImg_OverImageClick(TObject* sender);
    void fImg_Icon_COMPANYMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void fImg_Icon_COMPANYMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void fImg_WWW_COMPANYClick(TObject* sender);
    void fImg_Email_COMPANYMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void fMenuItem_IniFile1Click(TObject* sender);
    void fMenuItem_LogFile1Click(TObject* sender);
    void fMenuItem_DatFile1Click(TObject* sender);
    void fMenuItem_Supportmode1Click(TObject* sender);
    void fMenuItem_Supportfile1Click(TObject* sender);
    void fMenuItem_MailAddInRequestClick(TObject* sender);

    UnicodeString fMailSubject;
    UnicodeString fMailUrl;
    bool fSoundOn = false;
};
