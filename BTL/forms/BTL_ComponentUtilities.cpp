#include "BTL/forms/BTL_ComponentUtilities.h"

namespace BTL {
namespace {

std::vector<TComponent*> ItemsOf(const TComponent* owner) {
    return owner ? owner->getComponents() : std::vector<TComponent*>();
}

std::vector<TComponent*> ItemsOf(const TComponentList* list) {
    return list ? list->getItems() : std::vector<TComponent*>();
}

bool IsOf(const TComponent* component, TClass metaClass) {
    return component && component->InheritsFrom(metaClass);
}

template <class Components>
void InsertMatching(CComponentSet& set, const Components& components, TClass itemClass) {
    for (TComponent* component : components) {
        if (IsOf(component, itemClass)) {
            set.insert(component);
        }
    }
}

}  // namespace

CComponents::CComponents(TComponent* owner, bool includeOwner) : owner_(owner) {
    if (owner && includeOwner) {
        Add(owner);
    }
    AddComponents(owner);
}

CComponents::CComponents(TComponent* owner, TClass containerClass) : owner_(owner) {
    DoAddComponents(owner, containerClass);
}

CComponents::CComponents(const CComponents& other, TClass itemClass) : owner_(other.owner_) {
    other.AddComponentsTo(*this, itemClass);
}

void CComponents::SynchronizeWithOwner() {
    clear();
    AddComponents(owner_);
}

void CComponents::AddComponents(TComponent* component) {
    AddComponents(component, TComponent::Class());
}

void CComponents::AddComponents(TComponent* component, TClass containerClass) {
    if (IsOf(component, containerClass)) {
        DoAddComponents(component, containerClass);
    }
}

void CComponents::DoAddComponents(const TComponent* component, TClass containerClass) {
    for (TComponent* owned : ItemsOf(component)) {
        Add(owned);
        AddComponents(owned, containerClass);
    }
}

void CComponents::AddComponentsTo(CComponents& target, TClass itemClass) const {
    // By index, since the target may be this collection.
    for (int i = 0, count = getCount(); i < count; ++i) {
        if (IsOf(getComponent(i), itemClass)) {
            target.Add(getComponent(i));
        }
    }
}

void CComponents::GetComponents(CComponents& target, TClass itemClass) const {
    target.clear();
    AddComponentsTo(target, itemClass);
}

void CComponentList::AddComponents(TComponent* owner) {
    const std::vector<TComponent*> items = ItemsOf(owner);
    insert(end(), items.data(), items.data() + items.size());
}

void CComponentList::AddComponents(const TComponentList* list) {
    const std::vector<TComponent*> items = ItemsOf(list);
    insert(end(), items.data(), items.data() + items.size());
}

void CComponentList::AddComponents(const CComponentList& other, TClass itemClass) {
    AddMatching({other.begin(), other.end()}, itemClass);
}

void CComponentList::AddComponents(TComponent* owner, TClass itemClass) {
    AddMatching(ItemsOf(owner), itemClass);
}

void CComponentList::AddComponents(const TComponentList* list, TClass itemClass) {
    AddMatching(ItemsOf(list), itemClass);
}

void CComponentList::AddMatching(const std::vector<TComponent*>& components, TClass itemClass) {
    for (TComponent* component : components) {
        if (IsOf(component, itemClass)) {
            Add(component);
        }
        AddComponents(component, itemClass);
    }
}

void CComponentList::DeleteComponents() {
    const std::vector<platform::Weak<TComponent>> items(begin(), end());
    clear();
    for (const auto& item : items) {
        delete item.get();
    }
}

void CComponentSet::AddComponents(const CComponentSet& other, TClass itemClass) {
    InsertMatching(*this, other, itemClass);
}

void CComponentSet::AddComponents(TComponent* owner, TClass itemClass) {
    InsertMatching(*this, ItemsOf(owner), itemClass);
}

void CComponentSet::AddComponents(const TComponentList* list, TClass itemClass) {
    InsertMatching(*this, ItemsOf(list), itemClass);
}

void CComponentMap::AddComponents(TComponent* component, TClass rootClass) {
    if (IsOf(component, rootClass)) {
        (*this)[GetNameOf(component)] = component;
    }
    for (TComponent* owned : ItemsOf(component)) {
        AddComponents(owned);
    }
}

TComponent* CComponentMap::Find(const UnicodeString& name) const {
    const auto found = find(name);
    return found == end() ? nullptr : found->second;
}

TComponent* CComponentMap::Find(const TComponent* component) const {
    return component ? Find(GetNameOf(component)) : nullptr;
}

UnicodeString CComponentMap::GetNameOf(const TComponent* component) const {
    return useNamePath_ ? GetNamePath(component) : component->getName();
}

UnicodeString GetNamePath(const TComponent* component) {
    if (!UTL::Verify(component, "BTL_ComponentUtilities", 30) || component->getName().IsEmpty()) {
        return {};
    }
    UnicodeString path = component->getName();
    for (const TComponent* owner = component->getOwner(); owner && owner->getOwner(); owner = owner->getOwner()) {
        path = owner->getName() + u"." + path;
    }
    return path;
}

}  // namespace BTL
