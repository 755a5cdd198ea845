// TWinControl: its controls, their layout, and the focus.

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/private/ListAccess.h"
#include "platform/vcl/private/Runtime.h"

DEFINE_CLASS(TWinControl, TControl, PROPERTY(TabOrder), PROPERTY(TabStop), PROPERTY(OnEnter), PROPERTY(OnExit),
             PROPERTY(OnKeyDown), PROPERTY(OnKeyPress), PROPERTY(OnResize))

namespace {

/// Smaller for a control that lies nearer to the edge that it is aligned to.
int DistanceFromEdge(const TControl* control) {
    const TRect bounds = control->getBoundsRect();
    switch (control->getAlign()) {
        case alTop: return bounds.Top;
        case alBottom: return -bounds.Bottom;
        case alLeft: return bounds.Left;
        case alRight: return -bounds.Right;
        default: return 0;
    }
}

/// Cuts the control's place off the free area.
TRect TakePlace(const TControl* control, TRect& area) {
    TRect place = area;
    switch (control->getAlign()) {
        case alTop: area.Top = place.Bottom = area.Top + control->getHeight(); break;
        case alBottom: area.Bottom = place.Top = area.Bottom - control->getHeight(); break;
        case alLeft: area.Left = place.Right = area.Left + control->getWidth(); break;
        case alRight: area.Right = place.Left = area.Right - control->getWidth(); break;
        default: break;
    }
    return place;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner, QWidget* widget, Surface surface) : TControl(owner, widget, surface) {}

TWinControl::~TWinControl() {
    Destroying();
    if (!platform::IsQtFinished() && getWidget()->focusWidget()) {
        // Or Qt would pass the focus on to a control of its own choice.
        getWidget()->focusWidget()->clearFocus();
    }
    tabOrder_.clear();
    while (!controls_.empty()) {
        TControl* control = controls_.back();
        controls_.pop_back();
        control->parent_ = nullptr;
        delete control;
    }
    if (getParent()) {
        std::erase(getParent()->tabOrder_, this);
    }
}

bool TWinControl::ContainsControl(const TControl* control) const {
    return control && (control == this || ContainsControl(control->getParent()));
}

void TWinControl::ShowControl(TControl*) {
    if (getParent()) {
        getParent()->ShowControl(this);
    }
}

void TWinControl::Resized() {
    const platform::Weak<TWinControl> self = this;
    Realign();
    if (self) {
        Fire(onResize_);
    }
}

void TWinControl::Realign(TControl* first) {
    if (aligning_ || isDestroying()) {
        return;
    }
    struct Guard {
        platform::Weak<TWinControl> control;
        ~Guard() {
            if (control) {
                control->aligning_ = false;
            }
        }
    } const guard{this};
    aligning_ = true;
    TRect area = getClientRect();
    AdjustClientRect(area);
    AlignControls(first, area);
}

void TWinControl::AlignControls(TControl* first, TRect area) {
    std::vector<platform::Weak<TControl>> order;
    for (TControl* control : controls_) {
        const bool placed = control->getAlign() == alNone ? control->getAnchors() != TAnchors{akLeft, akTop}
                                                          : control->getVisible() || control->getAlign() == alClient;
        if (placed && !control->isDestroying()) {
            order.emplace_back(control);
        }
    }
    std::ranges::stable_sort(order, {}, [&](const TControl* control) {
        return std::tuple(control->getAlign(), DistanceFromEdge(control), control != first);
    });
    for (TControl* control : order) {
        if (control && control->getParent() == this) {
            control->setBoundsRect(control->getAlign() == alNone ? control->AnchoredBounds()
                                                                 : TakePlace(control, area));
        }
    }
}

bool TWinControl::CanFocus() const {
    return getParent() ? getVisible() && getEnabled() && getParent()->CanFocus() : getParentForm() != nullptr;
}

bool TWinControl::Focused() const {
    const TForm* form = Screen->getActiveForm();
    return form && form->getActiveControl() == this;
}

void TWinControl::SetFocus() {
    TCustomForm* form = getParentForm();
    if (!form) {
        throw EInvalidOperation(u"Control " + getName() + u" has no parent window");
    }
    if (form != this) {
        form->setActiveControl(this);
    }
}

void TWinControl::DropFocus() {
    TCustomForm* form = getParentForm();
    if (form && form != this && ContainsControl(form->getActiveControl())) {
        form->setActiveControl(nullptr);
    }
}

int TWinControl::getTabOrder() const {
    return getParent() ? platform::IndexIn(getParent()->tabOrder_, this) : -1;
}

void TWinControl::setTabOrder(int order) {
    if (getParent()) {
        std::vector<TWinControl*>& list = getParent()->tabOrder_;
        std::erase(list, this);
        list.insert(list.begin() + std::clamp<std::ptrdiff_t>(order, 0, std::ssize(list)), this);
    }
}

void TWinControl::ListTabOrder(std::vector<TWinControl*>& list) const {
    for (TWinControl* control : tabOrder_) {
        list.push_back(control);
        control->ListTabOrder(list);
    }
}

void TWinControl::setAcceptFiles(bool accept) {
    acceptsFiles_ = accept;
    getWidget()->setAcceptDrops(accept);
}
