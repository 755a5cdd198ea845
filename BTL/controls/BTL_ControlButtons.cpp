#include "BTL/controls/BTL_ControlButtons.h"

#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Edits.h"

namespace BTL {
namespace {

constexpr int kButtonSize = 21;

struct ButtonKind {
    const char16_t* caption;
    EIcon icon;
    std::uint16_t key;
    const char16_t* dbHintId;
    FPtr_ControlButtonClick AControlButtons::*event;
};

/// In the order of EControlButton.
constexpr ButtonKind kKinds[] = {
    {u"...", EIcon::None, VK_F2, u"kIDS_DbCBH_Ellipsis", &AControlButtons::OnEllipsisButtonClick},
    {u"", EIcon::Clear, VK_DELETE, u"kIDS_DbCBH_Clear", &AControlButtons::OnClearButtonClick},
    {u"", EIcon::Open, VK_F4, u"kIDS_DbCBH_Open", &AControlButtons::OnOpenButtonClick},
    {u"", EIcon::Calculate, 0, nullptr, &AControlButtons::OnCalculateButtonClick},
    {u"", EIcon::Options, VK_F5, nullptr, &AControlButtons::OnOptionsButtonClick},
    {u"", EIcon::Check, 0, nullptr, nullptr},
    {u"", EIcon::Refresh, 0, u"kIDS_DbCBH_Refresh", &AControlButtons::OnRefreshButtonClick},
};

}  // namespace

void AControlButtons::setVisibleButtons(TControlButtons buttons) {
    visibleButtons_ = buttons;
    CreateButtons();
    FollowOwnerBounds();
}

void AControlButtons::setHint(EControlButton button, const UnicodeString& text) {
    hints_.at(button) = text;
    if (TCTL_BitBtn* control = buttons_[button]) {
        control->setHint(text);
        control->setShowHint(true);
    }
}

void AControlButtons::SetDefaultDbHints() {
    if (!IsIDSLoaded()) {
        return;
    }
    I18N_SetSect(kSectionBTL);
    for (int i = 0; i < kButtonCount; ++i) {
        if (kKinds[i].dbHintId) {
            hints_[i] = GetIDSTable().ValueS(kKinds[i].dbHintId);
        }
    }
}

void AControlButtons::Loaded() {
    CreateButtons();
    FollowOwnerBounds();
    SetButtonTabOrders();
    UpdateButtons();
}

void AControlButtons::CreateButtons() {
    static_assert(std::size(kKinds) == kButtonCount);
    for (int i = 0; i < kButtonCount; ++i) {
        const auto kind = static_cast<EControlButton>(i);
        if (!visibleButtons_.Contains(kind)) {
            delete std::exchange(buttons_[i], nullptr).get();
        } else if (TCTL_BitBtn* button = buttons_[i]) {
            button->setVisible(owner_->getVisible());
        } else {
            buttons_[i] = AddButton(kind);
        }
    }
}

TCTL_BitBtn* AControlButtons::AddButton(EControlButton kind) {
    TCTL_BitBtn* button = CreateButton(kind, kKinds[kind].caption, kKinds[kind].icon);
    button->setTag(kind);
    button->setVisible(owner_->getVisible());
    button->setEnabled(owner_->getEnabled());
    button->setParent(owner_->getParent());
    button->setOnClick(Bind<&AControlButtons::DoButtonClick>(this));
    button->setTabStop(owner_->getTabStop());
    button->setName(owner_->getName() + u"_B" + IntToStr(kind));
    button->setHint(hints_[kind]);
    button->setShowHint(!hints_[kind].IsEmpty());
    return button;
}

TCTL_BitBtn* AControlButtons::CreateButton(EControlButton /*button*/, const UnicodeString& caption, EIcon icon) {
    auto* button = platform::Create<TCTL_BitBtn>(owner_);
    button->setKind2(EBitBtnKind::Icon);
    button->setIcon(icon);
    button->setCaption(caption);
    return button;
}

void AControlButtons::GetLayoutInfo(CLayoutInfo& info) const {
    info = {.Gap = 1, .OffsetY = 0, .Spacing = 0, .ButtonWidth = kButtonSize, .ButtonHeight = kButtonSize};
    if (const auto* edit = dynamic_cast<TCustomEdit*>(owner_); edit && edit->getBorderStyle() == bsNone) {
        info.Gap = 2;
        info.OffsetY = std::min(0, (edit->getHeight() - kButtonSize) / 2);
    }
}

void AControlButtons::FollowOwnerBounds() {
    SetButtonBounds(owner_->getLeft(), owner_->getTop(), owner_->getWidth(), owner_->getHeight());
}

void AControlButtons::SetButtonBounds(int left, int top, int width, int /*height*/) {
    if (owner_->getComponentState().Contains(csLoading)) {
        return;
    }
    CLayoutInfo layout{};
    GetLayoutInfo(layout);
    int x = left + width + layout.Gap;
    for (TCTL_BitBtn* button : buttons_) {
        if (button) {
            button->setParent(owner_->getParent());
            button->setVisible(owner_->getVisible());
            button->SetBounds(x, top + layout.OffsetY, layout.ButtonWidth, layout.ButtonHeight);
            x += layout.ButtonWidth + layout.Spacing;
        }
    }
}

void AControlButtons::SetButtonTabOrders() {
    const TComponentState state = owner_->getComponentState();
    if (state.Contains(csLoading) || state.Contains(csDestroying) || state.Contains(csDesigning) ||
        !owner_->getTabStop()) {
        return;
    }
    const TWinControl* previous = owner_;
    for (TCTL_BitBtn* button : buttons_) {
        if (button) {
            // A button that stands before its predecessor moves that one up when it leaves its place.
            const int place = previous->getTabOrder();
            button->setTabOrder(button->getTabOrder() < place ? place : place + 1);
            previous = button;
        }
    }
}

void AControlButtons::UpdateButtons() {
    for (TCTL_BitBtn* button : buttons_) {
        if (button) {
            button->setVisible(owner_->getVisible());
            button->setEnabled(getEnabled());
        }
    }
}

void AControlButtons::KeyDown(std::uint16_t& key, TShiftState /*shift*/) {
    if (key == 0 || getReadOnly()) {
        return;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        if (const TCTL_BitBtn* button = buttons_[i]; kKinds[i].key == key && button && button->getEnabled()) {
            DoClick(static_cast<EControlButton>(i));
            key = 0;
            return;
        }
    }
}

void AControlButtons::DoButtonClick(TObject* sender) {
    const std::int64_t tag = static_cast<TComponent*>(sender)->getTag();
    if (getEnabled() && tag >= 0 && tag < kButtonCount) {
        DoClick(static_cast<EControlButton>(tag));
    }
}

void AControlButtons::DoClick(EControlButton button) {
    const platform::Weak<TWinControl> owner = owner_;
    bool doDefaultClickAction = true;
    if (OnButtonClick) {
        OnButtonClick(owner, button, doDefaultClickAction);
    }
    if (!owner || !doDefaultClickAction) {
        return;
    }
    if (const auto event = kKinds[button].event; event && this->*event) {
        (this->*event)(owner);
    } else if (button == kCB_Clear) {
        DoClearField();
    } else if (button == kCB_Refresh) {
        DoRefresh();
    }
}

void AControlButtons::DoClearField() {
    if (auto* edit = dynamic_cast<TCustomEdit*>(owner_)) {
        edit->Clear();
    }
}

bool AControlButtons::getReadOnly() const {
    const auto* edit = dynamic_cast<TCustomEdit*>(owner_);
    return edit && edit->getReadOnly();
}

}  // namespace BTL
