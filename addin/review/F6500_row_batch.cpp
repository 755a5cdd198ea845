/*
 * Builds SQL that handles many rows at once. CRowBatch collects bound values and sends them in
 * batches, and WherePositions writes the condition that selects rows by POS. The caller adds rows
 * and must end with Flush: 150 rows make two statements of 64 and a last one of 22.
 */
#include "addin/review/F6500_row_batch.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace F6500 {

CRowBatch::CRowBatch(TUniConnection& connection, UnicodeString head, UnicodeString row, UnicodeString tail)
    : fConnection(connection), fHead(std::move(head)), fRow(std::move(row)), fTail(std::move(tail)) {
    fFullStatement = Statement(kRowsPerStatement);
}

void CRowBatch::RowAdded() {
    if (++fRows == kRowsPerStatement) {
        Flush();
    }
}

void CRowBatch::Flush() {
    if (fRows == 0) {
        return;
    }
    // Emptied before the call, so if that throws, a later Flush does not send these rows again.
    const int rows = std::exchange(fRows, 0);
    const TParamValues values = std::exchange(fValues, {});
    fConnection.ExecSQL(rows == kRowsPerStatement ? fFullStatement : Statement(rows), values);
}

UnicodeString CRowBatch::Statement(int rows) const {
    UnicodeString statement = fHead;
    for (int row = 0; row < rows; ++row) {
        statement += (row == 0 ? u" " : u", ") + fRow;
    }
    return statement + fTail;
}

// {7, 3, 4, 5, 3} gives " WHERE (POS BETWEEN 3 AND 5 OR POS = 7)"; an empty list gives " WHERE
// (0)", which matches no row.
UnicodeString WherePositions(std::vector<std::int64_t> positions) {
    std::ranges::sort(positions);
    const auto [end, last] = std::ranges::unique(positions);
    // A repeated value would break a run, whose members must each be exactly one higher.
    positions.erase(end, last);
    UnicodeString ranges;
    for (auto first = positions.begin(); first != positions.end();) {
        auto next = first + 1;
        while (next != positions.end() && *next == *(next - 1) + 1) {
            ++next;
        }
        const std::int64_t low = *first;
        const std::int64_t high = *(next - 1);
        ranges +=
            (ranges.IsEmpty() ? u"" : u" OR ") +
            (low == high ? u"POS = " + IntToStr(low) : u"POS BETWEEN " + IntToStr(low) + u" AND " + IntToStr(high));
        first = next;
    }
    return u" WHERE (" + (ranges.IsEmpty() ? UnicodeString(u"0") : ranges) + u")";
}

}  // namespace F6500
