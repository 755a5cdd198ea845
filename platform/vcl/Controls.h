#pragma once

#include "platform/rtl/Lists.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"

class QWidget;
class TCustomForm;
class TPopupMenu;
class TWinControl;

PUBLISHED_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);
PUBLISHED_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TSet<TAnchorKind>;

/// Controls other than forms know only the first two.
PUBLISHED_ENUM(TBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

/// A handler swallows a key by setting it to 0.
using TKeyEvent = TEvent<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = TEvent<void(TObject* sender, char16_t& key)>;
using TMouseEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

namespace platform {
class Input;
}

/// Something that is seen, in the client area of its parent. A parent frees its controls, whoever owns them.
class TControl : public TComponent {
public:
    DECLARE_CLASS();
    ~TControl() override;

    TWinControl* getParent() const { return parent_; }
    void setParent(TWinControl* parent);
    /// The form at the top of the parents, which may be the control itself; null when there is none.
    TCustomForm* getParentForm() const;

    // Bounds. An aligned or anchored control is placed at once, whenever its parent's client area changes.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect getBoundsRect() const { return bounds_; }
    void setBoundsRect(const TRect& rect) { SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); }
    int getLeft() const { return bounds_.Left; }
    void setLeft(int left) { SetBounds(left, getTop(), getWidth(), getHeight()); }
    int getTop() const { return bounds_.Top; }
    void setTop(int top) { SetBounds(getLeft(), top, getWidth(), getHeight()); }
    int getWidth() const { return bounds_.Width(); }
    void setWidth(int width) { SetBounds(getLeft(), getTop(), width, getHeight()); }
    int getHeight() const { return bounds_.Height(); }
    void setHeight(int height) { SetBounds(getLeft(), getTop(), getWidth(), height); }

    /// Its left and top are 0.
    TRect getClientRect() const;
    int getClientWidth() const { return getClientRect().Width(); }
    void setClientWidth(int width) { SetClientSize(width, getClientHeight()); }
    int getClientHeight() const { return getClientRect().Height(); }
    void setClientHeight(int height) { SetClientSize(getClientWidth(), height); }
    void SetClientSize(int width, int height);
    TPoint ClientToScreen(TPoint point) const;

    /// Controls of one alignment stack in the order of their present positions.
    TAlign getAlign() const { return align_; }
    void setAlign(TAlign align);
    TAnchors getAnchors() const { return anchors_; }
    void setAnchors(TAnchors anchors);
    void BringToFront();
    void SendToBack();

    bool getVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    /// It and all its parents are visible, and the topmost is a form.
    bool getShowing() const;
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Caption and text are one value. In a caption '&' marks the accelerator.
    virtual UnicodeString getText() const { return text_; }
    virtual void setText(const UnicodeString& text);
    UnicodeString getCaption() const { return getText(); }
    void setCaption(const UnicodeString& caption) { setText(caption); }

    /// It follows the parent's font until it is changed.
    TFont* getFont() { return &font_; }
    /// Controls without a field of their own show the parent's colour until one is set.
    TColor getColor() const;
    void setColor(TColor color);
    TCursor getCursor() const { return cursor_; }
    void setCursor(TCursor cursor);
    UnicodeString getHint() const { return hint_; }
    void setHint(const UnicodeString& hint) { hint_ = hint; }
    /// It follows the parent's until it is set.
    bool getShowHint() const;
    void setShowHint(bool show);
    int getHelpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }
    TPopupMenu* getPopupMenu() const;
    void setPopupMenu(TPopupMenu* menu);

    /// Asks for painting at the next message pump.
    void Invalidate();
    /// Paints now.
    void Update();

    virtual void Click() { Fire(onClick_); }
    virtual void DblClick() { Fire(onDblClick_); }

    /// What a user's click does, and what typing the text or choosing that entry does. For scripts (Script.h). The
    /// second raises EInvalidOperation where a user could not do it.
    virtual void SimulateClick() { Click(); }
    virtual void SimulateInput(const UnicodeString& text);

    TNotifyEvent getOnClick() const { return onClick_; }
    void setOnClick(TNotifyEvent handler) { onClick_ = handler; }
    TNotifyEvent getOnDblClick() const { return onDblClick_; }
    void setOnDblClick(TNotifyEvent handler) { onDblClick_ = handler; }
    TMouseEvent getOnMouseDown() const { return onMouseDown_; }
    void setOnMouseDown(TMouseEvent handler) { onMouseDown_ = handler; }
    TMouseEvent getOnMouseUp() const { return onMouseUp_; }
    void setOnMouseUp(TMouseEvent handler) { onMouseUp_ = handler; }

    /// For the platform's own units, stand-ins and tests.
    QWidget* getWidget() const { return widget_; }

