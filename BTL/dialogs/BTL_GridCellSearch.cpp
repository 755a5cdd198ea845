/*
 * Walks the cells of a grid as a ring, from the current cell until it meets start_ again. Execute
 * asks for the text and sets start_; Repeat goes on in the same round as long as the current cell
 * is still last_, where the previous search ended.
 */
#include "BTL/dialogs/BTL_GridCellSearch.h"

#include <algorithm>

#include "platform/vcl/Grids.h"

namespace BTL {

bool CGridCellSearch::Execute() {
    if (!query_.Ask()) {
        return false;
    }
    SetStartColRow();
    return DoFind();
}

bool CGridCellSearch::Repeat() {
    if (query_.IsEmpty()) {
        return Execute();
    }
    // The pass would never end at a start cell that the grid has lost.
    if (CurrentCell() != last_ || Searchable(start_) != start_) {
        // The user has moved or the grid has changed, so a new round begins here.
        SetStartColRow();
    }
    return DoFind();
}

CGridCellSearch::Cell CGridCellSearch::CurrentCell() const {
    return {grid_->getCol(), grid_->getRow()};
}

CGridCellSearch::Cell CGridCellSearch::Searchable(Cell cell) const {
    // With 1 fixed column out of 5, column 0 becomes 1 and column 7 becomes 4.
    return {std::min(std::max(cell.col, grid_->getFixedCols()), grid_->getColCount() - 1),
            std::min(std::max(cell.row, grid_->getFixedRows()), grid_->getRowCount() - 1)};
}

void CGridCellSearch::GoTo(Cell cell) {
    // A cell that was not set holds -1 and is skipped.
    if (cell.col >= 0 && cell.row >= 0) {
        grid_->setCol(cell.col);
        grid_->setRow(cell.row);
    }
}

bool CGridCellSearch::DoFind() {
    const bool found = FindNext();
    if (!found) {
        GoTo(start_);
        query_.ReportNotFound();
    }
    // Read after GoTo, so that Repeat can tell whether the user has moved since.
    last_ = CurrentCell();
    return found;
}

bool CGridCellSearch::FindNext() {
    auto [col, row] = Searchable(CurrentCell());
    // True only when no cell is left that is not fixed.
    if (col < grid_->getFixedCols() || row < grid_->getFixedRows()) {
        return false;
    }
    // In 3 columns and 2 rows without fixed cells, forward from column 1, row 0, this tests the
    // five other cells and stops at the start.
    while (query_.getForward() ? NextCellDown(col, row) : NextCellUp(col, row)) {
        if (TestCell(col, row)) {
            GoTo({col, row});
            return true;
        }
    }
    return false;
}

bool CGridCellSearch::NextCellDown(int& col, int& row) const {
    if (++col >= grid_->getColCount()) {
        col = grid_->getFixedCols();
        if (++row >= grid_->getRowCount()) {
            row = grid_->getFixedRows();
        }
    }
    return Cell{col, row} != start_;
}

bool CGridCellSearch::NextCellUp(int& col, int& row) const {
    if (--col < grid_->getFixedCols()) {
        col = grid_->getColCount() - 1;
        // Going up from the first searchable cell leads to the last one.
        if (--row < grid_->getFixedRows()) {
            row = grid_->getRowCount() - 1;
        }
    }
    return Cell{col, row} != start_;
}

bool CGridCellSearch::TestCell(int col, int row) const {
    return query_.Matches(grid_->getCells(col, row));
}

}  // namespace BTL
