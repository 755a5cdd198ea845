#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
/// The add-in has an object looked up for each field that it reads or writes, and an import makes and frees
/// hundreds of thousands of them: so the serial number leads straight to the object's slot, in pages of slots that
/// go once their last object has.
class Objects {
public:
    template <class T>
    T& Add(void* wrapper = nullptr) {
        return Add(std::make_unique<T>(), wrapper);
    }

    /// An object that was taken out of this table, or is new, under a new handle.
    template <class T>
    T& Add(std::unique_ptr<T> owned, void* wrapper) {
        T& object = *owned;
        const std::uintptr_t serial = ++lastSerial_;
        object.handle = reinterpret_cast<AW::THandle>(serial);
        object.wrapper = wrapper;
        const std::size_t offset = serial - first_;
        if (offset / kPageSize >= pages_.size()) {
            pages_.resize(offset / kPageSize + 1);
        }
        auto& page = pages_[offset / kPageSize];
        if (!page) {
            page = std::make_unique<Page>();
        }
        page->slots[offset % kPageSize] = std::move(owned);
        ++page->count;
        ++count_;
        return object;
    }

    /// Null for a handle that names nothing, or something of another kind.
    template <class T>
    T* Find(AW::THandle handle) const {
        const auto* slot = SlotOf(handle);
        return slot && *slot ? As<T>(slot->get()) : nullptr;
    }

    template <class T>
    T& Get(AW::THandle handle) const {
        T* object = Find<T>(handle);
        if (!object) {
            const auto* slot = SlotOf(handle);
            ReportMisuse(slot && *slot ? u"A handle of the wrong kind was used."
                                       : u"A stale or unknown handle was used.");
        }
        return *object;
    }

    /// Oldest first. It walks every object.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (const auto& page : pages_) {
            for (std::size_t i = 0; page && i < kPageSize; ++i) {
                if (T* object = page->slots[i] ? dynamic_cast<T*>(page->slots[i].get()) : nullptr) {
                    all.push_back(object);
                }
            }
        }
        return all;
    }

    /// Does nothing for a handle that names nothing.
    void Remove(AW::THandle handle) {
        // The object goes last, once the table is in order again.
        Take(handle);
    }

    /// Hands the object over rather than freeing it, and forgets its handle. Null for a handle that names nothing.
    std::unique_ptr<Object> Take(AW::THandle handle) {
        auto* slot = SlotOf(handle);
        if (!slot || !*slot) {
            return nullptr;
        }
        std::unique_ptr<Object> taken = std::move(*slot);
        --count_;
        const std::size_t page = (reinterpret_cast<std::uintptr_t>(handle) - first_) / kPageSize;
        // The newest page stays, as the next objects go there.
        if (--pages_[page]->count == 0 && page + 1 < pages_.size()) {
            pages_[page].reset();
        }
        return taken;
    }

    std::size_t Count() const { return count_; }

private:
    /// Small enough for the allocator to keep a page among its small blocks.
    static constexpr std::size_t kPageSize = 64;
    struct Page {
        std::array<std::unique_ptr<Object>, kPageSize> slots;
        std::size_t count = 0;
    };

    /// Null when the handle is no serial number of this table, or its page has gone.
    const std::unique_ptr<Object>* SlotOf(AW::THandle handle) const {
        const auto serial = reinterpret_cast<std::uintptr_t>(handle);
        if (serial < first_) {
            return nullptr;
        }
        const std::size_t offset = serial - first_;
        const std::size_t page = offset / kPageSize;
        return page < pages_.size() && pages_[page] ? &pages_[page]->slots[offset % kPageSize] : nullptr;
    }
    std::unique_ptr<Object>* SlotOf(AW::THandle handle) {
        return const_cast<std::unique_ptr<Object>*>(std::as_const(*this).SlotOf(handle));
    }

    /// The add-in has a record looked up for each of its fields, and a final class needs no cast through the
    /// hierarchy; nor does a class that names its final kinds as `Kinds`, a std::tuple of them.
    template <class T>
    static T* As(Object* object) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
        } else if constexpr (requires { typename T::Kinds; }) {
            return IsOneOf(typeid(*object), static_cast<typename T::Kinds*>(nullptr)) ? static_cast<T*>(object)
                                                                                      : nullptr;
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    template <class... Kind>
    static bool IsOneOf(const std::type_info& type, std::tuple<Kind...>* /*kinds*/) {
        return ((type == typeid(Kind)) || ...);
    }

    static inline std::uintptr_t lastSerial_ = 0;
    /// The serial numbers before this one were handed out by other tables.
    const std::uintptr_t first_ = lastSerial_ + 1;
    /// By the serial number's offset from `first_`, in pages of `kPageSize`.
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t count_ = 0;
};

}  // namespace host
