#pragma once

#include "platform/db/Connection.h"

namespace F6500 {

/// Writes many rows of the review's local table through few statements: it gathers the values of a row at a time and
/// runs one statement for each full batch of rows. Rows that were added but not flushed are not written.
class CRowBatch {
public:
    /// The statement is `head`, then `row` once for each row, separated by commas. `row` holds the placeholders of
    /// one row, in brackets.
    CRowBatch(TUniConnection& connection, UnicodeString head, UnicodeString row);

    /// Takes a row's values, in the order of its placeholders, and writes a full batch.
    void Add(TParamValues row);
    /// Writes the rows that are left.
    void Flush();

private:
    /// Few statements, and for rows of up to 15 values within the 999 bound values that every SQLite allows.
    static constexpr int kRowsPerStatement = 64;

    UnicodeString Statement(int rows) const;

    TUniConnection& fConnection;
    const UnicodeString fHead;
    const UnicodeString fRow;
    UnicodeString fFullStatement;
    int fRows = 0;
    TParamValues fValues;
};

}  // namespace F6500
