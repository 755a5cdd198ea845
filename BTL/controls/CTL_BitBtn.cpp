#include "BTL/controls/CTL_BitBtn.h"

#include "BTL/styles/Vs_utilities.h"
#include "platform/rtl/MetaClass.h"

DEFINE_CLASS(TCTL_BitBtn, TBitBtn, PROPERTY(Kind2), PROPERTY(Icon))

void TCTL_BitBtn::setKind2(EBitBtnKind kind) {
    if (std::exchange(kind2_, kind) != kind) {
        LoadButtonGlyph();
    }
}

void TCTL_BitBtn::setIcon(BTL::EIcon icon) {
    if (std::exchange(icon_, icon) != icon && icon != BTL::EIcon::None) {
        kind2_ = EBitBtnKind::Icon;
        LoadButtonGlyph();
    }
}

void TCTL_BitBtn::CreateWnd() {
    TBitBtn::CreateWnd();
    UpdateButtonGlyph();
}

void TCTL_BitBtn::LoadButtonGlyph() {
    if (kind2_ == EBitBtnKind::Icon && icon_ != BTL::EIcon::None) {
        FStyleID = VclStyles::GetMasterStyleID();
        setNumGlyphs(BTL::LoadIconFromResource(getGlyph(), icon_));
    }
}

void TCTL_BitBtn::UpdateButtonGlyph() {
    if (FStyleID != VclStyles::GetMasterStyleID()) {
        LoadButtonGlyph();
    }
}
