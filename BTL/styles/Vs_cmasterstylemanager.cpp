/*
 * Switches the whole user interface to a named master style. SetStyle looks the name up in
 * StyleMap, makes that record current, hands its parts to the platform's style manager and the
 * skin managers, and ends by telling the registered components and the one OnStyleChanged handler.
 * StyleMap has to be filled by the Register methods first. The menu built here leads back into
 * SetStyle through its click handlers.
 */
#include "BTL/styles/Vs_cmasterstylemanager.h"

#include "BTL/styles/Vs_cprimaryskinmanager.h"
#include "BTL/styles/Vs_cskinmanager.h"
#include "BTL/styles/Vs_cstylechangednotification.h"
#include "BTL/styles/Vs_cvclstylemanager.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Menus.h"

namespace VclStyles {

const CStyleInfo CMasterStyleManager::DefaultStyleInfo;
// Points at DefaultStyleInfo or at a record inside StyleMap, so a record must stay in place while
// it is current.
const CStyleInfo* CMasterStyleManager::StyleInfo = &DefaultStyleInfo;
UnicodeString CMasterStyleManager::mDirectoryName;
CStyleInfoMap CMasterStyleManager::StyleMap;
bool CMasterStyleManager::UseDevExSkin = false;
OnStyleChangedT CMasterStyleManager::OnStyleChanged;

void CMasterStyleManager::RegisterDefaultStyles(bool useDevExSkin) {
    UseDevExSkin = useDevExSkin;
    StyleMap.RegisterDefaultStyles();
}

void CMasterStyleManager::RegisterFromDirectory(const UnicodeString& folder) {
    mDirectoryName = folder;
    StyleMap.RegisterFromDirectory(folder);
}

int CMasterStyleManager::GetStyleNames(TStrings* list) {
    StyleMap.GetNames(list);
    return GetStyleIndex(list);
}

int CMasterStyleManager::GetStyleIndex(const TStrings* list) {
    // The default style has no name, so the result is -1 until the first successful SetStyle.
    return StyleInfo->Name.IsEmpty() ? -1 : list->IndexOf(StyleInfo->Name);
}

const CStyleInfo* CMasterStyleManager::SetStyle(const UnicodeString& name) {
    const CStyleInfo* info = StyleMap.Find(name);
    if (!info) {
        return nullptr;
    }
    // First, because controls look at it when the platform restyles them.
    StyleInfo = info;
    if (info->StyleFile.IsEmpty()) {
        CVclStyleManager::TrySetStyle(info->VclStyle);
    } else {
        CVclStyleManager::LoadAndSetStyle(info->StyleFile);
    }
    if (UseDevExSkin) {
        CPrimarySkinManager::SetSkin(info->PrimarySkin);
        CSkinManager::SetSkin(info->Skin);
    }
    CStyleChangedNotification::Notify(*info);
    if (OnStyleChanged) {
        OnStyleChanged(*info);
    }
    return info;
}

UnicodeString CMasterStyleManager::GetStyleName() {
    return CVclStyleManager::GetStyleName();
}

void CMasterStyleManager::AddStyleMenusTo(TMenuItem* master) {
    // The handlers are member functions and need an object, though all state is static. This one
    // is still there when a click comes, long after the function has returned.
    static CMasterStyleManager receiver;
    master->setOnClick(Bind<&CMasterStyleManager::DoMasterMenuStyleClick>(&receiver));

    TStringList names;
    StyleMap.GetNames(&names);
    for (const UnicodeString& name : names.ToStringArray()) {
        auto* item = platform::Create<TMenuItem>(master);
        item->setCaption(name);
        item->setOnClick(Bind<&CMasterStyleManager::DoDetailMenuStyleClick>(&receiver));
        item->setRadioItem(true);
        master->Add(item);
    }
}

void CMasterStyleManager::DoMasterMenuStyleClick(TObject* sender) {
    // The mark is set when the master item is clicked, so it also fits a switch that was not made
    // through this menu.
    if (TMenuItem* item = static_cast<TMenuItem*>(sender)->Find(StyleInfo->Name)) {
        item->setChecked(true);
    }
}

void CMasterStyleManager::DoDetailMenuStyleClick(TObject* sender) {
    // A menu may put an ampersand into a caption to mark the shortcut key, but StyleMap knows only
    // the plain name: "&Carbon" has to become "Carbon".
    SetStyle(StringReplace(static_cast<TMenuItem*>(sender)->getCaption(), u"&", {}));
}

}  // namespace VclStyles
