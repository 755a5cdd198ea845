#pragma once

#include <memory>

#include "BTL/core/UTL_SV_GSimpleVector.h"

namespace AW {

/// A vector of pointers, as the host reads it, that owns its items.
template <class Item>
class GItemList_ : public UTL::GSimpleVector<Item*> {
public:
    GItemList_() = default;
    GItemList_(GItemList_&&) noexcept = default;
    ~GItemList_() {
        for (Item* item : *this) {
            delete item;
        }
    }

    void AddCopy(const Item& item) {
        auto copy = std::make_unique<Item>(item);
        this->push_back(copy.get());
        static_cast<void>(copy.release());
    }
};

}  // namespace AW
