#pragma once

#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/db/Field.h"
#include "platform/vcl/Component.h"

class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit };

/// Names a row. Where the rows have a key it is that key, and so stays good when the data set is opened again.
using TBookmark = std::int64_t;

namespace platform {

enum class DataEvent {
    RowsChanged,  ///< Opened, closed, attached or detached: fields and rows are new.
    Scrolled,     ///< Another row is the current one.
    ValuesChanged,
    UpdateRecord,  ///< Controls are asked to hand their pending input to their fields.
};

/// What a data set holds while it is open.
struct ResultSet {
    struct Column {
        UnicodeString name;
        TFieldType type = ftUnknown;
    };
    std::vector<Column> columns;
    std::vector<std::vector<TFieldValue>> rows;
    /// The column of unique integers that identifies a row, if there is one.
    std::optional<int> keyColumn;
};

}  // namespace platform

/// Rows that are read whole when the data set opens, with one current row. A descendant says where they come from.
/// Moving and editing raise EDatabaseError while it is closed.
class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    /// Does nothing when already open. After an error the data set is closed.
    void Open();
    void Close();
    bool getActive() const { return state_ != dsInactive; }
    TDataSetState getState() const { return state_; }

    int getFieldCount() const { return static_cast<int>(fields_.size()); }
    TField* getField(int index) { return &fields_.at(index); }
    /// Names match without case. FindField answers null where FieldByName raises.
    TField* FindField(const UnicodeString& name);
    TField* FieldByName(const UnicodeString& name);

    /// Moving posts a pending edit first.
    void Next();
    bool getEof() const { return eof_; }
    int getRecordCount() const { return static_cast<int>(result_.rows.size()); }
    /// Counts from 1; 0 without rows.
    int getRecNo() const { return result_.rows.empty() ? 0 : row_ + 1; }
    void setRecNo(int recNo);

    TBookmark getBookmark() const;
    /// 0 when there is no such row.
    int RecNoOf(TBookmark bookmark) const;
    bool BookmarkValid(TBookmark bookmark) const { return RecNoOf(bookmark) != 0; }
    void GotoBookmark(TBookmark bookmark);

    void Edit();
    /// Stores the edited row. After an error the row is still being edited.
    void Post();
    void Cancel();
    void UpdateRecord();

    /// The calls nest. In between, controls hear nothing; afterwards they catch up once.
    void DisableControls() { ++disableCount_; }
    void EnableControls();

protected:
    virtual platform::ResultSet Fetch() = 0;
    /// Writes a changed row back. The base raises: its rows are read-only.
    virtual void Store(const std::vector<TFieldValue>& before, const std::vector<TFieldValue>& after);

private:
    friend class TField;
    friend class TDataSource;
    friend class TRowPeek;

    void CheckActive() const;
    void CheckEditing() const;
    void MoveTo(int row, bool eof);
    const TFieldValue& ValueOf(int column) const;
    void SetValueOf(int column, TFieldValue value);
    void Notify(platform::DataEvent event);

    platform::ResultSet result_;
    std::vector<TField> fields_;
    mutable std::unordered_map<TBookmark, int> recNoByKey_;
    std::vector<TFieldValue> beforeEdit_;
    std::vector<TDataSource*> sources_;
    TDataSetState state_ = dsInactive;
    int row_ = 0;
    bool eof_ = true;
    int disableCount_ = 0;
    std::set<platform::DataEvent> missedEvents_;
};

/// Makes the fields show another row for a moment, unnoticed: how a control reads the rows that it draws.
class TRowPeek {
public:
    TRowPeek(TDataSet& dataSet, int recNo);
    ~TRowPeek() { dataSet_.row_ = row_; }
    TRowPeek(const TRowPeek&) = delete;
    TRowPeek& operator=(const TRowPeek&) = delete;

private:
    TDataSet& dataSet_;
    int row_;
};

/// DisableControls for a scope.
class TControlsPause {
public:
    explicit TControlsPause(TDataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~TControlsPause() { dataSet_.EnableControls(); }
    TControlsPause(const TControlsPause&) = delete;
    TControlsPause& operator=(const TControlsPause&) = delete;

private:
    TDataSet& dataSet_;
};
