#pragma once

#include <string>
#include <vector>

#include "addin/parser/F6500_record.h"

namespace F6500 {

/// The names of the working copies, which the support archive picks up.
inline constexpr char16_t kFlkWorkingCopy[] = u"ZUZAV6500_FLK.flk";
inline constexpr char16_t kEscapWorkingCopy[] = u"ZUZAVDMS_ESCAP.escap";

/// An export file: a header, then records that each begin with "TEST NUMBER" and end with an empty line.
/// Call `ReadHeader` first, and once.
class CFlkFileData {
public:
    /// Leaves a working copy in `copyFolder`. A missing file reads as an empty one; an unreadable one raises.
    CFlkFileData(const UnicodeString& path, const UnicodeString& copyFolder);

    /// What stands before the first record; empty for a file that gives no records.
    UnicodeString ReadHeader();

    /// The raw records; none unless the header contains "6500". One that the file's end cuts off is `Damaged`.
    std::vector<CProtokoll> ReadRecords();

private:
    /// Through the next empty line; empty, and without moving on, when none follows.
    UnicodeString ReadUntilEmptyLine();
    UnicodeString ReadUntil(std::size_t end);

    std::string bytes_;
    std::size_t position_ = 0;
    bool isTesterFile_ = false;
};

}  // namespace F6500
