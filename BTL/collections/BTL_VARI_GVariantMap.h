#pragma once

#include <limits>
#include <map>

#include "BTL/core/UTL_Assert.h"
#include "platform/rtl/Variant.h"

namespace BTL {

/// The lookups that all maps of variants share.
template <class Key>
class GVariantMap : public std::map<Key, Variant> {
public:
    /// Sets the value only when the key is there.
    bool Find(const Key& key, Variant& value) const {
        const auto entry = this->find(key);
        if (entry != this->end()) {
            value = entry->second;
        }
        return entry != this->end();
    }
    /// Unassigned for a key that is not there.
    Variant Find(const Key& key) const { return FindDef(key, Unassigned()); }
    Variant FindDef(const Key& key, Variant def) const {
        Find(key, def);
        return def;
    }
    void Delete(const Key& key) { this->erase(key); }
};

/// A map that can choose the key of a new value itself.
template <std::signed_integral Key>
class GNumberedVariantMap : public GVariantMap<Key> {
protected:
    /// The unit is named in the report of a key that is taken.
    Key Append(const Variant& value, const char* unit) {
        constexpr int kKeyTakenLine = 89;
        const Key key = NextKey();
        UTL::Verify(!this->contains(key), unit, kKeyTakenLine);
        (*this)[key] = value;
        return key;
    }

private:
    Key NextKey() const {
        const Key largest = this->empty() ? 0 : this->rbegin()->first;
        if (largest == std::numeric_limits<Key>::max()) {
            return std::numeric_limits<Key>::min();
        }
        return largest == -1 ? 1 : largest + 1;
    }
};

}  // namespace BTL
