#include "BTL/dialogs/BTL_TestSupport.h"

#include "BTL/dialogs/U_BTL_StringGridViewDialog.h"

namespace BTL {

void ExecuteTestSupport(const TStringGrid* grid, std::uint16_t& key, TShiftState shift) {
    const bool currentRowOnly = shift == TShiftState{ssCtrl};
    if (key == VK_F11 && (currentRowOnly || shift == TShiftState{ssCtrl, ssShift})) {
        key = 0;
        CStringGridViewDialog()->Execute(grid, currentRowOnly);
    }
}

}  // namespace BTL
