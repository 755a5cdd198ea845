/*
 * Keeps a tree of menu items and mirrors it in Qt actions and menus. Each item holds its own
 * state, and UpdateAction copies most of it to the action, so the item and not Qt decides what is
 * shown. Only a menu's root item knows its menu; through it, changes at the top level reach
 * TMainMenu, which refills the form's menu bar. A triggered action and an opening submenu both end
 * in Click.
 */
#include "platform/vcl/Menus.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/private/ListAccess.h"
#include "platform/vcl/private/Runtime.h"

using platform::ToQt;

DEFINE_CLASS(TMenuItem, TComponent, PROPERTY(Caption), PROPERTY(Checked), PROPERTY(Default), PROPERTY(Enabled),
             PROPERTY(GroupIndex), PROPERTY(Hint), PROPERTY(RadioItem), PROPERTY(ShortCut), PROPERTY(Visible),
             PROPERTY(OnClick))
DEFINE_CLASS(TMenu, TComponent, READONLY_PROPERTY(Items))
DEFINE_CLASS(TMainMenu, TMenu)
DEFINE_CLASS(TPopupMenu, TMenu, PROPERTY(OnPopup))

namespace {

constexpr char16_t kHotkeyMark = u'&';

// Searches depth first. A hidden or disabled item shuts out its whole subtree, since a user could
// not reach it.
TMenuItem* FindShortCutIn(const TMenuItem* parent, TShortCut shortCut) {
    for (TMenuItem* item : parent->getItems()) {
        if (item->getVisible() && item->getEnabled()) {
            if (TMenuItem* found = item->getShortCut() == shortCut ? item : FindShortCutIn(item, shortCut)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

UnicodeString StripHotkey(const UnicodeString& caption) {
    UnicodeString text = caption;
    // The character after a deleted mark moves into its place and is skipped. "A&&B" loses the
    // mark at 2, the search goes on at 3, and "A&B" remains.
    for (int mark = text.Pos(kHotkeyMark); mark > 0; mark = text.Pos(kHotkeyMark, mark + 1)) {
        text.Delete(mark, 1);
    }
    return text;
}

char16_t GetHotkey(const UnicodeString& caption) {
    // A doubled mark is stepped over as a pair, and a mark at the very end counts for nothing. In
    // "R&&D &x" the pair at 2 sends the search on to 4, the mark at 6 is found, and the result is
    // 'X'.
    for (int mark = caption.Pos(kHotkeyMark); mark > 0 && mark < caption.Length();
         mark = caption.Pos(kHotkeyMark, mark + 2)) {
        if (caption[mark + 1] != kHotkeyMark) {
            return caption.UpperCase()[mark + 1];
        }
    }
    return 0;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(platform::NewWidget<QAction>()) {
    bitmap_.setOnChange(Bind<&TMenuItem::BitmapChanged>(this));
    platform::Connect(this, action_, &QAction::triggered, [this] {
        UpdateAction();  // Qt has toggled the check mark.
        Click();
    });
}

TMenuItem::~TMenuItem() {
    // Comes first, so that ItemsChanged no longer calls the menu while the sub-items go; a root
    // item dies together with its menu.
    Destroying();
    Clear();
    if (parent_) {
        // Needs the action still alive, because Remove takes it out of the parent's submenu.
        parent_->Remove(this);
    }
    platform::Retire(action_);
    if (submenu_) {
        if (!platform::IsQtFinished()) {
            submenu_->hide();
        }
        platform::Retire(submenu_);
    }
}

TMenuItem* TMenuItem::AddItem(const UnicodeString& name, const UnicodeString& caption, TNotifyEvent onClick) {
    // A root item has no owner itself, so the menu's owner stands in. With no owner at all, the
    // new item belongs to this one.
    TComponent* owner = menu_ ? menu_->getOwner() : getOwner();
    auto* item = (owner ? owner : this)->AddComponent<TMenuItem>(name);
    item->setCaption(caption);
    item->setOnClick(onClick);
    Add(item);
    return item;
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    // Checked before anything changes, so a refused insertion leaves both trees as they were.
    for (const TMenuItem* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == item) {
            throw EInvalidOperation(u"A menu cannot hold itself");
        }
    }
    if (item->parent_) {
        item->parent_->Remove(item);
    }
    // Clamped only after the removal, which may have shortened this very list. Moving A to index 3
    // in A, B, C first leaves B, C, so the index becomes 2 and the result is B, C, A.
    index = std::clamp(index, 0, getCount());
    Submenu()->insertAction(index < getCount() ? items_[index]->action_ : nullptr, item->action_);
    items_.insert(items_.begin() + index, item);
    // Must be set before ItemsChanged, as UpdateAction looks at the parent to see whether the item
    // stands in a menu bar.
    item->parent_ = this;
    ItemsChanged();
}

void TMenuItem::Remove(TMenuItem* item) {
    if (std::erase(items_, item) == 0) {
        return;
    }
    item->parent_ = nullptr;
    if (!platform::IsQtFinished()) {
        submenu_->removeAction(item->action_);
        ItemsChanged();
    }
}

void TMenuItem::Clear() {
    while (!items_.empty()) {
        TMenuItem* item = items_.back();
        // Clears the parent first, so that the item's destructor does not call Remove again.
        Remove(item);
        delete item;
    }
}

void TMenuItem::ItemsChanged() {
    // An action with a menu opens it instead of being triggered, so an item without sub-items must
    // have none.
    action_->setMenu(items_.empty() ? nullptr : submenu_);
    if (menu_ && !isDestroying()) {
        menu_->TopLevelChanged();
    }
}

QMenu* TMenuItem::Submenu() {
    if (!submenu_) {
        submenu_ = new QMenu;
        submenu_->setSeparatorsCollapsible(true);
        // Runs before the menu appears, so a click handler can still change the sub-items.
        platform::Connect(this, submenu_, &QMenu::aboutToShow, [this] {
            submenu_->setPalette(platform::PopupMenuPalette());
            Click();
        });
    }
    return submenu_;
}

TMenuItem* TMenuItem::getItem(int index) const {
    return platform::ItemAt(items_, index);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    return platform::IndexIn(items_, item);
}

TMenuItem* TMenuItem::Find(const UnicodeString& caption) const {
    const auto found = std::ranges::find_if(
        items_, [&](TMenuItem* item) { return AnsiSameText(StripHotkey(item->caption_), StripHotkey(caption)); });
    return found == items_.end() ? nullptr : *found;
}

void TMenuItem::setCaption(const UnicodeString& caption) {
    caption_ = caption;
    UpdateAction();
}

void TMenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateAction();
}

void TMenuItem::setVisible(bool visible) {
    visible_ = visible;
    UpdateAction();
}

void TMenuItem::setChecked(bool checked) {
    if (checked && radioItem_ && parent_) {
        // The loop also clears this item if it is in the list, so its own mark is set only
        // afterwards. The nested calls pass false and go no deeper.
        for (TMenuItem* other : parent_->items_) {
            if (other->radioItem_ && other->groupIndex_ == groupIndex_) {
                other->setChecked(false);
            }
        }
    }
    checked_ = checked;
    UpdateAction();
}

void TMenuItem::setRadioItem(bool radioItem) {
    radioItem_ = radioItem;
    // Qt draws the dot of a radio item only for the member of a group.
    delete action_->actionGroup();
    if (radioItem) {
        auto* group = new QActionGroup(action_);
        // Each radio item has a group of its own that allows no choice, so Qt never clears other
        // items; setChecked does that by groupIndex_.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(action_);
    }
    setChecked(checked_);
}

void TMenuItem::setDefault(bool isDefault) {
    default_ = isDefault;
    QFont font;
    font.setBold(isDefault);
    action_->setFont(font);
}

void TMenuItem::setShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    UpdateAction();
}

void TMenuItem::UpdateAction() {
    const bool inMenuBar = parent_ && dynamic_cast<TMainMenu*>(parent_->menu_);
    // Qt draws what follows a tab in the shortcut column. The action itself gets no shortcut, so
    // keys have to be looked up with FindShortCut.
    const UnicodeString text = shortCut_ == 0 || inMenuBar ? caption_ : caption_ + u'\t' + ShortCutToText(shortCut_);
    // A separator with a text would be drawn as a heading.
    action_->setText(IsLine() ? QString() : ToQt(text));
    action_->setSeparator(IsLine());
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
    // Comes before setChecked, which shows no mark on an action that is not checkable.
    action_->setCheckable(checked_ || radioItem_);
    action_->setChecked(checked_);
}

void TMenuItem::BitmapChanged(TObject*) {
    action_->setIcon(QPixmap::fromImage(platform::DrawnImage(&bitmap_, true)));
}

void TMenuItem::Click() {
    if (enabled_) {
        Fire(onClick_);
    }
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), root_(std::make_unique<TMenuItem>(nullptr)) {
    root_->menu_ = this;
}

TMenuItem* TMenu::FindShortCut(TShortCut shortCut) const {
    // Zero means no shortcut and would match the first item that has none.
    return shortCut == 0 ? nullptr : FindShortCutIn(root_.get(), shortCut);
}

void TMainMenu::TopLevelChanged() {
    if (auto* form = static_cast<TCustomForm*>(form_.get())) {
        form->menuBar_->clear();
        for (TMenuItem* item : getItems()->getItems()) {
            // The text differs in a menu bar, where the shortcut is left out.
            item->UpdateAction();
            form->menuBar_->addAction(item->action_);
        }
    }
}

void TPopupMenu::Popup(int x, int y) {
    // The handler may free this menu, so it is looked at again before opening.
    const platform::Weak<TPopupMenu> self = this;
    Fire(onPopup_);
    if (self) {
        getItems()->Submenu()->popup({x, y});
    }
}

bool TPopupMenu::isOpen() const {
    return getItems()->Submenu()->isVisible();
}
