#pragma once

// The road from bytes to records, without a host and without GoogleTest.

#include <string>

#include "addin/parser/F6500_conversion.h"
#include "addin/parser/F6500_dates.h"
#include "addin/parser/F6500_file_data.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/IniFiles.h"
#include "platform/win/Paths.h"
#include "tests/support/Folders.h"

namespace F6500 {

inline TIniFile IdFile(const std::string& language) {
    return TIniFile(platform::FromNativePath(test::SourceDir() + "/data/ids/AddIn_TESMARO_" + language + ".ids"));
}

/// With the labels that we ship.
inline CConversionRules Rules(const UnicodeString& model = {}) {
    const TIniFile ids = IdFile("en_GB");
    return {CLabels([&](EIDS id) { return ids.ReadString(u"IDS", IntToStr(static_cast<int>(id)), {}); }), model};
}

/// What the transfer makes of a reader's blocks.
inline std::vector<CProtokoll> ConvertBlocks(const UnicodeString& startBlock, std::vector<CProtokoll> raw,
                                             CConversionRules rules) {
    if (const auto swallowed = FindRecordInStartBlock(startBlock)) {
        raw.insert(raw.begin(), *swallowed);
    }
    ParseModel(startBlock, rules.Model);
    return ConvertRecords(raw, rules);
}

inline std::vector<CProtokoll> ReadExport(const UnicodeString& path, const UnicodeString& copyFolder,
                                          const CConversionRules& rules) {
    CFlkFileData file(path, copyFolder);
    const UnicodeString header = file.ReadHeader();
    return ConvertBlocks(header, file.ReadRecords(), rules);
}

/// The user is told of every other record.
inline bool GetsReport(const CProtokoll& record) {
    return !record.Damaged && !record.Values.empty() && ParseDateTime(record.TestDate) >= 1;
}

inline bool GetsPassedReport(const CProtokoll& record) {
    return GetsReport(record) && HasPassed(record);
}

}  // namespace F6500
