#pragma once

#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"

class QMenuBar;
class TButton;
class TMainMenu;

PUBLISHED_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize);
using TBorderIcons = TSet<TBorderIcon>;
PUBLISHED_ENUM(TPosition, poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter);
PUBLISHED_ENUM(TFormStyle, fsNormal, fsStayOnTop);
PUBLISHED_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TEvent<void(TObject* sender, bool& canClose)>;

/// A window. It starts hidden and sizeable. Its bounds include a frame of nominal size; changing the border or the menu
/// keeps the client size. Freeing a visible form hides it first.
class TCustomForm : public TCustomControl {
public:
    DECLARE_CLASS();
    ~TCustomForm() override;

    /// Shows it until it has a modal result, and returns that; mrCancel when it is closed otherwise, or freed. Raises
    /// EInvalidOperation when it is already visible.
    virtual TModalResult ShowModal();
    bool isModal() const { return modal_; }
    TModalResult getModalResult() const { return modalResult_; }
    void setModalResult(TModalResult result) { modalResult_ = result; }
    /// As the window's close button does. Closing the main form ends the application.
    void Close();
    /// Frees it at the next message pump.
    void Release();

    void setVisible(bool visible) override;
    void SetBounds(int left, int top, int width, int height) override;
    /// Moves it, and shrinks it if need be, so that all of it is on the nearest screen.
    void MakeFullyVisible();
    /// The limits of the height, 0 for none.
    void SetHeightConstraints(int minimum, int maximum);

    /// Null when no control has the focus. On a visible form setting it fires the exit and enter events, and raises
    /// EInvalidOperation for a control that cannot take the focus.
    TWinControl* getActiveControl() const { return activeControl_; }
    void setActiveControl(TWinControl* control);
    void FocusControl(TWinControl* control) { setActiveControl(control); }
    /// Moves the focus to the next or the previous tab stop.
    void SelectNext(bool forward);
    /// The first such button that is showing and enabled, or null.
    TButton* FindDefaultButton() const;
    TButton* FindCancelButton() const;

    TBorderStyle getBorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    TBorderIcons getBorderIcons() const { return borderIcons_; }
    void setBorderIcons(TBorderIcons icons);
    /// A margin around the client area.
    int getBorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    /// Where each showing puts it.
    TPosition getPosition() const { return position_; }
    void setPosition(TPosition position) { position_ = position; }
    TFormStyle getFormStyle() const { return formStyle_; }
    void setFormStyle(TFormStyle style) { formStyle_ = style; }
    TWindowState getWindowState() const;
    void setWindowState(TWindowState state);
    /// Whether its key events see each key before the active control does.
    bool getKeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    TMainMenu* getMenu() const;
    void setMenu(TMainMenu* menu);
    /// While it is empty the window shows the application's.
    TIcon* getIcon() { return &icon_; }
    UnicodeString getHelpFile() const { return helpFile_; }
    void setHelpFile(const UnicodeString& file) { helpFile_ = file; }

    /// Fired before the window appears; getVisible is already true.
    TNotifyEvent getOnShow() const { return onShow_; }
    void setOnShow(TNotifyEvent handler) { onShow_ = handler; }
    TNotifyEvent getOnHide() const { return onHide_; }
    void setOnHide(TNotifyEvent handler) { onHide_ = handler; }
    TCloseEvent getOnClose() const { return onClose_; }
    void setOnClose(TCloseEvent handler) { onClose_ = handler; }
    TCloseQueryEvent getOnCloseQuery() const { return onCloseQuery_; }
    void setOnCloseQuery(TCloseQueryEvent handler) { onCloseQuery_ = handler; }

protected:
    explicit TCustomForm(TComponent* owner);

    void BeforeDestruction() override;
    void TextChanged() override;
    TRect getFrame() const override;
    void PlaceWidget() override;
    QWidget* getClientWidget() const override { return client_; }

private:
    friend class TMainMenu;
    friend class platform::Input;

    template <class Change>
    void KeepingClientSize(Change change);
    int MenuHeight() const;
    void ShowWindow();
    void HideWindow();
    void Center();
    /// Takes over the place and size that the user gave the window.
    void FollowWindow();
    /// Asks the two close events. The form may be gone afterwards.
    TCloseAction AskToClose();
    TModalResult RunModalLoop();
    void MoveToFront();
    void FocusWidget();
    TButton* FindButton(bool (TButton::*role)() const) const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    platform::Weak<TComponent> menu_;
    platform::Weak<TWinControl> activeControl_;
    platform::Weak<TWinControl> entered_;  // The innermost control whose enter event has fired.
    TIcon icon_;
    UnicodeString helpFile_;
    TModalResult modalResult_ = mrNone;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    TFormStyle formStyle_ = fsNormal;
    int borderWidth_ = 0;
    int minHeight_ = 0;
    int maxHeight_ = 0;
    bool keyPreview_ = false;
    bool modal_ = false;
    bool followingWindow_ = false;
    TNotifyEvent onShow_;
    TNotifyEvent onHide_;
    TCloseEvent onClose_;
    TCloseQueryEvent onCloseQuery_;
};

class TForm : public TCustomForm {
public:
    DECLARE_CLASS();
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

/// A group of controls that owns them, for use inside forms.
class TFrame : public TCustomControl {
public:
    DECLARE_CLASS();
    explicit TFrame(TComponent* owner) : TCustomControl(owner) {}
};
