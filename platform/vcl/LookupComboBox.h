#pragma once

#include <optional>

#include "platform/db/DataSource.h"
#include "platform/vcl/Controls.h"

/// Picks one row of a data set from a drop-down table, and shows that row's first list column. Typing jumps to a row.
/// It reads the rows when its source, key or columns change, and whenever the data set opens.
class TcxLookupComboBox : public TWinControl {
public:
    DECLARE_CLASS();
    explicit TcxLookupComboBox(TComponent* owner);

    void setListSource(TDataSource* source) { link_.setDataSource(source); }
    /// One integer field.
    void setKeyFieldNames(const UnicodeString& name);
    void ClearListColumns();
    /// A field that the data set lacks shows nothing.
    void AddListColumn(const UnicodeString& fieldName, const UnicodeString& caption);
    /// The least width of the drop-down table.
    void setDropDownWidth(int width);

    /// The chosen row, or -1. Setting the text chooses the first row that shows it; any other text just stands there.
    int getItemIndex() const;
    /// The key of the chosen row.
    std::optional<std::int64_t> getEditValue() const;

    /// Chooses the first row that has this text in any list column.
    void SimulateInput(const UnicodeString& text) override;

    /// Fired when the user has chosen a row.
    TNotifyEvent getOnEditValueChanged() const { return onEditValueChanged_; }
    void setOnEditValueChanged(TNotifyEvent handler) { onEditValueChanged_ = handler; }

protected:
    void TextChanged() override;
    bool ClicksByMouse() const override { return false; }

private:
    class Model;

    struct ListColumn {
        UnicodeString fieldName;
        UnicodeString caption;
    };

    void ReadRows();
    void Choose(int row);

    Model* model_;
    TDataLink link_;
    UnicodeString keyField_;
    std::vector<ListColumn> columns_;
    TNotifyEvent onEditValueChanged_;
};
