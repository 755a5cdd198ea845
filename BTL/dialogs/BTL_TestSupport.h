#pragma once

#include "platform/vcl/Types.h"

class TStringGrid;

namespace BTL {

/// For a grid's key-down handler. Ctrl+F11 shows the cells of the current row in a window, and Ctrl+Shift+F11 all
/// cells; both swallow the key.
void ExecuteTestSupport(const TStringGrid* grid, std::uint16_t& key, TShiftState shift);

}  // namespace BTL
