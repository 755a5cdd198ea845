/*
 * Looks up vector items by int index and the reverse, with errors raised as list exceptions.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace platform {

template <class T>
const T& ItemAt(const std::vector<T>& list, int index) {
    // An empty list refuses every index, as 0 >= 0 already holds; std::ssize keeps the comparison
    // signed.
    if (index < 0 || index >= std::ssize(list)) {
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    }
    return list[index];
}

/// -1 when the list lacks it.
template <class T, class Item>
int IndexIn(const std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace platform
