#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "platform/rtl/Strings.h"

namespace host {

/// The user holds every right at every level, except those denied one by one.
class Rights {
public:
    /// Takes "GROUP.RIGHT.LEVEL" or "TABLE.LEVEL", where the table is a name or a class id. False for anything else.
    bool Deny(const UnicodeString& text);

    bool Has(const UnicodeString& group, const UnicodeString& right, int level) const;
    bool Has(std::int32_t classId, int level) const;

private:
    std::set<std::pair<UnicodeString, int>> denied_;
};

}  // namespace host
