/*
 * Shows a grid of cells in a Qt table view. The grid holds the counts, widths and current cell,
 * and the model asks it for text whenever the view needs some. Changes of structure go through
 * Rebuild, which corrects the current cell, resets the model and applies the settings to the view
 * again. The view's signals bring the user's resizing and moving back into the grid, except while
 * updating_ is set, when the grid itself is the cause.
 */
#include "platform/vcl/Grids.h"

#include <algorithm>

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableView>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/private/Qt.h"

namespace {

constexpr int kColCount = 5;
constexpr int kColWidth = 64;
constexpr int kMaxColWidth = 32767;
constexpr int kRowHeight = 24;

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) {
        throw EInvalidOperation(u"Grid index out of range");
    }
}

/// The nearest index that is not fixed, or the last one when all are.
int Nearest(int index, int fixed, int count) {
    // With 5 columns of which 1 is fixed, index 0 becomes 1; with 7 fixed it becomes 4. A count of
    // 0 gives -1, which stands for no cell.
    return std::min(std::max(index, fixed), count - 1);
}

}  // namespace

// Stores no cells of its own. Qt frees it together with the grid's widget, its parent, and the
// weak reference makes it report an empty table if the view asks after the grid has gone.
class TDrawGrid::Model : public QAbstractTableModel {
public:
    explicit Model(TDrawGrid* grid) : QAbstractTableModel(grid->getWidget()), grid_(grid) {}

