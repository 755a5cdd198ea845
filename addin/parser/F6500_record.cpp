/*
 * Bounds the record list, keeps a record's first flaw and derives its verdict from its values.
 */
#include "addin/parser/F6500_record.h"

#include <algorithm>

namespace F6500 {
namespace {

bool IsSetting(const CMesswerte& value) {
    return value.Result == EResult::None && (value.Name.view() == kRcdCurrent || value.Name.view() == kRcdAngle);
}

}  // namespace

CProtokoll& Append(std::vector<CProtokoll>& records, CProtokoll&& record) {
    if (records.size() >= kMaxRecords) {
        throw CTooManyRecords();
    }
    // The reference holds only until the next append, which may move the records.
    return records.emplace_back(std::move(record));
}

void MarkDamaged(CProtokoll& record, EFlaw flaw, std::int32_t line) {
    record.Damaged = true;
    // A record damaged with `None` still takes a later, more particular flaw.
    if (record.Flaw == EFlaw::None) {
        record.Flaw = flaw;
        record.FlawLine = line;
    }
}

bool HasTests(const CProtokoll& record) {
    return !std::ranges::all_of(record.Values, IsSetting);
}

// Also true for an undamaged record without values or with settings alone, which HasTests tells
// apart.
bool HasPassed(const CProtokoll& record) {
    return !record.Damaged && std::ranges::all_of(record.Values, [](const CMesswerte& value) {
        return value.Result == EResult::Passed || IsSetting(value);
    });
}

}  // namespace F6500
