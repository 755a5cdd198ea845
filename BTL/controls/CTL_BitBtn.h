#pragma once

#include "BTL/controls/BTL_Icons.h"
#include "platform/vcl/Buttons.h"

/// Where the glyph comes from.
enum class EBitBtnKind : std::uint8_t { Custom, Icon };
ENUM_NAMES(EBitBtnKind, Custom, Icon)

/// A button that can show a built-in icon, light or dark as the master style is.
class TCTL_BitBtn : public TBitBtn {
public:
    DECLARE_CLASS();
    explicit TCTL_BitBtn(TComponent* owner) : TBitBtn(owner) {}

    EBitBtnKind getKind2() const { return kind2_; }
    void setKind2(EBitBtnKind kind);
    BTL::EIcon getIcon() const { return icon_; }
    /// An icon sets Kind2 too. None keeps the glyph that is there.
    void setIcon(BTL::EIcon icon);

protected:
    void CreateWnd() override;

private:
    void LoadButtonGlyph();
    void UpdateButtonGlyph();

    EBitBtnKind kind2_ = EBitBtnKind::Custom;
    BTL::EIcon icon_ = BTL::EIcon::None;
    std::int32_t FStyleID = 0;  // The master style that the glyph was loaded for.
};
