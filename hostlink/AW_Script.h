#pragma once

#include "hostlink/AW_Link.h"

namespace AW {

/// One of the host's scripts.
class CScript : public ALink {
public:
    explicit CScript(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    ~CScript();
};

}  // namespace AW
