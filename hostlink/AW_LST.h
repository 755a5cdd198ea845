#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"

namespace AW {

/// The host's dialog in which the user picks one record of a table.
class CLST : public ALink {
public:
    /// `listNumber` is one of `EHostList`.
    explicit CLST(std::int32_t listNumber);
    CLST(THandle handle, ELinkMode mode);
    virtual ~CLST();

    /// 0 for a wrapper made from a handle.
    std::int32_t GetListNumber() const { return listNumber_; }
    /// Shows the list modally. The id of the record picked, or 0.
    std::int64_t ExecuteSelectLST();

private:
    std::int32_t listNumber_ = 0;
};

/// The host's customer selection.
class CLST_Customer : public ALink {
public:
    explicit CLST_Customer(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    ~CLST_Customer();

    /// Shows the list modally. The id of the customer picked, or 0.
    std::int64_t ExecuteSelectLST();
};

}  // namespace AW