protected:
    /// What the colour of a control fills.
    enum class Surface { Background, Field };

    /// Takes over a widget made by platform::NewWidget (private/Qt.h).
    TControl(TComponent* owner, QWidget* widget, Surface surface = Surface::Background);

    // Called after the change.
    virtual void TextChanged() {}
    virtual void FontChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void Resized() {}
    /// Called when the control's form is shown, and after each change of style.
    virtual void CreateWnd() {}

    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    /// Whether pressing and releasing the left button is a Click. Not so where the widget reports its own clicks.
    virtual bool ClicksByMouse() const { return true; }
    /// Offered Alt with this character, in upper case; true when it took it.
    virtual bool Accelerate(char16_t /*character*/) { return false; }

    /// The widths of what lies between the bounds and the client area, on each side.
    virtual TRect getFrame() const { return {}; }
    /// Brings the widget to the bounds.
    virtual void PlaceWidget();
    /// Holds a text that the widget already shows.
    void StoreText(const UnicodeString& text) { text_ = text; }

private:
    friend class TWinControl;
    friend class TCustomForm;
    friend class TStyleManager;
    friend class TcxLookAndFeel;
    friend class platform::Input;

    void OwnFontChanged(TObject* sender);
    void InheritFont();
    void ApplyColors();
    /// ApplyColors and CreateWnd, for this control and all inside it.
    void Restyle();
    void RememberAnchors();
    TRect AnchoredBounds() const;
    void Restack();

    QWidget* widget_;
    Surface surface_;
    TWinControl* parent_ = nullptr;
    TRect bounds_;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    TRect anchoredBounds_;  // The bounds that were last asked for,
    TPoint anchoredSize_;   // and the parent's client size at that time.
    bool visible_ = true;
    bool enabled_ = true;
    bool parentFont_ = true;
    bool parentColor_;
    bool parentShowHint_ = true;
    bool showHint_ = false;
    UnicodeString text_;
    UnicodeString hint_;
    TFont font_;
    TColor color_;
    TCursor cursor_ = crDefault;
    int helpContext_ = 0;
    platform::Weak<TComponent> popupMenu_;
    TNotifyEvent onClick_;
    TNotifyEvent onDblClick_;
    TMouseEvent onMouseDown_;
    TMouseEvent onMouseUp_;
};

/// A control that can take the focus and hold other controls.
class TWinControl : public TControl {
public:
    DECLARE_CLASS();
    ~TWinControl() override;

    /// A new control with this one as its owner:
    /// `fBtn_Ok = AddControl<TButton>(u"fBtn_Ok", fPanel, Bounds(8, 8, 75, 25), u"OK")`.
    template <class T>
    T* AddControl(const UnicodeString& name, TWinControl* parent, const TRect& bounds, const UnicodeString& text = {}) {
        T* control = AddComponent<T>(name);
        control->setBoundsRect(bounds);
        control->setParent(parent);
        if (!text.IsEmpty()) {
            control->setText(text);
        }
        return control;
    }

    int getControlCount() const { return static_cast<int>(controls_.size()); }
    /// From back to front.
    const std::vector<TControl*>& getControls() const { return controls_; }
    /// Whether the control is this one or lies inside it.
    bool ContainsControl(const TControl* control) const;
    /// Brings a child into view, such as a page of a page control.
    virtual void ShowControl(TControl* control);
    /// Places the aligned and anchored controls.
    void Realign() { Realign(nullptr); }

