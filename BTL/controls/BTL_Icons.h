#pragma once

#include "platform/vcl/Graphics.h"

class TCTL_ImageList;

// The built-in button icons. Each is a bitmap in data/icons with two glyphs of 24 x 24, the normal and the disabled
// one, and has a twin for dark styles.

namespace BTL {

// The namespace keeps the short names out of BTL.
namespace icons {
PUBLISHED_ENUM(EIcon, None, Dup, Filter, AddFieldFilter_AND, AddFieldFilter_OR, DelLastFieldFilter, ClearFilter,
               Sort_Edit, Sort_AddAndEdit, Sort_ASC, Sort_DESC, Sort_Remove, Sort_Clear, Find, FindRepeat, SetColValues,
               CountRecords, Action, StartTransaction, Commit, Rollback, Ellipsis, Clear, Open, RedOpen, Save, SaveAs,
               Calculate, Options, Check, Refresh, Sum, EditFont, EditColor, ArrowDown, ArrowUp, Flash, Flash2,
               ClipboardCut, ClipboardCopy, ClipboardPaste, ClipboardDelete, Preview, Print, Table, RedTable, OpenTable,
               OpenRedTable, FilterTable, FilterRedTable, EM);
}  // namespace icons
using icons::EIcon;

inline constexpr int kIconCount = EIcon::EM + 1;
inline constexpr int kIconSize = 24;
/// In place of a resource name, it fills an image list with these icons, each at the index of its value.
inline constexpr char16_t kBtlIconsName[] = u"*BTL_Icons*";

/// For the current master style.
UnicodeString GetIconResourceName(EIcon icon);
/// These return the number of glyphs. None empties the bitmap.
int LoadIconFromResource(TBitmap* bitmap, EIcon icon);
int LoadIconFromResource(TBitmap* bitmap, EIcon icon, bool dark);

/// The application owns these two lists, which follow the master style.
TCTL_ImageList* GetIconsImageList();
TCTL_ImageList* GetIcons16x16ImageList();

}  // namespace BTL
