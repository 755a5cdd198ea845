#include "BTL/styles/Vs_utilities.h"

#include "BTL/styles/Vs_cmasterstylemanager.h"
#include "BTL/styles/Vs_cprimaryskinmanager.h"
#include "BTL/styles/Vs_cskinmanager.h"
#include "BTL/styles/Vs_cvclstylemanager.h"

namespace VclStyles {

void Init() {
    CSkinManager::InitVclStyleAdapter();
    RegisterDefaultMasterStyles();
}

void RegisterDefaultMasterStyles() {
    CMasterStyleManager::RegisterDefaultStyles(false);
}

void RegisterFromDirectory(const UnicodeString& folder) {
    CMasterStyleManager::RegisterFromDirectory(folder);
}

void RegisterMasterStyle(const UnicodeString& name, const UnicodeString& vclStyle, const UnicodeString& primarySkin,
                         EStyleDesign design) {
    CMasterStyleManager::RegisterStyle(name, vclStyle, primarySkin, design);
}

void RegisterMasterStyle(const UnicodeString& name, const UnicodeString& vclStyle, const UnicodeString& primarySkin,
                         const UnicodeString& skin, EStyleDesign design) {
    CMasterStyleManager::RegisterStyle(name, vclStyle, primarySkin, skin, design);
}

void AddMasterStyleMenusTo(TMenuItem* master) {
    CMasterStyleManager::AddStyleMenusTo(master);
}

int GetMasterStyleNames(TStrings* list) {
    return CMasterStyleManager::GetStyleNames(list);
}

int GetMasterStyleIndex(const TStrings* list) {
    return CMasterStyleManager::GetStyleIndex(list);
}

bool SetMasterStyle(const UnicodeString& name) {
    return !name.IsEmpty() && CMasterStyleManager::SetStyle(name) != nullptr;
}

UnicodeString GetMasterStyleName() {
    return GetMasterStyleInfo().Name;
}

int GetMasterStyleID() {
    return GetMasterStyleInfo().ID;
}

const CStyleInfo& GetMasterStyleInfo() {
    return CMasterStyleManager::GetStyleInfo();
}

UnicodeString BuildMasterStyleResourceName(const UnicodeString& base) {
    return GetMasterStyleInfo().BuildStyleResourceName(base);
}

UnicodeString BuildMasterStyleResourceName(const UnicodeString& base, EStyleDesign design) {
    return CStyleInfo::BuildStyleResourceName(base, design);
}

int GetVclStyleNames(TStrings* list) {
    return CVclStyleManager::GetStyleNames(list);
}

int GetVclStyleIndex(const TStrings* list) {
    return CVclStyleManager::GetStyleIndex(list);
}

void SetVclStyle(const UnicodeString& name) {
    CVclStyleManager::SetStyle(name);
}

UnicodeString GetVclStyleName() {
    return CVclStyleManager::GetStyleName();
}

TColor GetVclSystemColor(TColor color) {
    return CVclStyleManager::GetSystemColor(color);
}

bool GetVclSystemColors(TColor& color1, TColor& color2) {
    return CVclStyleManager::GetSystemColors(color1, color2);
}

void UnRegisterSysPopupStyleHook() {
    CVclStyleManager::UnRegisterSysPopupStyleHook();
}

int GetDevExPrimarySkinNames(TStrings* list) {
    return CPrimarySkinManager::GetSkinNames(list);
}

int GetDevExPrimarySkinIndex(const TStrings* list) {
    return CPrimarySkinManager::GetSkinIndex(list);
}

void SetDevExPrimarySkin(const UnicodeString& name) {
    CPrimarySkinManager::SetSkin(name);
}

UnicodeString GetDevExPrimarySkinName() {
    return CPrimarySkinManager::GetSkinName();
}

void SubscribePrimarySkinLookAndFeel(TcxLookAndFeel* lookAndFeel) {
    CPrimarySkinManager::SubscribeLookAndFeel(lookAndFeel);
}

int GetDevExSkinNames(TStrings* list) {
    return CSkinManager::GetSkinNames(list);
}

int GetDevExSkinIndex(const TStrings* list) {
    return CSkinManager::GetSkinIndex(list);
}

void SetDevExSkin(const UnicodeString& name) {
    CSkinManager::SetSkin(name);
}

UnicodeString GetDevExSkinName() {
    return CSkinManager::GetSkinName();
}

void SuppressDevExSkin(TcxLookAndFeel* lookAndFeel) {
    CSkinManager::SuppressDevExSkin(lookAndFeel);
}

}  // namespace VclStyles
