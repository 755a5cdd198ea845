#pragma once

#include <array>

#include "BTL/controls/CTL_BitBtn.h"

PUBLISHED_ENUM(EControlButton, kCB_Ellipsis, kCB_Clear, kCB_Open, kCB_Calculate, kCB_Options, kCB_Check, kCB_Refresh);
using TControlButtons = TSet<EControlButton>;

using FPtr_ControlButtonClick = TNotifyEvent;
using FPtr_ControlButtonClickEx = TEvent<void(TObject* sender, EControlButton button, bool& doDefaultClickAction)>;

namespace BTL {

/// Small buttons to the right of the control that holds this object. That control owns them, is the sender of the
/// events, and reports its loading, bounds, visibility and enabling.
class AControlButtons {
public:
    struct CLayoutInfo {
        std::int32_t Gap;
        std::int32_t OffsetY;
        std::int32_t Spacing;
        std::int32_t ButtonWidth;
        std::int32_t ButtonHeight;
    };

    explicit AControlButtons(TWinControl* owner) : owner_(owner) {}
    AControlButtons(const AControlButtons&) = delete;
    AControlButtons& operator=(const AControlButtons&) = delete;
    virtual ~AControlButtons() = default;

    TControlButtons getVisibleButtons() const { return visibleButtons_; }
    void setVisibleButtons(TControlButtons buttons);
    void setHint(EControlButton button, const UnicodeString& text);
    /// Takes hints from the string table, if one is loaded, for the buttons that are made from now on.
    void SetDefaultDbHints();

    virtual void Loaded();
    /// Places the buttons beside an owner with these bounds.
    void SetButtonBounds(int left, int top, int width, int height);
    void SetButtonTabOrders();
    void UpdateButtons();
    /// F2, F4, F5 and Delete click the ellipsis, open, options and clear button, and are then swallowed.
    void KeyDown(std::uint16_t& key, TShiftState shift);

    // These work without the button, too.
    void DoEllipsisClick() { DoClick(kCB_Ellipsis); }
    void DoClearClick() { DoClick(kCB_Clear); }
    void DoOpenClick() { DoClick(kCB_Open); }
    void DoCalculateClick() { DoClick(kCB_Calculate); }
    void DoOptionsClick() { DoClick(kCB_Options); }
    void DoRefreshClick() { DoClick(kCB_Refresh); }

    /// Comes first, and can suppress the rest.
    FPtr_ControlButtonClickEx OnButtonClick;
    FPtr_ControlButtonClick OnEllipsisButtonClick;
    FPtr_ControlButtonClick OnOpenButtonClick;
    FPtr_ControlButtonClick OnCalculateButtonClick;
    FPtr_ControlButtonClick OnOptionsButtonClick;
    /// These two take the place of DoClearField and DoRefresh.
    FPtr_ControlButtonClick OnClearButtonClick;
    FPtr_ControlButtonClick OnRefreshButtonClick;

protected:
    virtual void DoClearField();
    virtual void DoRefresh() {}
    virtual TCTL_BitBtn* CreateButton(EControlButton button, const UnicodeString& caption, EIcon icon);
    virtual void GetLayoutInfo(CLayoutInfo& info) const;
    virtual bool getReadOnly() const;
    virtual bool getEnabled() const { return owner_->getEnabled(); }

private:
    static constexpr int kButtonCount = kCB_Refresh + 1;

    void CreateButtons();
    TCTL_BitBtn* AddButton(EControlButton kind);
    void FollowOwnerBounds();
    void DoButtonClick(TObject* sender);
    void DoClick(EControlButton button);

    TWinControl* owner_;
    std::array<platform::Weak<TCTL_BitBtn>, kButtonCount> buttons_;  // Their parent may free them first.
    std::array<UnicodeString, kButtonCount> hints_;
    TControlButtons visibleButtons_;
};

}  // namespace BTL
