#include "platform/vcl/DBGrid.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/private/Qt.h"

using platform::DataEvent;
using platform::ToQt;

namespace {

constexpr int kTextMargin = 4;
constexpr int kRowPadding = 7;
constexpr int kIndicatorWidth = 18;

/// Relative luminance and contrast ratio, as the web's accessibility guidelines define them.
double Luminance(const QColor& color) {
    const auto linear = [](double part) { return std::pow(part, 2.2); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double ratio = (Luminance(one) + 0.05) / (Luminance(other) + 0.05);
    return std::max(ratio, 1 / ratio);
}

/// The colour, made darker or lighter until text in it can be read on the background.
QColor ReadableOn(QColor color, const QColor& background) {
    constexpr double kLeastContrast = 3.9;
    constexpr int kStep = 16;
    const int step = Contrast(Qt::black, background) > Contrast(Qt::white, background) ? -kStep : kStep;
    const auto shifted = [step](int part) { return std::clamp(part + step, 0, 255); };
    for (int i = 0; i < 256 / kStep && Contrast(color, background) < kLeastContrast; ++i) {
        color.setRgb(shifted(color.red()), shifted(color.green()), shifted(color.blue()));
    }
    return color;
}

}  // namespace

/// Only the shape of the table and its titles: the delegate draws the cells straight from the data set.
class TDBGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Reset(int rows, QStringList titles) {
        beginResetModel();
        rows_ = rows;
        titles_ = std::move(titles);
        endResetModel();
    }

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(titles_.size()); }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) {
            return {};
        }
        return orientation == Qt::Horizontal ? titles_.value(section)
               : section == currentRow       ? QStringLiteral("►")
                                             : QString();
    }

    int currentRow = -1;

private:
    int rows_ = 0;
    QStringList titles_;
};

class TDBGrid::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(TDBGrid* grid) : QAbstractItemDelegate(grid->getWidget()), grid_(grid) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override { return option.rect.size(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!grid_) {
            return;
        }
        TGridDrawState state;
        if (option.state & QStyle::State_Selected) {
            state.Include(gdSelected);
        }
        if (index == grid_->getView()->currentIndex()) {
            state.Include(gdFocused);
        }
        platform::Guarded([&] {
            const platform::PaintScope scope(&grid_->canvas_, *painter);
            grid_->DrawCell(platform::FromQt(option.rect), index.row(), index.column(), state);
        });
    }

private:
    platform::Weak<TDBGrid> grid_;
};

DEFINE_CLASS(TColumn, TPersistent, PROPERTY(Color), PROPERTY(Width), PROPERTY(Visible))

TColumn::TColumn(TDBGrid& grid, UnicodeString fieldName, UnicodeString title)
    : grid_(grid), fieldName_(std::move(fieldName)), title_(std::move(title)) {}

TField* TColumn::getField() const {
    TDataSet* dataSet = grid_.link_.getActiveDataSet();
    return dataSet ? dataSet->FindField(fieldName_) : nullptr;
}

void TColumn::setColor(TColor color) {
    color_ = color;
    grid_.getView()->viewport()->update();
}

void TColumn::setWidth(int width) {
    width_ = width;
    grid_.ApplyColumns();
}

void TColumn::setVisible(bool visible) {
    visible_ = visible;
    grid_.ApplyColumns();
}

DEFINE_CLASS(TDBGrid, TWinControl)

