#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "hostlink/boundary/Types.h"
#include "standins/host/Misuse.h"

namespace host {

/// Something that the add-in knows by a handle.
struct Object {
    virtual ~Object() = default;

    /// The add-in's object for this one, as the class that the boundary names. It is opaque here.
    template <class T>
    T* Wrapper() const {
        return static_cast<T*>(wrapper);
    }

    AW::THandle handle = nullptr;
    void* wrapper = nullptr;
};

/// Owns the objects. A handle is a serial number that is never used again, so that a stale one is always noticed.
class Objects {
public:
    template <class T>
    T& Add(void* wrapper = nullptr) {
        auto owned = std::make_unique<T>();
        T& object = *owned;
        object.handle = reinterpret_cast<AW::THandle>(++lastSerial_);
        object.wrapper = wrapper;
        objects_.emplace(object.handle, std::move(owned));
        return object;
    }

    /// Null for a handle that names nothing, or something of another kind.
    template <class T>
    T* Find(AW::THandle handle) const {
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : As<T>(found->second.get());
    }

    template <class T>
    T& Get(AW::THandle handle) const {
        T* object = Find<T>(handle);
        if (!object) {
            ReportMisuse(objects_.contains(handle) ? u"A handle of the wrong kind was used."
                                                   : u"A stale or unknown handle was used.");
        }
        return *object;
    }

    /// Oldest first. It walks every object.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (const auto& [handle, owned] : objects_) {
            if (T* object = dynamic_cast<T*>(owned.get())) {
                all.push_back(object);
            }
        }
        std::ranges::sort(all, {}, &Object::handle);
        return all;
    }

    void Remove(AW::THandle handle) { objects_.erase(handle); }
    std::size_t Count() const { return objects_.size(); }

private:
    /// The add-in has a record looked up for each of its fields, and a final class needs no cast through the
    /// hierarchy.
    template <class T>
    static T* As(Object* object) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
        } else {
            return dynamic_cast<T*>(object);
        }
    }

    static inline std::uintptr_t lastSerial_ = 0;
    std::unordered_map<AW::THandle, std::unique_ptr<Object>> objects_;
};

}  // namespace host