    void Reset() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return grid_ && !parent.isValid() ? grid_->getRowCount() : 0;
    }
    int columnCount(const QModelIndex& parent) const override {
        return grid_ && !parent.isValid() ? grid_->getColCount() : 0;
    }
    // Without these flags the user can neither select a fixed cell nor make it the current one.
    Qt::ItemFlags flags(const QModelIndex& cell) const override {
        return IsFixed(cell) ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant data(const QModelIndex& cell, int role) const override {
        if (IsFixed(cell) && (role == Qt::BackgroundRole || role == Qt::ForegroundRole)) {
            return platform::ToQt(role == Qt::BackgroundRole ? clBtnFace : clBtnText);
        }
        return Text(cell.column(), cell.row(), role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal ? Text(section, 0, role) : QVariant();
    }

private:
    bool IsFixed(const QModelIndex& cell) const {
        return !grid_ || cell.column() < grid_->getFixedCols() || cell.row() < grid_->getFixedRows();
    }

    QVariant Text(int col, int row, int role) const {
        return grid_ && role == Qt::DisplayRole ? platform::ToQt(grid_->CellText(col, row)) : QVariant();
    }

    platform::Weak<TDrawGrid> grid_;
};

DEFINE_CLASS(TDrawGrid, TWinControl, PROPERTY(ColCount), PROPERTY(RowCount), PROPERTY(FixedCols), PROPERTY(FixedRows),
             PROPERTY(Options))
DEFINE_CLASS(TStringGrid, TDrawGrid)

TDrawGrid::TDrawGrid(TComponent* owner)
    : TWinControl(owner, platform::NewWidget<QTableView>(), Surface::Field),
      model_(new Model(this)),
      widths_(kColCount, kColWidth) {
    setTabStop(true);
    SetBounds(0, 0, 320, 120);

    QTableView* view = getView();
    view->setModel(model_);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView* titles = view->horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    // Lets a column shrink to 0, the smallest width that setColWidths accepts.
    titles->setMinimumSectionSize(0);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    platform::Connect(this, titles, &QHeaderView::sectionResized, [this](int col) {
        if (!updating_) {
            widths_.at(col) = getView()->columnWidth(col);
        }
    });
    // Must come after setModel, which gives the view a new selection model; a connection to an
    // earlier one would hear nothing.
    platform::Connect(this, view->selectionModel(), &QItemSelectionModel::currentChanged,
                      [this](const QModelIndex& cell) {
                          if (!updating_ && cell.isValid()) {
                              col_ = cell.column();
                              row_ = cell.row();
                          }
                      });
    Rebuild();
}

QTableView* TDrawGrid::getView() const {
    return platform::WidgetOf<QTableView>(this);
}

void TDrawGrid::setColCount(int count) {
    // Columns that stay keep their widths. Going from 5 to 3 and back to 5 gives the last two the
    // default width again.
    widths_.resize(std::max(count, 0), kColWidth);
    Rebuild();
}

void TDrawGrid::setRowCount(int count) {
    rowCount_ = std::max(count, 0);
    Rebuild();
}

void TDrawGrid::setFixedCols(int count) {
    fixedCols_ = std::max(count, 0);
    Rebuild();
}

void TDrawGrid::setFixedRows(int count) {
    fixedRows_ = std::max(count, 0);
    Rebuild();
}

void TDrawGrid::setOptions(TGridOptions options) {
    options_ = options;
    Rebuild();
}

int TDrawGrid::getColWidths(int col) const {
    CheckIndex(col, getColCount());
    return widths_[col];
}

void TDrawGrid::setColWidths(int col, int width) {
    CheckIndex(col, getColCount());
    widths_[col] = std::clamp(width, 0, kMaxColWidth);
    // Setting the width makes the header signal a resize, which must not be taken for the user's.
    const QScopedValueRollback updating(updating_, true);
    getView()->setColumnWidth(col, widths_[col]);
}

void TDrawGrid::setCol(int col) {
    CheckIndex(col, getColCount());
    col_ = col;
    ShowCurrentCell();
}

void TDrawGrid::setRow(int row) {
    CheckIndex(row, getRowCount());
    row_ = row;
    ShowCurrentCell();
}

void TDrawGrid::CellChanged(int col, int row) {
    // Qt takes the row first. A cell outside the grid gives an invalid index, and then there is
    // nothing to redraw.
    if (const QModelIndex cell = model_->index(row, col); cell.isValid()) {
        Q_EMIT model_->dataChanged(cell, cell);
        // The text of row 0 is also the column's title, which the view refreshes only on the
        // header's own signal.
        if (row == 0) {
            Q_EMIT model_->headerDataChanged(Qt::Horizontal, col, col);
        }
    }
}

void TDrawGrid::Rebuild() {
    // Held to the end, since the widths and the current cell set below raise the same signals as
    // the user's actions. The rollback restores the former value, so the nested one in
    // ShowCurrentCell does not clear the flag early.
    const QScopedValueRollback updating(updating_, true);
    col_ = Nearest(col_, fixedCols_, getColCount());
    row_ = Nearest(row_, fixedRows_, rowCount_);
    model_->Reset();

    QTableView* view = getView();
    // Row 0 moves into the header, where it stays in sight during scrolling, and is hidden in the
    // body so that it does not appear twice. With 2 fixed rows, row 1 remains in the body and only
    // has the fixed colours.
    const bool titled = fixedRows_ > 0 && rowCount_ > 0;
    view->horizontalHeader()->setVisible(titled);
    view->setRowHidden(0, titled);
    view->horizontalHeader()->setSectionResizeMode(options_.Contains(goColSizing) ? QHeaderView::Interactive
                                                                                  : QHeaderView::Fixed);
    view->setSelectionBehavior(options_.Contains(goRowSelect) ? QAbstractItemView::SelectRows
                                                              : QAbstractItemView::SelectItems);
    for (int col = 0; col < getColCount(); ++col) {
        view->setColumnWidth(col, widths_[col]);
    }
    // The reset made the view forget its current cell, so it is set again from col_ and row_.
    ShowCurrentCell();
}

void TDrawGrid::ShowCurrentCell() {
    const QScopedValueRollback updating(updating_, true);
    const QModelIndex cell = model_->index(row_, col_);
    getView()->setCurrentIndex(cell);
    getView()->scrollTo(cell);
}

void TStringGrid::setCells(int col, int row, const UnicodeString& text) {
    // The position is not checked against the counts, so text may be set before the grid is large
    // enough and appears once it has grown.
    cells_[{col, row}] = text;
    CellChanged(col, row);
}

UnicodeString TStringGrid::CellText(int col, int row) const {
    // Looked up without inserting, so drawing empty cells does not fill the map.
    const auto cell = cells_.find({col, row});
    return cell != cells_.end() ? cell->second : UnicodeString();
}