TDBGrid::TDBGrid(TComponent* owner)
    : TWinControl(owner, platform::NewWidget<QTableView>(), Surface::Field),
      model_(new Model(getWidget())),
      link_([this](DataEvent event) { DataChanged(event); }) {
    setTabStop(true);
    SetBounds(0, 0, 320, 120);
    QTableView* view = getView();
    view->setModel(model_);
    view->setItemDelegate(new Delegate(this));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setCornerButtonEnabled(false);
    QHeaderView* titles = view->horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* indicator = view->verticalHeader();
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setHighlightSections(false);
    indicator->setMinimumSectionSize(1);
    indicator->setFixedWidth(kIndicatorWidth);
    FontChanged();

    using platform::Connect;
    Connect(this, view, &QAbstractItemView::clicked, [this] { CellClick(); });
    Connect(this, view, &QAbstractItemView::doubleClicked, [this] { TWinControl::DblClick(); });
    Connect(this, view->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { ReadSelection(); });
    Connect(this, view->selectionModel(), &QItemSelectionModel::currentChanged,
            [this](const QModelIndex& cell) { MoveToCell(cell.row(), cell.column()); });
    // A reopened data set chooses its current row itself, and a press on that cell changes nothing for the widget.
    Connect(this, view, &QAbstractItemView::pressed,
            [this](const QModelIndex& cell) { MoveToCell(cell.row(), cell.column()); });
    Connect(this, titles, &QHeaderView::sectionResized, [this, titles](int column) {
        if (!updating_) {
            getColumn(column)->width_ = titles->sectionSize(column);
        }
    });
}

TDBGrid::~TDBGrid() = default;

QTableView* TDBGrid::getView() const {
    return platform::WidgetOf<QTableView>(this);
}

TColumn* TDBGrid::AddColumn(const UnicodeString& fieldName, const UnicodeString& title) {
    columns_.emplace_back(new TColumn(*this, fieldName, title));
    Rebuild();
    return columns_.back().get();
}

TColumn* TDBGrid::getSelectedColumn() const {
    return columns_.empty() ? nullptr : getColumn(selectedIndex_);
}

TRect TDBGrid::CellRect(int column, int recNo) const {
    const QTableView* view = getView();
    return platform::FromQt(view->visualRect(model_->index(recNo - 1, column)).translated(view->viewport()->pos()));
}

TRect TDBGrid::getCurrentCellRect() const {
    return CellRect(selectedIndex_, model_->currentRow + 1);
}

void TDBGrid::DefaultDrawColumnCell(const TRect& rect, TColumn* column) {
    canvas_.FillRect(rect);
    QPainter* painter = platform::PaintScope::PainterOf(&canvas_);
    const TField* field = column->getField();
    if (!painter || !field) {
        return;
    }
    const QRect area = ToQt(rect).adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter->save();
    painter->setFont(ToQt(canvas_.getFont()));
    painter->setPen(ReadableOn(ToQt(canvas_.getFont()->getColor()), ToQt(canvas_.getBrush()->getColor())));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(ToQt(field->getAsString()), Qt::ElideRight, area.width()));
    painter->restore();
}

void TDBGrid::SimulateInput(const UnicodeString& text) {
    const bool adds = text.StartsWith(u"+");
    const int comma = text.Pos(u',');
    const UnicodeString fieldName = text.SubString(comma + 1);
    const auto column = std::ranges::find_if(
        columns_, [&](const auto& each) { return each->visible_ && SameText(each->fieldName_, fieldName); });
    const QModelIndex cell =
        model_->index(text.SubString(1, comma - 1).ToIntDef(0) - 1, static_cast<int>(column - columns_.begin()));
    if (!cell.isValid()) {
        throw EInvalidOperation(getName() + u" has no cell \"" + text + u"\"");
    }
    const auto command = adds ? QItemSelectionModel::Toggle : QItemSelectionModel::ClearAndSelect;
    getView()->selectionModel()->setCurrentIndex(cell, command | QItemSelectionModel::Rows);
    CellClick();
}

void TDBGrid::FontChanged() {
    canvas_.getFont()->Assign(getFont());
    getView()->verticalHeader()->setDefaultSectionSize(canvas_.TextHeight(u"Wg") + kRowPadding);
}

void TDBGrid::KeyDown(std::uint16_t& key, TShiftState shift) {
    const platform::Weak<TDBGrid> self = this;
    TWinControl::KeyDown(key, shift);
    if (!self || shift != TShiftState() || model_->rowCount() == 0) {
        return;
    }
    if (key == VK_SPACE) {
        key = 0;
        CellClick();
    } else if (key == VK_RETURN || key == VK_F2) {
        key = 0;
        TWinControl::DblClick();
    }
}

