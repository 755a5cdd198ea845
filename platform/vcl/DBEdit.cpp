#include "platform/vcl/DBEdit.h"

#include "platform/rtl/MetaClass.h"

DEFINE_CLASS(TDBEdit, TEdit, PROPERTY(DataField))

TDBEdit::TDBEdit(TComponent* owner)
    : TEdit(owner), link_([this](platform::DataEvent event) {
          event == platform::DataEvent::UpdateRecord ? StorePendingText() : ShowField();
      }) {}

void TDBEdit::setDataField(const UnicodeString& name) {
    dataField_ = name;
    ShowField();
}

TField* TDBEdit::getField() const {
    TDataSet* dataSet = link_.getActiveDataSet();
    return dataSet ? dataSet->FindField(dataField_) : nullptr;
}

void TDBEdit::StorePendingText() {
    TField* field = getField();
    if (getModified() && field && field->getDataSet()->getState() == dsEdit) {
        field->setAsString(getText());
    }
}

void TDBEdit::SimulateInput(const UnicodeString& text) {
    const platform::Weak<TDBEdit> self = this;
    TEdit::SimulateInput(text);
    if (self) {
        EditRow();
    }
}

void TDBEdit::EditRow() {
    if (TField* field = getField(); getModified() && field && field->getDataSet()->getRecordCount() > 0) {
        field->getDataSet()->Edit();
    }
}

void TDBEdit::Change() {
    EditRow();
    TEdit::Change();
}

void TDBEdit::DoExit() {
    StorePendingText();
    TEdit::DoExit();
}

void TDBEdit::ShowField() {
    const TField* field = getField();
    setModified(false);
    setText(field ? field->getAsString() : UnicodeString());
}
