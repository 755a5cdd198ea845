#include "BTL/core/BTL_ObjectLink.h"

#include "BTL/core/UTL_Assert.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_ObjectLink";
enum CheckLine { kAddLine = 62, kRemoveLine = 75 };

}  // namespace

void AObjectLink::Subscribe(CObjectLinks* links) {
    if (links) {
        links->Add(this);
    } else if (links_) {
        links_->Remove(this);
    }
}

CObjectLinks::~CObjectLinks() {
    for (AObjectLink* link : links_) {
        link->links_ = nullptr;
    }
}

void CObjectLinks::Add(AObjectLink* link) {
    if (UTL::Verify(link != nullptr, kUnit, kAddLine) && link->links_ != this) {
        link->Subscribe(nullptr);
        links_.insert(link);
        link->links_ = this;
    }
}

void CObjectLinks::Remove(AObjectLink* link) {
    if (UTL::Verify(link != nullptr, kUnit, kRemoveLine) && links_.erase(link) != 0) {
        link->links_ = nullptr;
    }
}

void CObjectLinks::Notify(ANotifyMessage* message) const {
    Broadcast(&AObjectLink::OnNotify, message);
}

void CObjectLinks::Changed(void* data) const {
    Broadcast(&AObjectLink::OnChanged, data);
}

template <class Argument>
void CObjectLinks::Broadcast(TEvent<void(Argument)> AObjectLink::*handler, Argument argument) const {
    if (!Enabled) {
        return;
    }
    for (const AObjectLink* link : links_) {
        if (link->*handler) {
            (link->*handler)(argument);
        }
    }
}

}  // namespace BTL
