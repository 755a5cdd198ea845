#pragma once

#include "BTL/collections/BTL_VARI_GVariantMap.h"

namespace BTL {

class CNativeIntVariantMap : public GNumberedVariantMap<int> {
public:
    /// Stores the value under the key after the largest, and returns that key. It is never 0.
    int Append(const Variant& value) { return GNumberedVariantMap::Append(value, "BTL_VARI_CNativeIntVariantMap"); }
};

}  // namespace BTL
