/*
 * Shows the rows of a data set in a drop-down table and keeps the chosen row in step with the
 * control's text. A change of key or columns, or of the rows behind the link, leads to ReadRows,
 * which copies the rows into the model and then finds the choice again. The text names a row only
 * by its first column, so ReadRows and Choose set the exact index after the text. Choose alone
 * fires the change event, for a user's pick and for SimulateInput.
 */
#include "platform/vcl/LookupComboBox.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTreeView>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/private/DropDownBox.h"
#include "platform/vcl/private/Qt.h"

using platform::DropDownBox;
using platform::WidgetOf;

/// A copy of the rows, so that the list neither moves the data set nor depends on its life.
class TcxLookupComboBox::Model : public QAbstractTableModel {
public:
    struct Row {
        std::int64_t key = 0;
        QStringList texts;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // A reset voids the indexes that views hold, so the caller has to set the chosen row again
    // afterwards.
    void Load(QStringList captions, std::vector<Row> rows) {
        beginResetModel();
        captions_ = std::move(captions);
        rows_ = std::move(rows);
        endResetModel();
    }

    const Row& getRow(int index) const { return rows_.at(index); }

    /// The first row that the test accepts, or -1.
    template <class Test>
    int Find(Test test) const {
        const auto found = std::ranges::find_if(rows_, test, &Row::texts);
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }

    // A row has no children; a count for a valid parent would make the tree view nest the table
    // inside each row.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex&) const override { return std::max<int>(1, captions_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() && role == Qt::DisplayRole ? rows_[index.row()].texts.value(index.column()) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override {
        return role == Qt::DisplayRole ? captions_.value(section) : QVariant();
    }

    /// The search by typing, which looks at every column in turn.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override {
        // A hit in an earlier column wins over a nearer one in a later column: with hits in row 9
        // of column 0 and row 6 of column 1, a search down from row 5 yields row 9. At most one
        // index comes back, however many were asked for.
        for (int column = 0; column < captions_.size(); ++column) {
            const QModelIndexList found =
                QAbstractTableModel::match(start.siblingAtColumn(column), role, value, hits, flags);
            if (!found.isEmpty()) {
                return {found.first().siblingAtColumn(0)};
            }
        }
        return {};
    }

private:
    QStringList captions_;
    std::vector<Row> rows_;
};

namespace {

QTreeView* NewTable() {
    auto* table = platform::NewWidget<QTreeView>();
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
    table->header()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

}  // namespace

DEFINE_CLASS(TcxLookupComboBox, TWinControl, PROPERTY(OnEditValueChanged))

TcxLookupComboBox::TcxLookupComboBox(TComponent* owner)
    : TWinControl(owner, platform::NewWidget<DropDownBox>(NewTable()), Surface::Field),
      model_(new Model(getWidget())),
      link_([this](platform::DataEvent event) {
          if (event == platform::DataEvent::RowsChanged) {
              ReadRows();
          }
      }) {
    setTabStop(true);
    SetBounds(0, 0, 145, 21);
    WidgetOf<DropDownBox>(this)->setModel(model_);
    // Qt emits activated for a user's pick but not for setCurrentIndex, so restoring the choice in
    // code fires no event.
    platform::Connect(this, WidgetOf<DropDownBox>(this), &QComboBox::activated, [this](int row) { Choose(row); });
}

void TcxLookupComboBox::setKeyFieldNames(const UnicodeString& name) {
    keyField_ = name;
    ReadRows();
}

void TcxLookupComboBox::ClearListColumns() {
    columns_.clear();
    ReadRows();
}

void TcxLookupComboBox::AddListColumn(const UnicodeString& fieldName, const UnicodeString& caption) {
    columns_.push_back({fieldName, caption});
    ReadRows();
}

void TcxLookupComboBox::setDropDownWidth(int width) {
    WidgetOf<DropDownBox>(this)->view()->setMinimumWidth(width);
}

int TcxLookupComboBox::getItemIndex() const {
    return WidgetOf<DropDownBox>(this)->currentIndex();
}

std::optional<std::int64_t> TcxLookupComboBox::getEditValue() const {
    const int row = getItemIndex();
    return row < 0 ? std::nullopt : std::optional(model_->getRow(row).key);
}

void TcxLookupComboBox::SimulateInput(const UnicodeString& text) {
    const QString wanted = platform::ToQt(text);
    // Compares whole cells, with regard to case.
    const int row = model_->Find([&](const QStringList& texts) { return texts.contains(wanted); });
    if (row < 0) {
        throw EInvalidOperation(getName() + u" has no entry \"" + text + u"\"");
    }
    Choose(row);
}

void TcxLookupComboBox::TextChanged() {
    const QString text = platform::ToQt(getText());
    auto* box = WidgetOf<DropDownBox>(this);
    box->setCaption(text);
    // An empty text chooses no row, even if some row's first column is empty.
    box->setCurrentIndex(
        text.isEmpty() ? -1 : model_->Find([&](const QStringList& texts) { return texts.value(0) == text; }));
}

void TcxLookupComboBox::ReadRows() {
    TDataSet* dataSet = link_.getActiveDataSet();
    QStringList captions;
    std::vector<const TField*> fields;
    for (const ListColumn& column : columns_) {
        captions << platform::ToQt(column.caption);
        fields.push_back(dataSet ? dataSet->FindField(column.fieldName) : nullptr);
    }
    // Without a data set, a list column or the key field there is no key, and the list becomes
    // empty.
    const TField* key = dataSet && !columns_.empty() ? dataSet->FindField(keyField_) : nullptr;
    std::vector<Model::Row> rows(key ? dataSet->getRecordCount() : 0);
    int recNo = 0;
    for (Model::Row& row : rows) {
        // Record numbers start at 1, hence the increment before use.
        const TRowPeek peek(*dataSet, ++recNo);
        row.key = key->getAsLargeInt();
        for (const TField* field : fields) {
            // A missing field still adds an empty text, so that later columns keep their places.
            row.texts << (field ? platform::ToQt(field->getAsString()) : QString());
        }
    }
    static_cast<QTreeView*>(WidgetOf<DropDownBox>(this)->view())->setHeaderHidden(captions.join(u"").isEmpty());
    // Of several rows with the same text, the one that was chosen stays chosen.
    const auto chosen = std::ranges::find_if(rows, [formerKey = getEditValue(), this](const Model::Row& row) {
        // The former key was taken when the lambda was made, before Load replaces the old rows. If
        // no row was chosen, it equals no key.
        return row.key == formerKey && row.texts.value(0) == platform::ToQt(getText());
    });
    const int chosenRow = chosen == rows.end() ? -1 : static_cast<int>(chosen - rows.begin());
    model_->Load(std::move(captions), std::move(rows));
    TextChanged();
    // If rows 0 and 1 both show "Smith" and row 1 was chosen, TextChanged has just picked row 0,
    // and this goes back to 1.
    if (chosenRow >= 0) {
        WidgetOf<DropDownBox>(this)->setCurrentIndex(chosenRow);
    }
}

void TcxLookupComboBox::Choose(int row) {
    setText(platform::FromQt(model_->getRow(row).texts.value(0)));
    // Several rows may show the same text.
    WidgetOf<DropDownBox>(this)->setCurrentIndex(row);
    // Fired last, so that the handler already sees the new row and its key.
    Fire(onEditValueChanged_);
}
