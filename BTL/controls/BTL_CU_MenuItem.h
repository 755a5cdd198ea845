#pragma once

#include "BTL/core/UTL_SV_GSimpleVector.h"
#include "platform/vcl/Menus.h"

class TStrings;

// "Sub-items" are the direct children of a menu item.

namespace BTL {

/// Menu items that it does not own.
class CMenuItems : public UTL::GSimpleVector<TMenuItem*> {
public:
    void SetOnClickForAll(TNotifyEvent handler) const;
    void ClearShortCutForAll() const;
    void HideAndDisableForAll() const;
    void HideAndDisableParentForAll() const;
};

/// Shows just those separators that stand between visible items, and one at each place.
void RethinkMenuSeparators(TMenuItem* menu);
/// Shows the separator when a visible item follows it before the next one.
void ShowEnableMenuSeparator(TMenuItem* separator);

bool HasVisibleMenuItems(const TMenuItem* item);
void ShowEnableMenuItem(TMenuItem* item, bool visible, bool enabled);
void ShowEnableMenuItem(TMenuItem* item, bool value);
/// Shows the item when it has a visible sub-item.
void ShowEnableMenuItem(TMenuItem* item);
/// The same, or when it has a click handler.
void ShowEnableMenuItemEx(TMenuItem* item);

void EnableMenuItems(TMenuItem* menu, bool enable);
/// A sub-item without a caption is always hidden, and a hidden one is disabled.
void ShowEnableMenuItems(TMenuItem* menu, bool visible, bool enabled);
void ShowEnableMenuItems(TMenuItem* menu, bool value);
void ShowEnableMenuItems(TMenu* menu, bool value);

/// Sets or clears the check marks of the sub-items. The menu may be null.
void MarkMenuItems(TMenuItem* menu, bool mark);
/// Checks just the sub-items with this caption. These two leave out the hot-key markers.
void CheckMenuItem(TMenuItem* menu, const UnicodeString& caption);
UnicodeString GetCheckedMenuItem(const TMenuItem* menu);

/// Gives each sub-item that has no hot key the first free character of its caption. The menu may be null.
void InsertShortCuts(TMenuItem* menu);
/// Replaces the sub-items by one for each text.
void SetMenuItems(TMenuItem* menu, const TStrings* texts, TNotifyEvent onClick, bool radioItem,
                  std::uint8_t groupIndex);
void DeleteAllMenuItems(TMenuItem* menu);

}  // namespace BTL
