#pragma once

#include <vector>

#include "addin/parser/F6500_labels.h"
#include "addin/parser/F6500_record.h"

namespace F6500 {

/// A lost empty line joins two records. Every piece but the last then lacks its end, and so is `Damaged`.
std::vector<CProtokoll> SplitAtRecordStarts(const CProtokoll& raw, const CLabels& labels);

}  // namespace F6500
