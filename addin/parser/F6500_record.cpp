#include "addin/parser/F6500_record.h"

#include <algorithm>

namespace F6500 {

CProtokoll& Append(std::vector<CProtokoll>& records, CProtokoll record) {
    if (records.size() >= kMaxRecords) {
        throw CTooManyRecords();
    }
    return records.emplace_back(std::move(record));
}

bool HasPassed(const CProtokoll& record) {
    return !record.Damaged && std::ranges::all_of(record.Values, [](const CMesswerte& value) {
        const bool isSetting = value.Name.view() == kRcdCurrent || value.Name.view() == kRcdAngle;
        return value.Result == EResult::Passed || (isSetting && value.Result == EResult::None);
    });
}

}  // namespace F6500
