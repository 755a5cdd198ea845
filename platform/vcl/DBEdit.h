#pragma once

#include "platform/db/DataSource.h"
#include "platform/vcl/Edits.h"

/// An edit that shows one field of the current row. Typing starts editing the row, and the text reaches the field
/// when the focus leaves or the row is posted.
class TDBEdit : public TEdit {
public:
    DECLARE_CLASS();
    explicit TDBEdit(TComponent* owner);

    TDataSource* getDataSource() const { return link_.getDataSource(); }
    void setDataSource(TDataSource* source) { link_.setDataSource(source); }
    UnicodeString getDataField() const { return dataField_; }
    void setDataField(const UnicodeString& name);
    /// Null while the data set is closed or lacks the field.
    TField* getField() const;

    /// Hands what the user has typed to the field, if its row is being edited.
    void StorePendingText();
    void SimulateInput(const UnicodeString& text) override;

protected:
    void Change() override;
    void DoExit() override;

private:
    void EditRow();
    void ShowField();

    TDataLink link_;
    UnicodeString dataField_;
};
