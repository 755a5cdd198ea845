#pragma once

#include <memory>
#include <set>

#include "platform/db/DataSource.h"
#include "platform/vcl/Controls.h"

class QTableView;
class TDBGrid;

/// One column of a data grid, which owns it.
class TColumn : public TPersistent {
public:
    DECLARE_CLASS();

    const UnicodeString& getFieldName() const { return fieldName_; }
    /// Null while the data set is closed or lacks the field.
    TField* getField() const;
    const UnicodeString& getTitle() const { return title_; }
    TColor getColor() const { return color_; }
    void setColor(TColor color);
    /// The user may change it.
    int getWidth() const { return width_; }
    void setWidth(int width);
    bool getVisible() const { return visible_; }
    void setVisible(bool visible);

private:
    friend class TDBGrid;

    TColumn(TDBGrid& grid, UnicodeString fieldName, UnicodeString title);

    TDBGrid& grid_;
    UnicodeString fieldName_;
    UnicodeString title_;
    TColor color_ = clWindow;
    int width_ = 64;
    bool visible_ = true;
};

/// gdSelected: the cell's row is in the selection. gdFocused: it is the current cell.
enum TGridDrawStateItem { gdSelected, gdFocused };
using TGridDrawState = TSet<TGridDrawStateItem>;

using TDBGridClickEvent = TEvent<void(TColumn* column)>;
using TDrawColumnCellEvent =
    TEvent<void(TObject* sender, const TRect& rect, int dataCol, TColumn* column, TGridDrawState state)>;

/// A read-only table of a data set, with titles and a mark at the current row. The current row is the data set's.
/// Ctrl and Shift select several rows; Space is a click on the current cell, and Enter or F2 a double click.
/// The selection and the scroll position outlast a reopening of the data set.
class TDBGrid : public TWinControl {
public:
    DECLARE_CLASS();
    explicit TDBGrid(TComponent* owner);
    ~TDBGrid() override;

    void setDataSource(TDataSource* source) { link_.setDataSource(source); }

    TColumn* AddColumn(const UnicodeString& fieldName, const UnicodeString& title);
    int getColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn* getColumn(int index) const { return columns_.at(index).get(); }

    /// The column of the current cell; null without columns.
    TColumn* getSelectedColumn() const;
    std::vector<TBookmark> getSelectedRows() const { return {selection_.begin(), selection_.end()}; }
    /// In the grid's own coordinates. Rows count from 1, as the data set's do.
    TRect CellRect(int column, int recNo) const;
    TRect getCurrentCellRect() const;

    /// Outside the draw event it only measures.
    TCanvas* getCanvas() { return &canvas_; }
    /// Draws the field's text on the brush, in the font's colour as far as that can be read there.
    void DefaultDrawColumnCell(const TRect& rect, TColumn* column);

    /// "ROW,FIELD" clicks that cell, and "+ROW,FIELD" does so with Ctrl.
    void SimulateInput(const UnicodeString& text) override;
    /// Activates the current cell, as Enter does.
    void SimulateClick() override { TWinControl::DblClick(); }

    void setOnCellClick(TDBGridClickEvent handler) { onCellClick_ = handler; }
    /// Fired when the user has gone to a cell, by a key or with any mouse button. It may come twice.
    void setOnCellEnter(TDBGridClickEvent handler) { onCellEnter_ = handler; }
    /// Replaces the default drawing. The fields show the row being drawn, and the canvas has the column's colours.
    void setOnDrawColumnCell(TDrawColumnCellEvent handler) { onDrawColumnCell_ = handler; }

protected:
    void FontChanged() override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    bool ClicksByMouse() const override { return false; }
    /// Only the cells take double clicks, and the widget reports those.
    void DblClick() override {}

private:
    friend class TColumn;
    class Model;
    class Delegate;

    QTableView* getView() const;
    void DataChanged(platform::DataEvent event);
    void Rebuild();
    void ApplyColumns();
    void ShowCurrentRow();
    void ShowSelection();
    void ReadSelection();
    void MoveToCell(int row, int column);
    void CellClick();
    void DrawCell(const TRect& rect, int row, int column, TGridDrawState state);

    Model* model_;
    TDataLink link_;
    std::vector<std::unique_ptr<TColumn>> columns_;
    std::set<TBookmark> selection_;
    TCanvas canvas_;
    int selectedIndex_ = 0;
    bool updating_ = false;  // The widget is being changed by this class, not by the user.
    TDBGridClickEvent onCellClick_;
    TDBGridClickEvent onCellEnter_;
    TDrawColumnCellEvent onDrawColumnCell_;
};
