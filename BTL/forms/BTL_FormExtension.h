#pragma once

#include <array>
#include <memory>

#include "platform/vcl/Types.h"

class TControl;
class TCustomForm;
class TMenuItem;
class TPageControl;

namespace BTL {

class CControls;
class CMenuItems;

/// What many forms need, as a companion that a form makes in its constructor and frees with itself. It owns none of
/// the controls and menu items that it is given, and is the target of their click events.
class CFormExtension {
public:
    static CFormExtension* Create(TCustomForm* form) { return new CFormExtension(form); }
    static void Free(CFormExtension* extension) { delete extension; }

    /// For all forms, each from its next ResizeForm on. 0 changes nothing.
    static int GetResizeFactor() { return smResizeFactor; }
    static void SetResizeFactor(int factor) { smResizeFactor = factor; }
    static int GetFontSize() { return smFontSize; }
    static void SetFontSize(int size) { smFontSize = size; }

    explicit CFormExtension(TCustomForm* form);
    CFormExtension(const CFormExtension&) = delete;
    CFormExtension& operator=(const CFormExtension&) = delete;
    virtual ~CFormExtension();

    TCustomForm* getForm() const { return form_; }
    virtual void DoOnCreateForm() {}

    // The placement file (BTL_FormIni.h)

    virtual void LoadIni(bool withGrids, const UnicodeString& name);
    virtual void SaveIni(bool withGrids, const UnicodeString& name);
    virtual void LoadGrids(const UnicodeString& name);

    // Closing and help. The setters take null; adding it is an assertion.

    void AddCloseControl(TControl* control);
    void AddHelpControl(TControl* control);
    /// The item keeps a click handler that it has.
    void AddCloseMenuItem(TMenuItem* item);
    /// Of the added items, only this one and its parent stay in the menu. It gets the shortcut Ctrl+Q.
    void ActivateCloseMenu(TMenuItem* item);
    void setCloseControl(TControl* control);
    void setCloseMenuItem(TMenuItem* item);
    void setHelpControl(TControl* control);
    void setHelpMenuItem(TMenuItem* item);
    /// What was added and set; a list is null until something is added.
    const CControls* getCloseControls() const { return closeControls_.get(); }
    const CMenuItems* getCloseMenuItems() const { return closeMenuItems_.get(); }
    TControl* getCloseControl() const { return closeControl_; }
    TMenuItem* getCloseMenuItem() const { return closeMenuItem_; }
    /// 0 stands for the form's help context.
    void ExecHelp(int helpContext);
    /// Enables what opens the help when the form has a help context, then runs ResizeForm.
    void UpdateControls();

    // The caption: "original [info] [extension]... [database, user]", without the parts that are empty

    void SetInfoCaption(const UnicodeString& text);
    void ExtendCaption1(const UnicodeString& first);
    void ExtendCaption2(const UnicodeString& first, const UnicodeString& second);
    void ExtendCaption3(const UnicodeString& first, const UnicodeString& second, const UnicodeString& third);
    void SetDbAndUserCaption(const UnicodeString& database, const UnicodeString& user);
    void ClearCaptionExtensions();
    /// The form's caption at the first use.
    UnicodeString getOriginalCaption() const;
    void setOriginalCaption(const UnicodeString& text);
    void SetCaptionLine();

    // Menu items that open an address of "Application.ini", and are hidden when there is none. Each may be null.

    void setHomePageMenuItem(TMenuItem* item);
    void setNewsMenuItem(TMenuItem* item);
    void setForumMenuItem(TMenuItem* item);
    void setSupportMenuItem(TMenuItem* item);
    /// These two also take their captions from there.
    void setExtraURLMenuItem(TMenuItem* item);
    void setVendorURLMenuItem(TMenuItem* item);
    /// A click on it does nothing.
    void setInfoMenuItem(TMenuItem* item);

    /// The calls nest.
    void BeginHideTemp();
    void EndHideTemp();

    /// Makes what was typed into the active control reach its data set.
    void UpdateDbFieldOfActiveControl();

    /// Gives the form's data grids the common font size, when that or the common factor is new to this form.
    void ResizeForm();
    /// The factor is only remembered.
    void DoResizeForm(int factor, int fontSize);
    void DoSetFontSize(int size);
    /// The extension scales no form by itself: the resizer is null unless a derived class has set one.
    void InitFormResizer() {}
    TObject* getFormResizer() const { return formResizer_; }

    void DoOnCloseClick(TObject* sender);
    void DoOnHelpClick(TObject* /*sender*/) { ExecHelp(0); }
    void DoOnInfoClick(TObject* /*sender*/) {}
    void DoHomePageClick(TObject* sender);
    void DoNewsClick(TObject* sender);
    void DoForumClick(TObject* sender);
    void DoSupportClick(TObject* sender);
    void DoExtraURLClick(TObject* sender);
    void DoVendorURLClick(TObject* sender);

    static int smResizeFactor;
    static int smFontSize;

protected:
    virtual void DoBefore_BeginHideTemp() {}
    /// Runs the active control's entry handling again.
    virtual void DoAfter_EndHideTemp();

    /// For derived classes: with a page control, each page has the help context of the one before plus the step.
    TPageControl* pageControl_ = nullptr;
    int helpPageStep_ = 100;
    TObject* formResizer_ = nullptr;

private:
    static constexpr int kDesignFactor = 1000;
    static constexpr int kDesignFontSize = 8;

    void ReenterActiveControl();

    TCustomForm* form_;
    int resizeFactor_ = kDesignFactor;
    int fontSize_ = kDesignFontSize;
    int hideCount_ = 0;

    mutable UnicodeString originalCaption_;
    UnicodeString infoCaption_;
    std::array<UnicodeString, 3> captionExtensions_;
    UnicodeString databaseCaption_;
    UnicodeString userCaption_;

    std::unique_ptr<CControls> closeControls_;
    std::unique_ptr<CControls> helpControls_;
    std::unique_ptr<CMenuItems> closeMenuItems_;
    TControl* closeControl_ = nullptr;
    TMenuItem* closeMenuItem_ = nullptr;
    TControl* helpControl_ = nullptr;
    TMenuItem* helpMenuItem_ = nullptr;
    TShortCut closeShortCut_;
};

}  // namespace BTL
