#include "addin/review/F6500_row_batch.h"

namespace F6500 {

CRowBatch::CRowBatch(TUniConnection& connection, UnicodeString head, UnicodeString row)
    : fConnection(connection), fHead(std::move(head)), fRow(std::move(row)) {
    fFullStatement = Statement(kRowsPerStatement);
}

void CRowBatch::Add(TParamValues row) {
    fValues.insert(fValues.end(), std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
    if (++fRows == kRowsPerStatement) {
        Flush();
    }
}

void CRowBatch::Flush() {
    if (fRows == 0) {
        return;
    }
    const int rows = std::exchange(fRows, 0);
    const TParamValues values = std::exchange(fValues, {});
    fConnection.ExecSQL(rows == kRowsPerStatement ? fFullStatement : Statement(rows), values);
}

UnicodeString CRowBatch::Statement(int rows) const {
    UnicodeString statement = fHead;
    for (int row = 0; row < rows; ++row) {
        statement += (row == 0 ? u" " : u", ") + fRow;
    }
    return statement;
}

}  // namespace F6500
