#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"
#include "platform/rtl/Strings.h"

namespace AW {

/// The rights of the user who is logged in to the host.
class CUserRights : public ALink {
public:
    explicit CUserRights(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    ~CUserRights();

    /// False as well when the host cannot be asked.
    bool HasPrivilege(const UnicodeString& group, const UnicodeString& right, std::int32_t level,
                      std::int32_t option = -1) const;
};

}  // namespace AW
