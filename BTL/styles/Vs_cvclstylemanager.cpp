#include "BTL/styles/Vs_cvclstylemanager.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Styles.h"
#include "platform/win/Files.h"

namespace VclStyles {
namespace {

void DropFocus() {
    if (TForm* form = Screen->getActiveForm()) {
        form->setActiveControl(nullptr);
    }
}

}  // namespace

int CVclStyleManager::GetStyleNames(TStrings* list) {
    list->Clear();
    for (const UnicodeString& name : TStyleManager::getStyleNames()) {
        list->Add(name);
    }
    return GetStyleIndex(list);
}

int CVclStyleManager::GetStyleIndex(const TStrings* list) {
    return list->IndexOf(GetStyleName());
}

UnicodeString CVclStyleManager::GetStyleName() {
    return TStyleManager::getActiveStyleName();
}

bool CVclStyleManager::Exists(const UnicodeString& name) {
    return TStyleManager::HasStyle(name);
}

bool CVclStyleManager::IsValidStyle(const UnicodeString& file) {
    return FileExists(file) && TStyleManager::IsValidStyle(file);
}

bool CVclStyleManager::LoadAndSetStyle(const UnicodeString& file) {
    UnicodeString name;
    if (!FileExists(file) || !TStyleManager::IsValidStyle(file, &name)) {
        return false;
    }
    DropFocus();
    if (!TStyleManager::TrySetStyle(name, false)) {
        TStyleManager::TrySetStyle(TStyleManager::LoadFromFile(file));
    }
    return true;
}

void CVclStyleManager::TrySetStyle(const UnicodeString& name) {
    DropFocus();
    TStyleManager::TrySetStyle(name, true);
}

bool CVclStyleManager::IsCustomStyle() {
    return TStyleManager::IsCustomStyleActive();
}

TColor CVclStyleManager::GetSystemColor(TColor color) {
    return IsCustomStyle() ? TStyleManager::GetSystemColor(color) : color;
}

bool CVclStyleManager::GetSystemColors(TColor& color1, TColor& color2) {
    color1 = GetSystemColor(color1);
    color2 = GetSystemColor(color2);
    return IsCustomStyle();
}

void CVclStyleManager::UnRegisterSysPopupStyleHook() {
    TStyleManager::setStylesPopupMenus(false);
}

}  // namespace VclStyles
