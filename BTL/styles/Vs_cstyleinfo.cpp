/*
 * Fills the record of a master style and builds picture names from its design. The static methods
 * only pass calls on to the master style manager and the notification list, so that code which
 * uses the record needs no other header.
 */
#include "BTL/styles/Vs_cstyleinfo.h"

#include "BTL/styles/Vs_cmasterstylemanager.h"
#include "BTL/styles/Vs_cstylechangednotification.h"
#include "BTL/styles/Vs_cvclstylemanager.h"

namespace VclStyles {
namespace {

// The base "OPEN" becomes "OPEN_DARK" for Dark and stays "OPEN" for Light.
const char16_t* FormatOf(EStyleDesign design) {
    return design == Dark ? u"%s_DARK" : u"%s";
}

}  // namespace

CStyleInfo::CStyleInfo(const UnicodeString& vclStyle, const UnicodeString& primarySkin, const UnicodeString& skin,
                       EStyleDesign design)
    : VclStyle(vclStyle), PrimarySkin(primarySkin), Skin(skin), ResourceFormat(FormatOf(design)), Design(design) {}

UnicodeString CStyleInfo::BuildStyleResourceName(const UnicodeString& base) const {
    return FormatString(ResourceFormat.c_str(), base.c_str());
}

UnicodeString CStyleInfo::BuildStyleResourceName(const UnicodeString& base, EStyleDesign design) {
    return FormatString(FormatOf(design), base.c_str());
}

bool CStyleInfo::Exists() const {
    // The first test finds a style the platform already knows. One that still waits in its file
    // can pass only the second.
    return CVclStyleManager::Exists(VclStyle) || CVclStyleManager::IsValidStyle(StyleFile);
}

const CStyleInfo& CStyleInfo::Get() {
    return CMasterStyleManager::GetStyleInfo();
}

void CStyleInfo::RegisterNotification(TComponent* component, OnStyleChangedT handler) {
    CStyleChangedNotification::Register(component, handler);
}

void CStyleInfo::UnRegisterNotification(TComponent* component) {
    CStyleChangedNotification::UnRegister(component);
}

}  // namespace VclStyles
