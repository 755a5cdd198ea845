#pragma once

#include "BTL/collections/BTL_VARI_GVariantMap.h"

namespace BTL {

class CInt64VariantMap : public GNumberedVariantMap<std::int64_t> {
public:
    /// Stores the value under the key after the largest, and returns that key. It is never 0.
    std::int64_t Append(const Variant& value) {
        return GNumberedVariantMap::Append(value, "BTL_VARI_CInt64VariantMap");
    }
};

}  // namespace BTL