    /// It and its parents below the form are visible and enabled.
    bool CanFocus() const;
    bool Focused() const;
    /// Makes it the active control of its form. Raises EInvalidOperation on a visible form when it cannot take the
    /// focus.
    void SetFocus();
    bool getTabStop() const { return tabStop_; }
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }
    /// Its place among the parent's controls, at first the order of their arrival; -1 without a parent.
    int getTabOrder() const;
    void setTabOrder(int order);

    /// Whether files may be dropped on it, which calls DropFiles.
    void setAcceptFiles(bool accept);

    TNotifyEvent getOnEnter() const { return onEnter_; }
    void setOnEnter(TNotifyEvent handler) { onEnter_ = handler; }
    TNotifyEvent getOnExit() const { return onExit_; }
    void setOnExit(TNotifyEvent handler) { onExit_ = handler; }
    TKeyEvent getOnKeyDown() const { return onKeyDown_; }
    void setOnKeyDown(TKeyEvent handler) { onKeyDown_ = handler; }
    TKeyPressEvent getOnKeyPress() const { return onKeyPress_; }
    void setOnKeyPress(TKeyPressEvent handler) { onKeyPress_ = handler; }
    TNotifyEvent getOnResize() const { return onResize_; }
    void setOnResize(TNotifyEvent handler) { onResize_ = handler; }

protected:
    /// It is no tab stop until the derived class says so.
    TWinControl(TComponent* owner, QWidget* widget, Surface surface = Surface::Background);

    virtual void DoEnter() { Fire(onEnter_); }
    virtual void DoExit() { Fire(onExit_); }
    // A key goes to the menu, to KeyDown, to KeyPress, to the form (Tab, Enter, Escape), and last to the widget.
    virtual void KeyDown(std::uint16_t& key, TShiftState shift) { Fire(onKeyDown_, key, shift); }
    virtual void KeyPress(char16_t& key) { Fire(onKeyPress_, key); }
    /// Whether the widget, and not the form, is to get this Tab, Enter or Escape.
    virtual bool WantsKey(std::uint16_t /*key*/) const { return false; }
    virtual void DropFiles(TStrings* /*files*/) {}

    /// The widget that holds the widgets of the controls.
    virtual QWidget* getClientWidget() const { return getWidget(); }
    /// Shrinks the area in which controls are aligned.
    virtual void AdjustClientRect(TRect& /*rect*/) const {}
    /// Places the controls. `first` goes before others of its alignment that have the same position.
    virtual void AlignControls(TControl* first, TRect area);
    void Resized() override;

private:
    friend class TControl;
    friend class TCustomForm;
    friend class platform::Input;

    void Realign(TControl* first);
    /// For a walk during which handlers may free controls.
    std::vector<platform::Weak<TControl>> SnapshotOfControls() const { return {controls_.begin(), controls_.end()}; }
    /// Leaves the form without an active control if that lies in this one.
    void DropFocus();
    void ListTabOrder(std::vector<TWinControl*>& list) const;

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabOrder_;
    bool tabStop_ = false;
    bool aligning_ = false;
    bool acceptsFiles_ = false;
    TNotifyEvent onEnter_;
    TNotifyEvent onExit_;
    TKeyEvent onKeyDown_;
    TKeyPressEvent onKeyPress_;
    TNotifyEvent onResize_;
};

/// A control that paints itself, takes no focus, and lies behind the windowed controls of its parent.
class TGraphicControl : public TControl {
public:
    DECLARE_CLASS();

    TCanvas* getCanvas() { return &canvas_; }

protected:
    explicit TGraphicControl(TComponent* owner);
    /// The canvas starts with the control's font and colour.
    virtual void Paint() = 0;

private:
    TCanvas canvas_;
};

/// A windowed control that paints itself.
class TCustomControl : public TWinControl {
public:
    DECLARE_CLASS();

    /// Outside Paint it measures, at first in the control's font.
    TCanvas* getCanvas() { return &canvas_; }

protected:
    explicit TCustomControl(TComponent* owner);
    /// The background is filled, and the canvas starts with the control's font and colour.
    virtual void Paint() {}
    void FontChanged() override;

private:
    TCanvas canvas_;
};
