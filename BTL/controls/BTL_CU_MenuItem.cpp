#include "BTL/controls/BTL_CU_MenuItem.h"

#include "BTL/text/BTL_STR_Words.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_CU_MenuItem";
constexpr int kIsSeparatorLine = 60;
constexpr int kHasParentLine = 61;

constexpr char16_t kHotKeyMarker = u'&';
/// An underline cannot be seen beneath these.
constexpr std::u16string_view kNoHotKeys = u"gjy_";

void InsertShortCut(TMenuItem* item, UnicodeString& usedKeys) {
    UnicodeString caption = item->getCaption();
    for (int i = 1; i <= caption.Length(); ++i) {
        const UnicodeString key = UpperCase(caption.SubString(i, 1));
        if (kNoHotKeys.find(caption[i]) == kNoHotKeys.npos && !usedKeys.Contains(key)) {
            usedKeys += key;
            item->setCaption(caption.Insert(UnicodeString(kHotKeyMarker), i));
            return;
        }
    }
}

}  // namespace

void CMenuItems::SetOnClickForAll(TNotifyEvent handler) const {
    for (TMenuItem* item : *this) {
        item->setOnClick(handler);
    }
}

void CMenuItems::ClearShortCutForAll() const {
    for (TMenuItem* item : *this) {
        item->setShortCut(0);
    }
}

void CMenuItems::HideAndDisableForAll() const {
    for (TMenuItem* item : *this) {
        ShowEnableMenuItem(item, false);
    }
}

void CMenuItems::HideAndDisableParentForAll() const {
    for (const TMenuItem* item : *this) {
        if (TMenuItem* parent = item->getParent()) {
            ShowEnableMenuItem(parent, false);
        }
    }
}

void RethinkMenuSeparators(TMenuItem* menu) {
    bool anyVisible = false;
    TMenuItem* waiting = nullptr;  // The first separator since the last visible item.
    for (TMenuItem* item : menu->getItems()) {
        if (item->IsLine()) {
            item->setVisible(false);
            if (anyVisible && !waiting) {
                waiting = item;
            }
        } else if (item->getVisible()) {
            anyVisible = true;
            if (waiting) {
                std::exchange(waiting, nullptr)->setVisible(true);
            }
        }
    }
}

void ShowEnableMenuSeparator(TMenuItem* separator) {
    UTL::Verify(separator->IsLine(), kUnit, kIsSeparatorLine);
    if (!UTL::Verify(separator->getParent() != nullptr, kUnit, kHasParentLine)) {
        return;
    }
    const auto& items = separator->getParent()->getItems();
    const auto next = std::find_if(std::ranges::find(items, separator) + 1, items.end(),
                                   [](const TMenuItem* item) { return item->IsLine() || item->getVisible(); });
    ShowEnableMenuItem(separator, next != items.end() && !(*next)->IsLine());
}

bool HasVisibleMenuItems(const TMenuItem* item) {
    return std::ranges::any_of(item->getItems(), &TMenuItem::getVisible);
}

void ShowEnableMenuItem(TMenuItem* item, bool visible, bool enabled) {
    item->setVisible(visible);
    item->setEnabled(enabled);
}

void ShowEnableMenuItem(TMenuItem* item, bool value) {
    ShowEnableMenuItem(item, value, value);
}

void ShowEnableMenuItem(TMenuItem* item) {
    ShowEnableMenuItem(item, HasVisibleMenuItems(item));
}

void ShowEnableMenuItemEx(TMenuItem* item) {
    ShowEnableMenuItem(item, item->getOnClick() || HasVisibleMenuItems(item));
}

void EnableMenuItems(TMenuItem* menu, bool enable) {
    for (TMenuItem* item : menu->getItems()) {
        item->setEnabled(enable);
    }
}

void ShowEnableMenuItems(TMenuItem* menu, bool visible, bool enabled) {
    for (TMenuItem* item : menu->getItems()) {
        const bool shown = visible && !item->getCaption().IsEmpty();
        ShowEnableMenuItem(item, shown, shown && enabled);
    }
}

void ShowEnableMenuItems(TMenuItem* menu, bool value) {
    ShowEnableMenuItems(menu, value, value);
}

void ShowEnableMenuItems(TMenu* menu, bool value) {
    ShowEnableMenuItems(menu->getItems(), value);
}

void MarkMenuItems(TMenuItem* menu, bool mark) {
    if (!menu) {
        return;
    }
    for (TMenuItem* item : menu->getItems()) {
        if (!item->IsLine()) {
            item->setChecked(mark);
        }
    }
}

void CheckMenuItem(TMenuItem* menu, const UnicodeString& caption) {
    const UnicodeString wanted = ClearShortCut(caption);
    for (TMenuItem* item : menu->getItems()) {
        item->setChecked(ClearShortCut(item->getCaption()) == wanted);
    }
}

UnicodeString GetCheckedMenuItem(const TMenuItem* menu) {
    const auto checked = std::ranges::find_if(menu->getItems(), &TMenuItem::getChecked);
    return checked == menu->getItems().end() ? UnicodeString() : ClearShortCut((*checked)->getCaption());
}

void InsertShortCuts(TMenuItem* menu) {
    if (!menu) {
        return;
    }
    UnicodeString usedKeys;
    for (const TMenuItem* item : menu->getItems()) {
        if (const int marker = item->getCaption().Pos(kHotKeyMarker)) {
            usedKeys += UpperCase(item->getCaption().SubString(marker + 1, 1));
        }
    }
    for (TMenuItem* item : menu->getItems()) {
        if (!item->IsLine() && item->getCaption().Pos(kHotKeyMarker) == 0) {
            InsertShortCut(item, usedKeys);
        }
    }
}

void SetMenuItems(TMenuItem* menu, const TStrings* texts, TNotifyEvent onClick, bool radioItem,
                  std::uint8_t groupIndex) {
    DeleteAllMenuItems(menu);
    for (const UnicodeString& text : texts->ToStringArray()) {
        auto* item = platform::Create<TMenuItem>(nullptr);
        menu->Add(item);
        item->setCaption(ClearShortCut(text));
        item->setOnClick(onClick);
        item->setRadioItem(radioItem);
        item->setGroupIndex(groupIndex);
    }
}

void DeleteAllMenuItems(TMenuItem* menu) {
    menu->Clear();
}

}  // namespace BTL
