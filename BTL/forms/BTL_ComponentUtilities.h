#pragma once

// Collections of components. They own nothing, and do not notice when a component is freed.

#include <map>
#include <set>

#include "BTL/core/UTL_SV_GSimpleVector.h"
#include "platform/vcl/Component.h"

namespace BTL {

/// What an owner owns at every depth: each component, then all that it owns, then its next sibling.
class CComponents : public UTL::GSimpleVector<TComponent*> {
public:
    CComponents() = default;
    explicit CComponents(TComponent* owner, bool includeOwner = false);
    /// The class selects the components whose own components are collected, not those that are collected.
    CComponents(TComponent* owner, TClass containerClass);
    /// The items of `other` that are of the class.
    CComponents(const CComponents& other, TClass itemClass);

    /// Collects the owner's tree afresh, without the owner.
    void SynchronizeWithOwner();
    /// Appends the component's tree, without the component.
    void AddComponents(TComponent* component);
    /// Appends nothing unless the component itself is of the class.
    void AddComponents(TComponent* component, TClass containerClass);
    void AddComponentsTo(CComponents& target, TClass itemClass) const;
    void GetComponents(CComponents& target, TClass itemClass) const;

    int getComponentCount() const { return getCount(); }
    TComponent* getComponent(int index) const { return (*this)[index]; }

private:
    void DoAddComponents(const TComponent* component, TClass containerClass);

    TComponent* owner_ = nullptr;
};

/// Components in the order of their adding. Without a class an owner gives its direct components; with one, the
/// matching components at every depth. A null source adds nothing.
class CComponentList : public UTL::GSimpleVector<TComponent*> {
public:
    CComponentList() = default;
    CComponentList(const CComponentList& other, TClass itemClass) { AddComponents(other, itemClass); }
    explicit CComponentList(TComponent* owner) { AddComponents(owner); }
    CComponentList(TComponent* owner, TClass itemClass) { AddComponents(owner, itemClass); }
    explicit CComponentList(const TComponentList* list) { AddComponents(list); }
    CComponentList(const TComponentList* list, TClass itemClass) { AddComponents(list, itemClass); }

    void AddComponents(const CComponentList& other) { append(other); }
    void AddComponents(TComponent* owner);
    void AddComponents(const TComponentList* list);
    void AddComponents(const CComponentList& other, TClass itemClass);
    void AddComponents(TComponent* owner, TClass itemClass);
    void AddComponents(const TComponentList* list, TClass itemClass);

    int getComponentCount() const { return getCount(); }
    /// Frees the items and empties the list. An item may be listed twice, or be freed along with an earlier one.
    void DeleteComponents();

private:
    void AddMatching(const std::vector<TComponent*>& components, TClass itemClass);
};

/// Components without duplicates. An owner gives its direct components only. A null source adds nothing.
class CComponentSet : public std::set<TComponent*> {
public:
    CComponentSet() = default;
    CComponentSet(const CComponentSet& other, TClass itemClass) { AddComponents(other, itemClass); }
    explicit CComponentSet(TComponent* owner, TClass itemClass = TComponent::Class()) {
        AddComponents(owner, itemClass);
    }
    explicit CComponentSet(const TComponentList* list, TClass itemClass = TComponent::Class()) {
        AddComponents(list, itemClass);
    }

    void AddComponents(const CComponentSet& other, TClass itemClass = TComponent::Class());
    void AddComponents(TComponent* owner, TClass itemClass = TComponent::Class());
    void AddComponents(const TComponentList* list, TClass itemClass = TComponent::Class());

    bool Contains(TComponent* component) const { return contains(component); }
};

/// Components by their exact name or name path. Of two with the same key, the later one stays.
class CComponentMap : public std::map<UnicodeString, TComponent*> {
public:
    explicit CComponentMap(bool useNamePath) : useNamePath_(useNamePath) {}
    CComponentMap(TComponent* root, bool useNamePath) : useNamePath_(useNamePath) { AddComponents(root); }

    /// Adds the component and its whole tree. The class applies to the component alone.
    void AddComponents(TComponent* component, TClass rootClass = TComponent::Class());

    TComponent* Find(const UnicodeString& name) const;
    /// The component that is stored under this one's name.
    TComponent* Find(const TComponent* component) const;
    UnicodeString GetNameOf(const TComponent* component) const;

private:
    bool useNamePath_;
};

/// The names of the owners and of the component, joined by dots, without the topmost owner. Empty without a name.
UnicodeString GetNamePath(const TComponent* component);

}  // namespace BTL
