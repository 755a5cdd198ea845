#include "platform/db/DataSet.h"

#include <algorithm>

#include "platform/db/DataSource.h"
#include "platform/rtl/SysUtils.h"

using platform::DataEvent;

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
    while (!sources_.empty()) {
        sources_.back()->setDataSet(nullptr);
    }
}

void TDataSet::Open() {
    if (getActive()) {
        return;
    }
    result_ = Fetch();
    fields_.reserve(result_.columns.size());
    for (const auto& column : result_.columns) {
        fields_.emplace_back(*this, getFieldCount(), column.name, column.type);
    }
    state_ = dsBrowse;
    row_ = 0;
    eof_ = result_.rows.empty();
    Notify(DataEvent::RowsChanged);
}

void TDataSet::Close() {
    if (!getActive()) {
        return;
    }
    state_ = dsInactive;
    result_ = {};
    fields_.clear();
    recNoByKey_.clear();
    eof_ = true;
    Notify(DataEvent::RowsChanged);
}

TField* TDataSet::FindField(const UnicodeString& name) {
    const auto found = std::ranges::find_if(fields_, [&](const TField& field) {
        return field.getFieldName().Length() == name.Length() && SameText(field.getFieldName(), name);
    });
    return found == fields_.end() ? nullptr : &*found;
}

TField* TDataSet::FieldByName(const UnicodeString& name) {
    if (TField* field = FindField(name)) {
        return field;
    }
    throw EDatabaseError(u"Field '" + name + u"' not found");
}

void TDataSet::Next() {
    const bool atEnd = row_ + 1 >= getRecordCount();
    MoveTo(atEnd ? row_ : row_ + 1, atEnd);
}

void TDataSet::setRecNo(int recNo) {
    if (recNo < 1 || recNo > getRecordCount()) {
        throw EDatabaseError(u"Record not found");
    }
    MoveTo(recNo - 1, false);
}

TBookmark TDataSet::getBookmark() const {
    CheckActive();
    const auto* key = result_.keyColumn ? std::get_if<std::int64_t>(&ValueOf(*result_.keyColumn)) : nullptr;
    return key ? *key : getRecNo();
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    setRecNo(RecNoOf(bookmark));
}

void TDataSet::Edit() {
    CheckActive();
    if (result_.rows.empty()) {
        throw EDatabaseError(u"There is no record to edit");
    }
    if (state_ == dsBrowse) {
        beforeEdit_ = result_.rows[row_];
        state_ = dsEdit;
    }
}

void TDataSet::Post() {
    UpdateRecord();
    if (beforeEdit_ != result_.rows[row_]) {
        Store(beforeEdit_, result_.rows[row_]);
    }
    state_ = dsBrowse;
}

void TDataSet::Cancel() {
    if (state_ == dsEdit) {
        result_.rows[row_] = beforeEdit_;
        state_ = dsBrowse;
        Notify(DataEvent::ValuesChanged);
    }
}

void TDataSet::UpdateRecord() {
    CheckEditing();
    if (disableCount_ == 0) {
        Notify(DataEvent::UpdateRecord);
    }
}

void TDataSet::EnableControls() {
    if (disableCount_ > 0 && --disableCount_ == 0) {
        for (DataEvent event : std::exchange(missedEvents_, {})) {
            Notify(event);
        }
    }
}

void TDataSet::Store(const std::vector<TFieldValue>&, const std::vector<TFieldValue>&) {
    throw EDatabaseError(u"Cannot modify a read-only data set");
}

void TDataSet::CheckActive() const {
    if (!getActive()) {
        throw EDatabaseError(u"Cannot perform this operation on a closed data set");
    }
}

void TDataSet::CheckEditing() const {
    if (state_ != dsEdit) {
        throw EDatabaseError(u"The data set is not in edit mode");
    }
}

void TDataSet::MoveTo(int row, bool eof) {
    CheckActive();
    if (state_ == dsEdit) {
        Post();
    }
    eof_ = eof;
    if (std::exchange(row_, row) != row) {
        Notify(DataEvent::Scrolled);
    }
}

int TDataSet::RecNoOf(TBookmark bookmark) const {
    if (!result_.keyColumn) {
        return bookmark >= 1 && bookmark <= getRecordCount() ? static_cast<int>(bookmark) : 0;
    }
    if (recNoByKey_.empty()) {
        for (int row = 0; row < getRecordCount(); ++row) {
            if (const auto* key = std::get_if<std::int64_t>(&result_.rows[row][*result_.keyColumn])) {
                recNoByKey_[*key] = row + 1;
            }
        }
    }
    const auto found = recNoByKey_.find(bookmark);
    return found == recNoByKey_.end() ? 0 : found->second;
}

const TFieldValue& TDataSet::ValueOf(int column) const {
    static const TFieldValue kNull;
    return result_.rows.empty() ? kNull : result_.rows[row_].at(column);
}

void TDataSet::SetValueOf(int column, TFieldValue value) {
    CheckEditing();
    result_.rows[row_].at(column) = std::move(value);
    if (column == result_.keyColumn) {
        recNoByKey_.clear();
    }
    Notify(DataEvent::ValuesChanged);
}

void TDataSet::Notify(DataEvent event) {
    if (disableCount_ > 0) {
        missedEvents_.insert(event);
        return;
    }
    // By index: a control may attach or detach a source while it is being told.
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i]->getEnabled()) {
            sources_[i]->Notify(event);
        }
    }
}

TRowPeek::TRowPeek(TDataSet& dataSet, int recNo) : dataSet_(dataSet), row_(dataSet.row_) {
    if (recNo < 1 || recNo > dataSet.getRecordCount()) {
        throw EDatabaseError(u"Record not found");
    }
    dataSet.row_ = recNo - 1;
}
