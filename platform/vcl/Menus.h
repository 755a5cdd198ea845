#pragma once

#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"

class QAction;
class QMenu;
class TCustomForm;
class TMenu;

/// An entry of a menu; the caption "-" makes a separator. It frees its sub-items, whoever owns them.
class TMenuItem : public TComponent {
public:
    DECLARE_CLASS();
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    /// Appends a new sub-item that the owner of the menu owns:
    /// `fM_Close = Import1->AddItem(u"fM_Close", caption, Bind<&TMyForm::CloseClick>(this))`.
    TMenuItem* AddItem(const UnicodeString& name, const UnicodeString& caption, TNotifyEvent onClick = nullptr);
    /// These take an item away from its former parent.
    void Add(TMenuItem* item) { Insert(getCount(), item); }
    void Insert(int index, TMenuItem* item);
    /// Takes a sub-item out without freeing it.
    void Remove(TMenuItem* item);
    /// Frees the sub-items.
    void Clear();

    TMenuItem* getParent() const { return parent_; }
    int getCount() const { return static_cast<int>(items_.size()); }
    /// Raises EListError outside the list.
    TMenuItem* getItem(int index) const;
    const std::vector<TMenuItem*>& getItems() const { return items_; }
    /// -1 when it is no sub-item.
    int IndexOf(const TMenuItem* item) const;
    /// The sub-item with this caption, without regard to case and accelerator marks; null when there is none.
    TMenuItem* Find(const UnicodeString& caption) const;

    UnicodeString getCaption() const { return caption_; }
    void setCaption(const UnicodeString& caption);
    bool IsLine() const { return caption_ == u"-"; }
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool getVisible() const { return visible_; }
    void setVisible(bool visible);
    bool getChecked() const { return checked_; }
    /// Checking a radio item clears the other radio items of its group. A click checks nothing by itself.
    void setChecked(bool checked);
    bool getRadioItem() const { return radioItem_; }
    void setRadioItem(bool radioItem);
    std::uint8_t getGroupIndex() const { return groupIndex_; }
    void setGroupIndex(std::uint8_t index) { groupIndex_ = index; }
    /// The default item is bold.
    bool getDefault() const { return default_; }
    void setDefault(bool isDefault);
    TShortCut getShortCut() const { return shortCut_; }
    void setShortCut(TShortCut shortCut);
    UnicodeString getHint() const { return hint_; }
    void setHint(const UnicodeString& hint) { hint_ = hint; }
    TBitmap* getBitmap() { return &bitmap_; }

    /// Fires the click event if it is enabled. Opening a submenu is a click on its item.
    void Click();
    TNotifyEvent getOnClick() const { return onClick_; }
    void setOnClick(TNotifyEvent handler) { onClick_ = handler; }

private:
    friend class TMenu;
    friend class TMainMenu;
    friend class TPopupMenu;

    void UpdateAction();
    void BitmapChanged(TObject* sender);
    void ItemsChanged();
    QMenu* Submenu();

    QAction* action_;
    QMenu* submenu_ = nullptr;
    TMenu* menu_ = nullptr;  // Only of a menu's root item.
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    UnicodeString caption_;
    UnicodeString hint_;
    TBitmap bitmap_;
    TShortCut shortCut_ = 0;
    std::uint8_t groupIndex_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool radioItem_ = false;
    bool default_ = false;
    TNotifyEvent onClick_;
};

class TMenu : public TComponent {
public:
    DECLARE_CLASS();

    /// The root, whose sub-items are the top level.
    TMenuItem* getItems() const { return root_.get(); }
    /// The item with this shortcut that a user could choose, or null.
    TMenuItem* FindShortCut(TShortCut shortCut) const;

protected:
    explicit TMenu(TComponent* owner);

private:
    friend class TMenuItem;

    virtual void TopLevelChanged() {}

    std::unique_ptr<TMenuItem> root_;
};

/// Shown by TCustomForm::setMenu.
class TMainMenu : public TMenu {
public:
    DECLARE_CLASS();
    explicit TMainMenu(TComponent* owner) : TMenu(owner) {}

private:
    friend class TCustomForm;

    void TopLevelChanged() override;

    platform::Weak<TComponent> form_;
};

class TPopupMenu : public TMenu {
public:
    DECLARE_CLASS();
    explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}

    /// Opens it at this place on the screen, and returns at once.
    void Popup(int x, int y);
    bool isOpen() const;

    TNotifyEvent getOnPopup() const { return onPopup_; }
    void setOnPopup(TNotifyEvent handler) { onPopup_ = handler; }

private:
    TNotifyEvent onPopup_;
};

/// The caption without its accelerator marks; "&&" becomes "&".
UnicodeString StripHotkey(const UnicodeString& caption);
/// The accelerator in upper case, or 0.
char16_t GetHotkey(const UnicodeString& caption);
