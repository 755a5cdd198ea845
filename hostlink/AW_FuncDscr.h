#pragma once

#include <cstdint>

#include "hostlink/boundary/TesterBlocks.h"

namespace AW {

/// Describes one measuring function to the host.
class CFuncElecSafetyDscr : public CFuncDscrBlock {
public:
    CFuncElecSafetyDscr(const UnicodeString& name, const UnicodeString& caption, const UnicodeString& unit,
                        std::int32_t number1, std::int32_t number2);

    /// Appends a copy. The host shows the items in this order.
    void AddFuncItem(const CFuncItem& item);
};

class CFuncElecSafetyDscr2 : public CFuncElecSafetyDscr {
public:
    CFuncElecSafetyDscr2(const UnicodeString& name, const UnicodeString& caption, const UnicodeString& unit,
                         std::int32_t number)
        : CFuncElecSafetyDscr(name, caption, unit, number, 0) {}
};

}  // namespace AW
