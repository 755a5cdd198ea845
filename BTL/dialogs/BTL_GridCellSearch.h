#pragma once

#include "BTL/dialogs/BTL_FindQuery.h"

class TStringGrid;

namespace BTL {

/// Lets the user search the cells of a grid that outlives it. The search goes row by row through the cells that are not
/// fixed, once around from the current cell, which it never tests. What it finds becomes the current cell; when it
/// finds nothing more, it returns to where it began and tells the user.
class CGridCellSearch {
public:
    explicit CGridCellSearch(TStringGrid* grid) : grid_(grid) {}

    /// Asks, and searches. A cancelled dialog changes nothing.
    bool Execute();
    /// Goes on from the current cell. Without a search text so far, it is Execute.
    bool Repeat();

private:
    struct Cell {
        int col = -1;
        int row = -1;

        bool operator==(const Cell&) const = default;
    };

    Cell CurrentCell() const;
    /// The nearest cell that is searched. It is fixed, or outside, only when there is none.
    Cell Searchable(Cell cell) const;
    void GoTo(Cell cell);

    void SetStartColRow() { start_ = Searchable(CurrentCell()); }
    bool DoFind();
    bool FindNext();
    /// False on coming back to the start cell.
    bool NextCellDown(int& col, int& row) const;
    bool NextCellUp(int& col, int& row) const;
    bool TestCell(int col, int row) const;

    TStringGrid* grid_;
    CFindQuery query_;
    Cell start_;
    Cell last_;
};

}  // namespace BTL
