/*
 * Lays out a panel's controls in a grid whose rows and columns have fixed, shared or automatic
 * sizes. A change to a collection makes the panel realign. Each layout first brings the list of
 * cells up to date, then measures the largest control in each row and column, turns those sizes
 * into pixel edges and places the controls between them.
 */
#include "platform/vcl/GridPanel.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "platform/rtl/MetaClass.h"

namespace {

/// The edges of the rows or columns, from `begin` on. `needed` holds the automatic size of each, and may be longer than
/// the collection.
std::vector<int> Edges(const TCellCollection& items, const std::vector<int>& needed, int begin, int end) {
    std::vector<double> sizes(needed.begin(), needed.end());
    std::vector<double> shares(needed.size());
    double rest = end - begin;
    double allShares = 0;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        // Indices past the end of the collection have no item and keep their automatic size.
        const TCellItem* item = std::cmp_less(index, items.getCount()) ? items.getItem(index) : nullptr;
        if (item && item->getSizeStyle() != ssAuto) {
            sizes[index] = 0;
            (item->getSizeStyle() == ssAbsolute ? sizes : shares)[index] = item->getValue();
        }
        rest -= sizes[index];
        allShares += shares[index];
    }

    // Values are weights and need not add up to 100. With 300 pixels, an absolute 100 and shares
    // of 60 and 20, the rest is 200, one share is 2.5 pixels and the edges are 0, 100, 250 and
    // 300.
    const double perShare = rest > 0 && allShares > 0 ? rest / allShares : 0;
    std::vector<int> edges{begin};
    double edge = begin;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        // The exact position is carried on and only the edge is rounded, so errors do not add up:
        // three equal shares of 100 end at 33, 67 and 100.
        edge += sizes[index] + shares[index] * perShare;
        edges.push_back(static_cast<int>(std::lround(edge)));
    }
    return edges;
}

}  // namespace

DEFINE_CLASS(TCellItem, TCollectionItem, PROPERTY(SizeStyle), PROPERTY(Value))
DEFINE_CLASS(TCellCollection, TCollection)
DEFINE_CLASS(TGridPanel, TPanel, READONLY_PROPERTY(ColumnCollection), READONLY_PROPERTY(RowCollection))

void TCellItem::setSizeStyle(TSizeStyle style) {
    sizeStyle_ = style;
    collection_.Changed();
}

void TCellItem::setValue(double value) {
    value_ = std::max(value, 0.0);
    collection_.Changed();
}

void TCellCollection::Update() {
    panel_.Realign();
}

// Arrival order is kept: when B leaves A, B, C, then C moves up a cell, and B goes last if it
// returns.
void TGridPanel::FollowControls() {
    // The list of controls is in the order of stacking, which changes.
    std::erase_if(cells_, [this](const TControl* control) { return !control || control->getParent() != this; });
    const std::unordered_set<TControl*> placed(cells_.begin(), cells_.end());
    for (TControl* control : getControls()) {
        if (!placed.contains(control) && !control->isDestroying()) {
            cells_.emplace_back(control);
        }
    }
}

void TGridPanel::AlignControls(TControl*, TRect area) {
    if (columns_.isUpdating() || rows_.isUpdating()) {
        return;
    }
    FollowControls();
    const std::size_t columnCount = std::max(columns_.getCount(), 1);
    std::vector<int> widths(columnCount);
    // Rounded up to hold the last, partly filled row: 7 controls in 3 columns need 3 rows, even if
    // the collection has 2.
    std::vector<int> heights(std::max<std::size_t>(rows_.getCount(), (cells_.size() + columnCount - 1) / columnCount));
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        int& width = widths[cell % columnCount];
        int& height = heights[cell / columnCount];
        width = std::max(width, cells_[cell]->getWidth());
        height = std::max(height, cells_[cell]->getHeight());
    }

    const std::vector<int> x = Edges(columns_, widths, area.Left, area.Right);
    const std::vector<int> y = Edges(rows_, heights, area.Top, area.Bottom);
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        const std::size_t column = cell % columnCount;
        const std::size_t row = cell / columnCount;
        if (TControl* control = cells_[cell]) {
            control->setBoundsRect(control->getAlign() == alClient
                                       ? TRect{x[column], y[row], x[column + 1], y[row + 1]}
                                       : Bounds(x[column], y[row], control->getWidth(), control->getHeight()));
        }
    }
}
