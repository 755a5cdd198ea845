#include "addin/parser/F6500_record.h"

#include <algorithm>

namespace F6500 {

bool HasPassed(const CProtokoll& record) {
    return !record.Damaged && std::ranges::all_of(record.Values, [](const CMesswerte& value) {
        const bool isSetting = value.Name.view() == kRcdCurrent || value.Name.view() == kRcdAngle;
        return value.Result == EResult::Passed || (isSetting && value.Result == EResult::None);
    });
}

}  // namespace F6500
