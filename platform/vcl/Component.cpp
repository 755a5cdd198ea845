/*
 * Keeps the tree of component owners, the order in which a component is taken apart, and
 * collections that announce their changes. Deleting a component runs BeforeDestruction first, then
 * marks it and all it owns as being destroyed, and then the destructor frees what it owns and
 * leaves the owner's list. Destroying also clears the flag shared with the Weak pointers, so they
 * read null from then on.
 */
#include "platform/vcl/Component.h"

#include <algorithm>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/private/ListAccess.h"

DEFINE_CLASS(TComponent, TPersistent, PROPERTY(Name), PROPERTY(Tag))
DEFINE_CLASS(TDataModule, TComponent)
DEFINE_CLASS(TCollectionItem, TPersistent)
DEFINE_CLASS(TCollection, TPersistent)

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner) {
        owner->components_.push_back(this);
    }
}

TComponent::~TComponent() {
    // Repeated here for a component that was not freed by delete; the marking stops at components
    // already marked.
    Destroying();
    DestroyComponents();
    if (owner_) {
        std::erase(owner_->components_, this);
    }
}

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
    // A handler that BeforeDestruction fires may ask for the same again.
    if (std::exchange(component->freeing_, true)) {
        return;
    }
    component->BeforeDestruction();
    component->Destroying();
    // The start of the whole object must be found before the destructor runs, as the cast needs a
    // living object.
    void* storage = dynamic_cast<void*>(component);
    component->~TComponent();
    FreeMem(storage);
}

void TComponent::setName(const UnicodeString& name) {
    const TComponent* holder = owner_ ? owner_->FindComponent(name) : nullptr;
    // Finding itself is no clash, so a name may be changed in its case alone.
    if (holder && holder != this) {
        throw EComponentError(u"A component named " + name + u" already exists");
    }
    name_ = name;
}

TComponent* TComponent::FindComponent(const UnicodeString& name) const {
    const auto found = std::ranges::find_if(components_, [&](TComponent* each) { return SameText(each->name_, name); });
    return name.IsEmpty() || found == components_.end() ? nullptr : *found;
}

void TComponent::DestroyComponents() {
    // Freeing one may free others of the list.
    while (!components_.empty()) {
        TComponent* component = components_.back();
        components_.pop_back();
        // Already off the list, the component must not look for itself there in its destructor.
        component->owner_ = nullptr;
        delete component;
    }
}

void TComponent::setDesigning(bool designing) {
    designing ? state_.Include(csDesigning) : state_.Exclude(csDesigning);
}

void TComponent::Destroying() {
    *alive_ = false;
    freeing_ = true;
    MarkDestroying();
}

void TComponent::MarkDestroying() {
    if (!isDestroying()) {
        state_.Include(csDestroying);
        std::ranges::for_each(components_, &TComponent::MarkDestroying);
    }
}

std::vector<TComponent*> TComponentList::getItems() const {
    std::vector<TComponent*> items(items_.begin(), items_.end());
    // Freed components are dropped from the copy; items_ keeps their empty entries.
    std::erase(items, nullptr);
    return items;
}

TCollectionItem* TCollection::getItem(int index) const {
    return platform::ItemAt(items_, index).get();
}

void TCollection::Clear() {
    items_.clear();
    Changed();
}

void TCollection::EndUpdate() {
    // After two calls of BeginUpdate, the first EndUpdate stays silent and the second announces.
    --updateCount_;
    Changed();
}

void TCollection::Changed() {
    if (updateCount_ == 0) {
        Update();
    }
}

TCollectionItem* TCollection::Append(std::unique_ptr<TCollectionItem> item) {
    TCollectionItem* added = items_.emplace_back(std::move(item)).get();
    Changed();
    return added;
}