void TDBGrid::DataChanged(DataEvent event) {
    if (event == DataEvent::RowsChanged) {
        Rebuild();
    } else if (event == DataEvent::Scrolled) {
        ShowCurrentRow();
    }
    getView()->viewport()->update();
}

void TDBGrid::Rebuild() {
    const QScopedValueRollback updating(updating_, true);
    QTableView* view = getView();
    const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    QStringList titles;
    for (const auto& column : columns_) {
        titles << ToQt(column->title_);
    }
    const TDataSet* dataSet = link_.getActiveDataSet();
    model_->Reset(dataSet ? dataSet->getRecordCount() : 0, std::move(titles));
    ApplyColumns();
    ShowSelection();
    ShowCurrentRow();
    view->doItemsLayout();
    view->horizontalScrollBar()->setValue(scrolled.x());
    view->verticalScrollBar()->setValue(scrolled.y());
}

void TDBGrid::ApplyColumns() {
    const QScopedValueRollback updating(updating_, true);
    for (int index = 0; index < getColumnCount(); ++index) {
        getView()->setColumnHidden(index, !columns_[index]->visible_);
        getView()->setColumnWidth(index, columns_[index]->width_);
    }
}

void TDBGrid::ShowCurrentRow() {
    const QScopedValueRollback updating(updating_, true);
    const TDataSet* dataSet = link_.getActiveDataSet();
    model_->currentRow = dataSet ? dataSet->getRecNo() - 1 : -1;
    getView()->selectionModel()->setCurrentIndex(model_->index(model_->currentRow, selectedIndex_),
                                                 QItemSelectionModel::NoUpdate);
    getView()->verticalHeader()->viewport()->update();
}

void TDBGrid::ShowSelection() {
    const TDataSet* dataSet = link_.getActiveDataSet();
    if (!dataSet) {
        return;
    }
    std::erase_if(selection_, [&](TBookmark row) { return !dataSet->BookmarkValid(row); });
    // Runs of neighbouring rows, since the widget is slow with thousands of ranges.
    QItemSelection ranges;
    for (const TBookmark bookmark : selection_) {
        const int row = dataSet->RecNoOf(bookmark) - 1;
        const int top = !ranges.isEmpty() && ranges.last().bottom() == row - 1 ? ranges.takeLast().top() : row;
        ranges.select(model_->index(top, 0), model_->index(row, getColumnCount() - 1));
    }
    getView()->selectionModel()->select(ranges, QItemSelectionModel::ClearAndSelect);
}

void TDBGrid::ReadSelection() {
    TDataSet* dataSet = link_.getActiveDataSet();
    if (updating_ || !dataSet) {
        return;
    }
    selection_.clear();
    for (const QItemSelectionRange& range : getView()->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const TRowPeek peek(*dataSet, row + 1);
            selection_.insert(dataSet->getBookmark());
        }
    }
}

void TDBGrid::MoveToCell(int row, int column) {
    TDataSet* dataSet = link_.getActiveDataSet();
    if (updating_ || !dataSet || row < 0) {
        return;
    }
    selectedIndex_ = column;
    dataSet->setRecNo(row + 1);
    if (onCellEnter_) {
        onCellEnter_(getColumn(column));
    }
}

void TDBGrid::CellClick() {
    if (onCellClick_) {
        onCellClick_(getSelectedColumn());
    }
}

void TDBGrid::DrawCell(const TRect& rect, int row, int column, TGridDrawState state) {
    TDataSet* dataSet = link_.getActiveDataSet();
    // While its controls are disabled, the data set may have lost rows that the widget still shows.
    if (!dataSet || row >= dataSet->getRecordCount()) {
        return;
    }
    const TRowPeek peek(*dataSet, row + 1);
    canvas_.getFont()->Assign(getFont());
    canvas_.getBrush()->setColor(getColumn(column)->color_);
    if (onDrawColumnCell_) {
        Fire(onDrawColumnCell_, rect, column, getColumn(column), state);
        return;
    }
    if (state != TGridDrawState()) {
        canvas_.getBrush()->setColor(clHighlight);
        canvas_.getFont()->setColor(clHighlightText);
    }
    DefaultDrawColumnCell(rect, getColumn(column));
}
