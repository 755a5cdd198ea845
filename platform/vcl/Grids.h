#pragma once

#include <map>

#include "platform/vcl/Controls.h"

class QTableView;

PUBLISHED_ENUM(TGridOption, goRowSelect, goColSizing);
using TGridOptions = TSet<TGridOption>;

/// Read-only cells, at first 5 x 5, of which the first row and the first column are fixed. The user cannot go to a
/// fixed cell. The first fixed row stays in view, and with goColSizing the columns are sized there.
class TDrawGrid : public TWinControl {
public:
    DECLARE_CLASS();
    explicit TDrawGrid(TComponent* owner);

    /// The counts include the fixed cells. The current cell stays inside the grid.
    int getColCount() const { return static_cast<int>(widths_.size()); }
    void setColCount(int count);
    int getRowCount() const { return rowCount_; }
    void setRowCount(int count);
    int getFixedCols() const { return fixedCols_; }
    void setFixedCols(int count);
    int getFixedRows() const { return fixedRows_; }
    void setFixedRows(int count);
    TGridOptions getOptions() const { return options_; }
    void setOptions(TGridOptions options);

    // These raise EInvalidOperation outside the grid.

    int getColWidths(int col) const;
    void setColWidths(int col, int width);
    /// The current cell, which setting brings into view; -1 without columns or rows.
    int getCol() const { return col_; }
    void setCol(int col);
    int getRow() const { return row_; }
    void setRow(int row);

protected:
    virtual UnicodeString CellText(int /*col*/, int /*row*/) const { return {}; }
    void CellChanged(int col, int row);

private:
    class Model;

    QTableView* getView() const;
    void Rebuild();
    void ShowCurrentCell();

    Model* model_;
    std::vector<int> widths_;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    TGridOptions options_;
    bool updating_ = false;  // The widget is being changed by this class, not by the user.
};

/// A text outside the grid is kept, and shows when the grid has grown.
class TStringGrid : public TDrawGrid {
public:
    DECLARE_CLASS();
    using TDrawGrid::TDrawGrid;

    UnicodeString getCells(int col, int row) const { return CellText(col, row); }
    void setCells(int col, int row, const UnicodeString& text);

protected:
    UnicodeString CellText(int col, int row) const override;

private:
    std::map<std::pair<int, int>, UnicodeString> cells_;
};
