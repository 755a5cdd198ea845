#pragma once

#include <utility>
#include <vector>

#include "platform/db/Connection.h"

namespace F6500 {

/// Writes many rows of the review's local table through few statements: it gathers the values of a row at a time and
/// runs one statement for each full batch of rows. Rows that were added but not flushed are not written.
class CRowBatch {
public:
    /// The statement is `head`, then `row` once for each row, separated by commas, then `tail`. `row` holds the
    /// placeholders of one row, in brackets.
    CRowBatch(TUniConnection& connection, UnicodeString head, UnicodeString row, UnicodeString tail = {});

    /// Takes a row's values, in the order of its placeholders, and writes a full batch. The values are copied once,
    /// straight into the batch.
    template <class... Values>
    void AddRow(Values&&... values) {
        (fValues.emplace_back(std::forward<Values>(values)), ...);
        RowAdded();
    }
    /// Writes the rows that are left.
    void Flush();

private:
    /// Few statements, and for rows of up to 15 values within the 999 bound values that every SQLite allows.
    static constexpr int kRowsPerStatement = 64;

    void RowAdded();
    UnicodeString Statement(int rows) const;

    TUniConnection& fConnection;
    const UnicodeString fHead;
    const UnicodeString fRow;
    const UnicodeString fTail;
    UnicodeString fFullStatement;
    int fRows = 0;
    TParamValues fValues;
};

/// A WHERE clause that reaches the rows with these POS, in any order and repeated or not. A run of neighbouring
/// positions takes one range: a long list of single numbers would cost SQLite more to read than to run.
UnicodeString WherePositions(std::vector<std::int64_t> positions);

}  // namespace F6500
