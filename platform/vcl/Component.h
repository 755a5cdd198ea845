#pragma once

#include <memory>
#include <new>
#include <vector>

#include "platform/rtl/Event.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TypeInfo.h"

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

enum TComponentStateItem { csLoading, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

namespace platform {
template <class T>
class Weak;
}

/// A named object in a tree of owners. An owner frees what it still owns; `delete` frees a component at any time before
/// that, also inside one of its own handlers. Components belong to the main thread.
class TComponent : public TPersistent {
public:
    DECLARE_CLASS();

    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    /// Makes `delete` run BeforeDestruction while the object is still whole.
    static void operator delete(TComponent* component, std::destroying_delete_t);
    /// The plain pair, for a constructor that throws.
    static void* operator new(std::size_t size) { return GetMem(size); }
    static void operator delete(void* storage) { FreeMem(storage); }

    /// A new component with this one as its owner: `fTimer = AddComponent<TTimer>(u"fTimer")`.
    template <class T>
    T* AddComponent(const UnicodeString& name) {
        T* component = platform::Create<T>(this);
        component->setName(name);
        return component;
    }

    UnicodeString getName() const { return name_; }
    /// Raises EComponentError for a name that the owner has already given away. Empty names may repeat.
    void setName(const UnicodeString& name);
    std::int64_t getTag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }

    TComponent* getOwner() const { return owner_; }
    int getComponentCount() const { return static_cast<int>(components_.size()); }
    /// In the order of creation.
    const std::vector<TComponent*>& getComponents() const { return components_; }
    /// Among the components that it owns directly, without regard to case; null when there is none.
    TComponent* FindComponent(const UnicodeString& name) const;
    /// Frees the owned components, the youngest first.
    void DestroyComponents();

    TComponentState getComponentState() const { return state_; }
    bool isDestroying() const { return state_.Contains(csDestroying); }
    void setDesigning(bool designing);
    /// For a reader of stored forms: the component is loading from here until Loaded.
    void BeginLoading() { state_.Include(csLoading); }
    virtual void Loaded() { state_.Exclude(csLoading); }

protected:
    /// The last moment at which handlers run. A component that is not freed by `delete` goes without it.
    virtual void BeforeDestruction() {}
    /// Marks this component and all that it owns as being destroyed: they fire no more events.
    void Destroying();

    /// Calls the handler, if there is one, with this component as the sender. The component may be gone afterwards.
    template <class... Parameters, class... Arguments>
    void Fire(TEvent<void(TObject*, Parameters...)> handler, Arguments&&... arguments) {
        if (handler && !isDestroying()) {
            handler(this, std::forward<Arguments>(arguments)...);
        }
    }

private:
    template <class T>
    friend class platform::Weak;

    void MarkDestroying();

    TComponent* owner_;
    std::vector<TComponent*> components_;
    UnicodeString name_;
    std::int64_t tag_ = 0;
    TComponentState state_;
    bool freeing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

namespace platform {

/// A pointer to a component that reads null from the moment the component's destruction begins.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* component) : component_(component), alive_(component ? component->TComponent::alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? component_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* component_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace platform

/// An owner for components that are not seen.
class TDataModule : public TComponent {
public:
    DECLARE_CLASS();
    using TComponent::TComponent;
};

/// A list of components that it does not own. One that is freed leaves the list.
class TComponentList : public TObject {
public:
    void Add(TComponent* component) { items_.emplace_back(component); }
    std::vector<TComponent*> getItems() const;

private:
    std::vector<platform::Weak<TComponent>> items_;
};

class TCollectionItem : public TPersistent {
public:
    DECLARE_CLASS();
};

/// An owning list of items of one class.
class TCollection : public TPersistent {
public:
    DECLARE_CLASS();

    explicit TCollection(TClass itemClass) : itemClass_(itemClass) {}

    TClass getItemClass() const { return itemClass_; }
    int getCount() const { return static_cast<int>(items_.size()); }
    /// Raises EListError outside the list.
    TCollectionItem* getItem(int index) const;
    void Clear();

    /// Brackets, which nest, around changes that are to be announced as one.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool isUpdating() const { return updateCount_ > 0; }
    /// Announces a change of the list or of an item.
    void Changed();

protected:
    /// Takes an item of the item class, and returns it.
    TCollectionItem* Append(std::unique_ptr<TCollectionItem> item);
    virtual void Update() {}

private:
    TClass itemClass_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int updateCount_ = 0;
};
