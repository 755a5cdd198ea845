#include "addin/parser/F6500_cutting.h"

#include <optional>
#include <utility>

#include "addin/parser/F6500_conversion.h"
#include "addin/parser/F6500_text.h"

namespace F6500 {

std::vector<CProtokoll> SplitAtRecordStarts(const CProtokoll& raw, const CLabels& labels) {
    const UnicodeString& label = labels[EIDS::LabelRecordId];
    std::vector<CProtokoll> pieces;
    std::u16string_view rest = raw.Text.view();
    std::size_t start = labels.Find(rest, label);
    if (start != rest.npos && HasAnyMark(UnicodeString(rest.substr(0, start)))) {
        // Tests that stand before the start are not this record's.
        pieces.push_back({.Text = UnicodeString(rest.substr(0, start)), .Damaged = true});
        rest.remove_prefix(std::exchange(start, 0));
    }
    for (; start != rest.npos; start = 0) {
        const std::size_t afterLabel = start + label.Length();
        const std::size_t next = labels.Find(rest.substr(afterLabel), label);
        if (next == rest.npos) {
            break;
        }
        Append(pieces, {.Text = UnicodeString(rest.substr(0, afterLabel + next)), .Damaged = true});
        rest.remove_prefix(afterLabel + next);
    }
    pieces.push_back({.Text = UnicodeString(rest), .Damaged = raw.Damaged});
    return pieces;
}

std::vector<CProtokoll> ConvertRecords(const std::vector<CProtokoll>& raw, const CConversionRules& rules) {
    std::vector<CProtokoll> records;
    records.reserve(raw.size());
    std::optional<std::size_t> lastRecord;
    for (const CProtokoll& block : raw) {
        for (const CProtokoll& piece : SplitAtRecordStarts(block, rules.Labels)) {
            const CProtokoll& record = Append(records, ConvertRecord(piece, rules));
            const bool hasDate = !record.TestDate.IsEmpty();
            const bool hasHeader = !record.RecordId.IsEmpty() || (hasDate && !record.DeviceNo.IsEmpty());
            if (!hasHeader && lastRecord && (!record.Values.empty() || HasLineMarked(piece.Text, kFailMark))) {
                // A stray empty line has parted these tests from their record, which must not pass without them.
                records[*lastRecord].Damaged = true;
            }
            if (hasHeader || hasDate) {
                lastRecord = records.size() - 1;
            }
        }
    }
    return records;
}

}  // namespace F6500
