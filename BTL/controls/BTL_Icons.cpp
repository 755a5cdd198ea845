#include "BTL/controls/BTL_Icons.h"

#include <array>

#include "BTL/controls/CTL_ImageList.h"
#include "BTL/styles/Vs_utilities.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/win/Resources.h"

namespace BTL {
namespace {

// clang-format off
/// In the order of EIcon.
constexpr std::array kNames = {
    u"", u"Dup", u"Filter", u"AddFieldFilter_AND", u"AddFieldFilter_OR", u"DelLastFieldFilter", u"ClearFilter",
    u"Sort_Edit", u"Sort_AddAndEdit", u"Sort_ASC", u"Sort_DESC", u"Sort_Remove", u"Sort_Clear", u"Find", u"Find_Repeat",
    u"Set_Column_Values", u"Count_Records", u"Action", u"DB_Start_Transaction", u"DB_Commit", u"DB_Rollback",
    u"Ellipsis", u"Clear", u"Open", u"Red_Open", u"Save", u"save_As", u"Calculate", u"Options", u"Check", u"Refresh",
    u"Sum", u"EditFont", u"EditColor", u"Arrow_Down", u"Arrow_Up", u"Flash", u"Flash2", u"Clipboard_Cut",
    u"Clipboard_Copy", u"Clipboard_Paste", u"Clipboard_Delete", u"Preview", u"Print", u"Table", u"Red_Table",
    u"Open_Table", u"Open_Red_Table", u"Filter_Table", u"Filter_Red_Table", u"EM",
};
// clang-format on
static_assert(kNames.size() == kIconCount);

UnicodeString BaseName(EIcon icon) {
    return u"BTL_ICON2_" + UpperCase(kNames.at(icon));
}

int LoadGlyphs(TBitmap* bitmap, EIcon icon, const UnicodeString& resourceName) {
    if (icon == EIcon::None) {
        bitmap->SetSize(0, 0);
    } else {
        bitmap->LoadFromResourceName(platform::ThisModule(), resourceName);
    }
    return bitmap->getEmpty() ? 1 : bitmap->getWidth() / bitmap->getHeight();
}

TCTL_ImageList* SharedList(platform::Weak<TCTL_ImageList>& list, const UnicodeString& resourceName) {
    if (!list) {
        list = platform::Create<TCTL_ImageList>(Application, resourceName);
    }
    return list;
}

}  // namespace

UnicodeString GetIconResourceName(EIcon icon) {
    return VclStyles::BuildMasterStyleResourceName(BaseName(icon));
}

int LoadIconFromResource(TBitmap* bitmap, EIcon icon) {
    return LoadGlyphs(bitmap, icon, GetIconResourceName(icon));
}

int LoadIconFromResource(TBitmap* bitmap, EIcon icon, bool dark) {
    const VclStyles::EStyleDesign design = dark ? VclStyles::Dark : VclStyles::Light;
    return LoadGlyphs(bitmap, icon, VclStyles::BuildMasterStyleResourceName(BaseName(icon), design));
}

TCTL_ImageList* GetIconsImageList() {
    static platform::Weak<TCTL_ImageList> list;
    return SharedList(list, kBtlIconsName);
}

TCTL_ImageList* GetIcons16x16ImageList() {
    static platform::Weak<TCTL_ImageList> list;
    return SharedList(list, u"BTL_MENU_ICONS");
}

}  // namespace BTL
